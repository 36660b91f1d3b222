#pragma once

#include <tovan/model/ModelData_Model.hxx>

namespace tovan {

//! Places the elements that a reader makes in a model, nested as its calls of VisitEnter and VisitLeave nest: an
//! instance entered in an assembly becomes one of its instances, an element entered in an instance what it places,
//! and an element entered with nothing open a root. A part or assembly entered in an assembly gets an instance.
class TOVAN_CORE_API ModelG_BaseBuilder
{
public:
    explicit ModelG_BaseBuilder(ModelData_Model& model) : myModel(model) {}
    virtual ~ModelG_BaseBuilder();

    ModelG_BaseBuilder(const ModelG_BaseBuilder&) = delete;
    ModelG_BaseBuilder& operator=(const ModelG_BaseBuilder&) = delete;

    //! Places \a target below the element entered last and not yet left. One that is not new was built and filled
    //! before: it is only placed again.
    void VisitEnter(const ModelData_ElementHandle& target, bool isNew);
    void VisitLeave();

    ModelData_Model& Model() const { return myModel; }

private:
    ModelData_Model& myModel;
    std::vector<ModelData_ElementHandle> myOpen;
};

//! Makes the elements of a model, which the caller then decorates and enters.
class TOVAN_CORE_API ModelG_ModelBuilder : public ModelG_BaseBuilder
{
public:
    using ModelG_BaseBuilder::ModelG_BaseBuilder;

    virtual boost::intrusive_ptr<ModelData_Assembly> MakeAssembly(const Base_UTF16String& name);
    virtual boost::intrusive_ptr<ModelData_Instance> MakeInstance(const Base_UTF16String& name);
    virtual boost::intrusive_ptr<ModelData_Part> MakePart(const Base_UTF16String& name);
};

} // namespace tovan
