#pragma once

#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::test {

//! Builds the objects of the two feature streams that a part's annotations are read from, in memory.
class PMIFixture
{
public:
    using Object = internal::CATSchema_SpecObject;

    //! An object of the main stream, which holds the counterparts and captures.
    Object& AddMain(std::uint32_t identifier, const std::string& typeName, const std::string& secondName = {});
    //! An object of the drawing stream, which holds the views and annotations.
    Object& AddDrawing(std::uint32_t identifier, const std::string& typeName);

    static void Value(Object& object, const std::string& name, internal::CATSchema_SpecValue value);
    static void Links(Object& object, const std::string& name, const std::vector<const Object*>& targets);
    static internal::CATSchema_SpecAttributeEarly& Early(Object& object, const std::string& name);
    //! A literal holding \a text, of the drawing stream.
    Object& AddStringLiteral(std::uint32_t identifier, const std::string& text);

    //! Makes \a counterpart link to \a drawingObject, with the plane offsets \a offsets.
    static void Pair(Object& counterpart, const Object& drawingObject, std::vector<double> offsets = {});

    internal::CATSchema_SpecObjects myMain;
    internal::CATSchema_SpecObjects myDrawing;
};

} // namespace tovan::test
