/*
 * Writes a dimension's value from left to right: prefix, number, tolerances, suffix. A cursor
 * carries the position along, and each piece moves it to the right edge of the box that its
 * drawing call returned. Render yields the final cursor, so a caller can go on from there. Numbers
 * pass through FormatNumber, which keeps the decimals fixed.
 */
#include <tovan/pmi/BasePMIG_Generators.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tovan {
namespace {

//! Tolerances written over one another are this share of the value's height.
constexpr double StackedShare = 0.5;
constexpr std::string_view DegreeSign = "\u00B0";
constexpr std::string_view PlusMinusSign = "\u00B1";

// A negative number brings its own minus, and zero counts as positive: 0 with two decimals gives
// "+0.00".
std::string Signed(double value, int decimals)
{
    return (value >= 0.0 ? "+" : "") + BasePMIG_DimensionMainValueRenderer::FormatNumber(value, decimals);
}

} // namespace

std::string BasePMIG_DimensionMainValueRenderer::FormatNumber(double value, int decimals)
{
    // Measured first: a large value has hundreds of digits.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    // A failed measurement is negative and becomes an empty string.
    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra one is for the terminating null, which lands on the string's own terminator.
    std::snprintf(result.data(), result.size() + 1, "%.*f", decimals, value);
    // Only a text made of minus, zeros and point loses its sign: -0.004 at two decimals does,
    // "-0.01" does not.
    if (result.find_first_not_of("-0.") == std::string::npos && result.starts_with('-'))
        result.erase(0, 1); // No "-0.00".
    return result;
}

ModelData_Point2d BasePMIG_DimensionMainValueRenderer::Render(bool shown, const ModelData_Point2d& origin)
{
    if (!shown)
        return origin;
    const BasePMIG_ValueSettings& s = mySettings;
    ModelData_Point2d cursor = origin;
    const ModelData_Box2d prefix = BasePMIG_TextHelper::RenderSingleLine(s.myPrefix, cursor, s.myHeight, myContainer);
    if (!prefix.IsInfinite())
        cursor.SetX(prefix.Right() + s.myGap);
    // Limits are written in place of the value, so RenderTolerances draws them and the number is
    // left out here.
    if (s.myToleranceDisplay != BasePMIG_ValueSettings::ToleranceDisplay::Limits) {
        std::string value = FormatNumber(s.myValue, s.myDecimals);
        if (s.myIsAngle)
            value += DegreeSign;
        cursor.SetX(myContainer.AddText(value, cursor, s.myHeight).Right());
    }
    cursor = RenderTolerances(cursor);
    const ModelData_Box2d suffix =
        BasePMIG_TextHelper::RenderSingleLine(s.mySuffix, cursor + gp_XY(s.myGap, 0.0), s.myHeight, myContainer);
    // Without a suffix the cursor stays at the end of the tolerances, and the gap before the
    // suffix is not counted.
    if (!suffix.IsInfinite())
        cursor.SetX(suffix.Right());
    return cursor;
}

ModelData_Point2d BasePMIG_DimensionMainValueRenderer::RenderTolerances(ModelData_Point2d cursor)
{
    using Display = BasePMIG_ValueSettings::ToleranceDisplay;
    const BasePMIG_ValueSettings& s = mySettings;
    const double small = StackedShare * s.myHeight;
    // Puts one text above the other and moves the captured cursor to the end of the wider one. At
    // a height of 4, both are 2 high and start 0 and 2 above the baseline, filling the height of
    // the value together.
    const auto stack = [&](const std::string& upper, const std::string& lower) {
        const gp_XY start = cursor + gp_XY(s.myGap, 0.0);
        const double upperRight = myContainer.AddText(upper, start + gp_XY(0.0, small), small).Right();
        // An empty lower text adds nothing to the container, and the upper one alone sets the
        // width.
        const double lowerRight = lower.empty() ? start.X() : myContainer.AddText(lower, start, small).Right();
        cursor.SetX(std::max(upperRight, lowerRight));
    };
    switch (s.myToleranceDisplay) {
    case Display::Symmetric:
        cursor.SetX(myContainer
                        .AddText(std::string(PlusMinusSign) + FormatNumber(s.myUpperTolerance, s.myDecimals),
                                 cursor + gp_XY(s.myGap, 0.0), s.myHeight)
                        .Right());
        break;
    case Display::UpperAndLower:
        stack(Signed(s.myUpperTolerance, s.myDecimals), Signed(s.myLowerTolerance, s.myDecimals));
        break;
    case Display::SingleLimit:
        stack(Signed(s.myUpperTolerance, s.myDecimals), {});
        break;
    case Display::Limits:
        // Takes back the gap that stack adds, so the limits start where the value would have
        // stood. A value of 10 with tolerances 0.1 and -0.2 shows 10.1 above 9.8 at one decimal.
        cursor -= gp_XY(s.myGap, 0.0);
        stack(FormatNumber(s.myValue + s.myUpperTolerance, s.myDecimals),
              FormatNumber(s.myValue + s.myLowerTolerance, s.myDecimals));
        break;
    case Display::None:
    case Display::Plain:
        break;
    }
    return cursor;
}

} // namespace tovan
