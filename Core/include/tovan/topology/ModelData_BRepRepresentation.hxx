#pragma once

#include <tovan/base/Base_Progress.hxx>
#include <tovan/model/ModelData_Appearance.hxx>
#include <tovan/model/ModelData_OnDemand.hxx>
#include <tovan/model/ModelData_PropertyTable.hxx>

#include <TopoDS_Shape.hxx>

#include <unordered_map>
#include <vector>

namespace tovan {

//! What a body, or a shape inside one, shows and says of itself beyond its geometry.
struct ModelData_SubshapeAttributes
{
    Base_UTF16String myName;
    ModelData_AppearanceHandle myAppearance;               //!< Null for the default appearance.
    boost::intrusive_ptr<ModelData_PropertyTable> myTable; //!< Null when it has no properties.
};

//! Shapes are the same when they share their geometry and their place, whatever their orientation.
struct TOVAN_CORE_API ModelData_SameShapeHash
{
    std::size_t operator()(const TopoDS_Shape& shape) const;
};

struct ModelData_SameShape
{
    bool operator()(const TopoDS_Shape& left, const TopoDS_Shape& right) const { return left.IsSame(right); }
};

using ModelData_SubshapeAttributeMap =
    std::unordered_map<TopoDS_Shape, ModelData_SubshapeAttributes, ModelData_SameShapeHash, ModelData_SameShape>;

//! The bodies of a part as boundary representations.
class TOVAN_CORE_API ModelData_BRepRepresentation final
    : public ModelData_OnDemand<ModelData_BRepRepresentation, const Base_ProgressStatus&>
{
public:
    void Add(const TopoDS_Shape& body);

    //! \param progress follows the providers, if this is the call that runs them
    const std::vector<TopoDS_Shape>& Bodies(const Base_ProgressStatus& progress = {});

    //! The attributes of the bodies and of the shapes inside them that have some. Ask for the bodies first.
    const ModelData_SubshapeAttributeMap& SubshapeAttributes() const { return myAttributes; }

    //! The attributes of \a shape, made empty if it has none yet.
    ModelData_SubshapeAttributes& Attributes(const TopoDS_Shape& shape) { return myAttributes[shape]; }

private:
    std::vector<TopoDS_Shape> myBodies;
    ModelData_SubshapeAttributeMap myAttributes;
};

} // namespace tovan
