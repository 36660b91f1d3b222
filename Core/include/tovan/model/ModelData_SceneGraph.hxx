#pragma once

#include <tovan/model/ModelData_Appearance.hxx>
#include <tovan/model/ModelData_PropertyTable.hxx>

#include <gp_Trsf.hxx>

namespace tovan {

class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;
class ModelData_PMITable;

//! A placement. Its translation is in millimetres.
using ModelData_Transformation = gp_Trsf;

//! A part, an assembly or an instance.
class TOVAN_CORE_API ModelData_SceneGraphElement : public Base_HandledObject
{
public:
    explicit ModelData_SceneGraphElement(Base_UTF16String name) : myName(std::move(name)) {}
    ~ModelData_SceneGraphElement() override;

    const Base_UTF16String& Name() const { return myName; }

    //! When set, it holds for all that lies below the element.
    const ModelData_AppearanceHandle& Appearance() const { return myAppearance; }
    void SetAppearance(ModelData_AppearanceHandle appearance) { myAppearance = std::move(appearance); }

    //! Null when the element has no properties.
    ModelData_PropertyTable* Properties() const { return myProperties.get(); }
    void AddProperties(boost::intrusive_ptr<ModelData_PropertyTable> table) { myProperties = std::move(table); }

private:
    Base_UTF16String myName;
    ModelData_AppearanceHandle myAppearance;
    boost::intrusive_ptr<ModelData_PropertyTable> myProperties;
};

using ModelData_ElementHandle = boost::intrusive_ptr<ModelData_SceneGraphElement>;

//! The element that has geometry.
class TOVAN_CORE_API ModelData_Part final : public ModelData_SceneGraphElement
{
public:
    explicit ModelData_Part(Base_UTF16String name);
    ~ModelData_Part() override;

    //! Null when the part has no bodies.
    ModelData_BRepRepresentation* BRepRepresentation() const { return myBRepRepresentation.get(); }
    void AddRepresentation(boost::intrusive_ptr<ModelData_BRepRepresentation> representation);

    //! Null when the part has no meshes.
    ModelData_PolyRepresentation* PolyRepresentation() const { return myPolyRepresentation.get(); }
    void AddRepresentation(boost::intrusive_ptr<ModelData_PolyRepresentation> representation);

    //! Null when the part has no annotations.
    ModelData_PMITable* PMI() const { return myPMI.get(); }
    void AddPMI(boost::intrusive_ptr<ModelData_PMITable> table);

private:
    boost::intrusive_ptr<ModelData_BRepRepresentation> myBRepRepresentation;
    boost::intrusive_ptr<ModelData_PolyRepresentation> myPolyRepresentation;
    boost::intrusive_ptr<ModelData_PMITable> myPMI;
};

//! One placement of a part or an assembly, which other instances may share.
class TOVAN_CORE_API ModelData_Instance final : public ModelData_SceneGraphElement
{
public:
    using ModelData_SceneGraphElement::ModelData_SceneGraphElement;
    ~ModelData_Instance() override;

    //! What is placed; null when the instance has no content.
    const ModelData_ElementHandle& Reference() const { return myReference; }
    void SetReference(ModelData_ElementHandle reference) { myReference = std::move(reference); }

    const ModelData_Transformation& Transformation() const { return myTransformation; }
    void SetTransformation(const ModelData_Transformation& transformation) { myTransformation = transformation; }

private:
    ModelData_ElementHandle myReference;
    ModelData_Transformation myTransformation;
};

class TOVAN_CORE_API ModelData_Assembly final : public ModelData_SceneGraphElement
{
public:
    using ModelData_SceneGraphElement::ModelData_SceneGraphElement;
    ~ModelData_Assembly() override;

    const std::vector<boost::intrusive_ptr<ModelData_Instance>>& Instances() const { return myInstances; }
    void AddInstance(boost::intrusive_ptr<ModelData_Instance> instance) { myInstances.push_back(std::move(instance)); }

private:
    std::vector<boost::intrusive_ptr<ModelData_Instance>> myInstances;
};

} // namespace tovan
