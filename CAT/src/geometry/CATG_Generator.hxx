#pragma once

#include <tovan/generation/Base_GeneratorV2.hxx>

#include <string_view>

namespace tovan::internal {

//! What the converters of one body share.
class CATG_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit CATG_GeneratorContext(double tolerance) : myTolerance(tolerance) {}

    static CATG_GeneratorContext& Of(const Base_GDriverContext& context)
    {
        return static_cast<CATG_GeneratorContext&>(context.Generator().Context());
    }

    //! The tolerance of the part, in millimetres.
    double Tolerance() const { return myTolerance; }

private:
    double myTolerance;
};

//! Reports that \a entity, which is null for a link that leads nowhere, could not be converted.
inline void CATG_AddFailMessage(Base_GDriverContext& context, const Base_HandledObject* entity, std::string_view text,
                                const Base_SourceLocation& location = Base_SourceLocation::Current())
{
    context.Generator().AddMessage(entity, std::string(text), location);
}

//! The object of \a child; null when there is no child, when it does not convert, or when it gives no \a Object.
template <typename Object = Standard_Transient>
Handle(Object) CATG_PasteChild(Base_GDriverContext& context, const Base_HandledObject* child)
{
    return child ? dynamic_cast<Object*>(context.Generator().Paste(*child, context).get()) : nullptr;
}

//! The same, and a null answer is reported against \a child with the text \a failure.
template <typename Object = Standard_Transient>
Handle(Object) CATG_PasteChild(Base_GDriverContext& context, const Base_HandledObject* child, std::string_view failure,
                               const Base_SourceLocation& location = Base_SourceLocation::Current())
{
    Handle(Object) object = CATG_PasteChild<Object>(context, child);
    if (!object)
        CATG_AddFailMessage(context, child, failure, location);
    return object;
}

} // namespace tovan::internal
