/*
 * Converts entities to Open CASCADE objects and remembers each result by the entity's address.
 * Paste hands an entity it has not met to Convert, which runs the applier and turns exceptions
 * into recorded failures and a null result. Conversions can nest, so their depth is counted and
 * limited.
 */
#include <tovan/base/Base_Exception.hxx>
#include <tovan/generation/Base_GeneratorV2.hxx>

#include <Standard_Failure.hxx>

namespace tovan {
namespace {

// Counts one level while it lives, so that the depth falls again after a return and an exception
// alike. A copy would lower the count without having raised it, so copying is barred.
class NestingScope
{
public:
    explicit NestingScope(int& depth) : myDepth(depth) { ++myDepth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { --myDepth; }

private:
    int& myDepth;
};

} // namespace

Base_GeneratorContext::~Base_GeneratorContext() = default;
Base_GDriverContext::~Base_GDriverContext() = default;
Base_GDriverApplier::~Base_GDriverApplier() = default;

Base_GeneratorV2::Base_GeneratorV2(std::unique_ptr<Base_GDriverApplier> applier,
                                   std::unique_ptr<Base_GeneratorContext> context)
    : myApplier(std::move(applier)), myContext(std::move(context))
{}

Handle(Standard_Transient) Base_GeneratorV2::Paste(const Base_HandledObject& entity, Base_GDriverContext& context)
{
    // The entry is null while its conversion runs, so an entity that depends on itself fails.
    const auto [entry, isNew] = myObjects.try_emplace(&entity);
    // Nested conversions may add entries before this one is assigned, so the map must keep
    // references to its entries valid.
    Handle(Standard_Transient)& object = entry->second;
    // A null result stays in the map as well, so an entity that failed is not tried or reported
    // again.
    if (isNew)
        object = Convert(entity, context);
    return object;
}

Handle(Standard_Transient) Base_GeneratorV2::Find(const Base_HandledObject& entity) const
{
    // Converts nothing: null stands for an entity that is unknown, has failed or is still being
    // converted.
    const auto entry = myObjects.find(&entity);
    return entry == myObjects.end() ? nullptr : entry->second;
}

void Base_GeneratorV2::AddMessage(const Base_HandledObject* entity, std::string text,
                                  const Base_SourceLocation& location)
{
    // The description goes to the log only; the recorded failure keeps the plain text beside the
    // entity.
    Base_LogError(entity ? text + " (" + myApplier->Describe(*entity) + ")" : text, location);
    myFailures.push_back({entity, std::move(text)});
}

Handle(Standard_Transient) Base_GeneratorV2::Convert(const Base_HandledObject& entity, Base_GDriverContext& context)
{
    if (myDepth >= MaxDepth) {
        AddMessage(&entity, "Entities are nested too deeply");
        return nullptr;
    }

    const NestingScope nesting(myDepth);
    try {
        return myApplier->Apply(entity, context);
    } catch (const Standard_Failure& failure) {
        AddMessage(&entity, std::string(failure.DynamicType()->Name()) + ": " + failure.GetMessageString());
    } catch (const Base_Exception& exception) {
        AddMessage(&entity, exception.what());
    }
    return nullptr;
}

} // namespace tovan
