#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovan::internal {

//! How a paragraph of annotation text is aligned.
enum class CATPMISchema_Alignment : std::uint32_t
{
    Left = 0,
    Right = 1,
    Justified = 2,
    Centred = 3,
    None = 4
};

//! One paragraph of annotation text, or a piece of one.
struct CATPMISchema_TextRun
{
    std::string myText;   //!< UTF-8
    std::string mySymbol; //!< The tag of a symbol drawn in place of the text; empty for plain text.
    double myFontHeight = 0.0;
    double myExpansion = 0.0;
    CATPMISchema_Alignment myAlignment = CATPMISchema_Alignment::None;
    bool myParagraphEnd = false; //!< The next run starts a new line.
    bool myFramed = false;

    bool HasContent() const { return !mySymbol.empty() || !myText.empty(); }
};

using CATPMISchema_TextRuns = std::vector<CATPMISchema_TextRun>;

} // namespace tovan::internal
