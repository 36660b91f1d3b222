#pragma once

#include <tovan/base/Base_UTF16String.hxx>
#include <tovan/model/ModelData_OnDemand.hxx>

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>

#include <string>

// Annotations as the model holds them: each a record of drawn lines, texts and symbols in a plane of its own, and
// saved views that show some of them from a camera. Texts stay texts: a string with its place and height.

namespace tovan {

using ModelData_Plane = gp_Ax3;

//! What an annotation stands for.
enum class ModelData_PMIType
{
    Note = 0,
    Dimension = 1,
    GeometricTolerance = 2,
    Datum = 7
};

//! Lines drawn in space; a filled one is a closed outline whose inside is drawn too.
struct ModelData_PMIPolyline
{
    std::vector<gp_Pnt> myPoints;
    bool myIsFilled = false;
};

//! A line of text whose bottom left lies at myOrigin, written along myXDirection.
struct ModelData_PMIText
{
    std::string myText; //!< UTF-8
    gp_Pnt myOrigin;
    gp_Dir myXDirection;
    gp_Dir myYDirection;
    double myHeight = 0.0; //!< mm
};

//! A symbol of the drawing vocabulary (diameter, flatness...), by its code, in a square box of side mySize.
struct ModelData_PMISymbol
{
    int myCode = 0;
    gp_Pnt myOrigin; //!< Its box's bottom left.
    double mySize = 0.0;
};

class ModelData_PMIPlane
{
public:
    explicit ModelData_PMIPlane(const ModelData_Plane& plane = {}) : myPlane(plane) {}

    const ModelData_Plane& Plane() const { return myPlane; }

private:
    ModelData_Plane myPlane;
};

//! What an annotation draws.
class TOVAN_CORE_API ModelData_PMIGraphicalElement final : public Base_HandledObject
{
public:
    std::vector<ModelData_PMIPolyline> myPolylines;
    std::vector<ModelData_PMIText> myTexts;
    std::vector<ModelData_PMISymbol> mySymbols;

    const ModelData_PMIPlane& Plane() const { return myPlane; }
    void SetPlane(const ModelData_PMIPlane& plane) { myPlane = plane; }

private:
    ModelData_PMIPlane myPlane;
};

using ModelData_PMIGraphicalElementHandle = boost::intrusive_ptr<ModelData_PMIGraphicalElement>;

//! One annotation. An empty one has no graphical element.
class ModelData_PMIData
{
public:
    ModelData_PMIData() = default;
    explicit ModelData_PMIData(ModelData_PMIGraphicalElementHandle element) : myElement(std::move(element)) {}

    bool IsEmpty() const { return !myElement; }

    const ModelData_PMIGraphicalElementHandle& GraphicalElement() const { return myElement; }

    ModelData_PMIType Type() const { return myType; }
    void SetType(ModelData_PMIType type) { myType = type; }

    const Base_UTF16String& Name() const { return myName; }
    void SetName(Base_UTF16String name) { myName = std::move(name); }

private:
    ModelData_PMIGraphicalElementHandle myElement;
    ModelData_PMIType myType = ModelData_PMIType::Note;
    Base_UTF16String myName;
};

struct ModelData_PMICamera
{
    gp_Pnt myLocation;
    gp_Pnt myTarget;
    gp_Dir myUp;
};

//! A camera, and the annotations that it shows.
class ModelData_PMISavedView
{
public:
    ModelData_PMISavedView(const ModelData_PMICamera& camera, Base_UTF16String name)
        : myCamera(camera), myName(std::move(name))
    {}

    const ModelData_PMICamera& Camera() const { return myCamera; }
    const Base_UTF16String& Name() const { return myName; }

    //! Null for an annotation that draws nothing.
    const std::vector<ModelData_PMIGraphicalElementHandle>& GraphicalElements() const { return myElements; }
    void AddGraphicalElement(ModelData_PMIGraphicalElementHandle element) { myElements.push_back(std::move(element)); }

private:
    ModelData_PMICamera myCamera;
    Base_UTF16String myName;
    std::vector<ModelData_PMIGraphicalElementHandle> myElements;
};

//! The annotations of a part.
class TOVAN_CORE_API ModelData_PMITable final : public ModelData_OnDemand<ModelData_PMITable>
{
public:
    void Add(ModelData_PMIData data) { myRecords.push_back(std::move(data)); }
    void AddPlane(const ModelData_PMIPlane& plane) { myPlanes.push_back(plane); }
    void AddView(ModelData_PMISavedView view) { myViews.push_back(std::move(view)); }

    const std::vector<ModelData_PMIData>& Records();
    const std::vector<ModelData_PMIPlane>& Planes();
    const std::vector<ModelData_PMISavedView>& Views();

private:
    std::vector<ModelData_PMIData> myRecords;
    std::vector<ModelData_PMIPlane> myPlanes;
    std::vector<ModelData_PMISavedView> myViews;
};

} // namespace tovan
