#pragma once

#include <tovan/base/Base_HandledObject.hxx>
#include <tovan/base/Base_Logger.hxx>
#include <tovan/base/Base_Progress.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovan {

class Base_GeneratorV2;

//! What a format shares between all the converters of one generator.
class TOVAN_CORE_API Base_GeneratorContext
{
public:
    virtual ~Base_GeneratorContext();
};

//! Travels from a converter to the converters of the entities that it pastes. Derive from it to tell them more.
class TOVAN_CORE_API Base_GDriverContext
{
public:
    explicit Base_GDriverContext(Base_GeneratorV2& generator) : myGenerator(generator) {}
    virtual ~Base_GDriverContext();

    Base_GeneratorV2& Generator() const { return myGenerator; }

private:
    Base_GeneratorV2& myGenerator;
};

//! Runs the converters of a format.
class TOVAN_CORE_API Base_GDriverApplier
{
public:
    virtual ~Base_GDriverApplier();

    //! The object that stands for \a entity, or null when none can be made.
    virtual Handle(Standard_Transient) Apply(const Base_HandledObject& entity, Base_GDriverContext& context) const = 0;

    //! How the log names \a entity.
    virtual std::string Describe(const Base_HandledObject& entity) const = 0;
};

//! Turns the entities of a document into curves, surfaces and shapes, each entity once.
//! The entities must outlive the generator, and one thread uses it.
class TOVAN_CORE_API Base_GeneratorV2
{
public:
    struct Failure
    {
        const Base_HandledObject* myEntity; //!< Null for a link that leads nowhere.
        std::string myText;
    };

    //! How many conversions may wait for one another. Real documents stay below 30.
    static constexpr int MaxDepth = 100;

    Base_GeneratorV2(std::unique_ptr<Base_GDriverApplier> applier, std::unique_ptr<Base_GeneratorContext> context);

    Base_GeneratorContext& Context() const { return *myContext; }
    Base_ProgressStatus& ProgressStatus() { return myProgressStatus; }

    //! The object of \a entity, or null when none can be made. Every later call gives the answer of the first.
    //! An exception of Open CASCADE or of the SDK becomes a failure of the entity, and so does nesting too deep.
    Handle(Standard_Transient) Paste(const Base_HandledObject& entity, Base_GDriverContext& context);

    //! The object that an earlier Paste() made of \a entity, or null.
    Handle(Standard_Transient) Find(const Base_HandledObject& entity) const;

    //! Records a failure against \a entity and logs it.
    void AddMessage(const Base_HandledObject* entity, std::string text,
                    const Base_SourceLocation& location = Base_SourceLocation::Current());

    const std::vector<Failure>& Failures() const { return myFailures; }

private:
    Handle(Standard_Transient) Convert(const Base_HandledObject& entity, Base_GDriverContext& context);

    std::unique_ptr<Base_GDriverApplier> myApplier;
    std::unique_ptr<Base_GeneratorContext> myContext;
    Base_ProgressStatus myProgressStatus;
    std::unordered_map<const Base_HandledObject*, Handle(Standard_Transient)> myObjects;
    std::vector<Failure> myFailures;
    int myDepth = 0;
};

} // namespace tovan
