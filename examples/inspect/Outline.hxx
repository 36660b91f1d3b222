#pragma once

#include <tovan/model/ModelData_Appearance.hxx>
#include <tovan/model/ModelData_PropertyTable.hxx>

#include <ostream>

namespace tovan::inspect {

//! One level of an indented tree of lines.
class Outline
{
public:
    explicit Outline(std::ostream& out, int depth = 0) : myOut(out), myDepth(depth) {}

    //! Writes a line at this level, and answers the level below it.
    template <typename... Items>
    Outline Line(const Items&... items) const
    {
        myOut << std::string(2 * static_cast<std::size_t>(myDepth), ' ');
        (myOut << ... << items) << '\n';
        return Outline(myOut, myDepth + 1);
    }

private:
    std::ostream& myOut;
    int myDepth;
};

//! The text in quotes, in UTF-8.
std::string Quoted(const Base_UTF16String& text);

//! As in "#ff8000"; an alpha below 1 follows as a fourth byte.
std::string ToHex(const ModelData_Color& color);

//! Each of these writes nothing for null.
void ShowAppearance(const ModelData_AppearanceHandle& appearance, const Outline& outline);
void ShowProperties(ModelData_PropertyTable* table, const Outline& outline);

} // namespace tovan::inspect
