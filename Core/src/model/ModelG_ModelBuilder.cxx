/*
 * Turns a walk over nested elements into a model, keeping the path from the root to the current
 * element in myOpen. VisitEnter links an element to the one open above it, and each call needs a
 * matching VisitLeave.
 */
#include <tovan/model/ModelG_ModelBuilder.hxx>

namespace tovan {

ModelG_BaseBuilder::~ModelG_BaseBuilder() = default;

void ModelG_BaseBuilder::VisitEnter(const ModelData_ElementHandle& target, bool isNew)
{
    if (myOpen.empty()) {
        // A root that is not new is opened again but not added again.
        if (isNew)
            myModel.AddRoot(target);
    } else if (auto* instance = dynamic_cast<ModelData_Instance*>(myOpen.back().get())) {
        instance->SetReference(target);
    } else if (auto* assembly = dynamic_cast<ModelData_Assembly*>(myOpen.back().get())) {
        auto placed = boost::dynamic_pointer_cast<ModelData_Instance>(target);
        // An assembly takes instances, so any other element is wrapped in one that bears its name.
        if (!placed) {
            placed = Base_MakeHandle<ModelData_Instance>(target->Name());
            placed->SetReference(target);
        }
        assembly->AddInstance(std::move(placed));
    }
    // The element goes on the stack, not its wrapper, so that its own children attach to it.
    myOpen.push_back(target);
}

void ModelG_BaseBuilder::VisitLeave()
{
    myOpen.pop_back();
}

boost::intrusive_ptr<ModelData_Assembly> ModelG_ModelBuilder::MakeAssembly(const Base_UTF16String& name)
{
    return Base_MakeHandle<ModelData_Assembly>(name);
}

boost::intrusive_ptr<ModelData_Instance> ModelG_ModelBuilder::MakeInstance(const Base_UTF16String& name)
{
    return Base_MakeHandle<ModelData_Instance>(name);
}

boost::intrusive_ptr<ModelData_Part> ModelG_ModelBuilder::MakePart(const Base_UTF16String& name)
{
    return Base_MakeHandle<ModelData_Part>(name);
}

} // namespace tovan
