/*
 * Reads the drafting settings of a standard from a property tree into the table that annotations
 * are drawn with, and translates symbol names and codes. One constant table of symbols serves all
 * of it: its names are the keys of the size settings and the values of the terminator settings,
 * and its two code columns link document codes to drawing codes. Small helpers walk the tree and
 * turn gaps in it into fixed values, so the filling code needs few checks of its own.
 */
#include "pmi/graphics/CATPMIG_PMITableData.hxx"

#include "pmi/graphics/CATPMIG_SettingsNames.hxx"

#include <optional>
#include <string_view>

namespace tovan::internal {
namespace {

using Tree = boost::property_tree::ptree;

// Decides which member of the data receives a symbol's size and which values are read for it; None
// has no size.
enum class Family
{
    None,
    Cross,
    Arrow,
    Circle,
    Square,
    Triangle,
    Wave
};

struct SymbolRow
{
    std::string_view myName;
    int myDocumentCode;
    int myDrawingCode;
    Family myFamily;
};

// The lookups return the first match, so names and document codes must stay unique. Document codes
// have gaps, 3 to 13 and 26 to 29, while drawing codes run on from -1 to 17. A new row needs the
// array's count raised.
constexpr std::array<SymbolRow, 19> Symbols{{
    {"Automatic", -1, -1, Family::None},
    {"None", 0, 0, Family::None},
    {"Cross", 1, 1, Family::Cross},
    {"Plus", 2, 2, Family::Cross},
    {"SimpleArrow", 14, 3, Family::Arrow},
    {"SymetricArrow", 15, 4, Family::Arrow},
    {"ClosedArrow", 16, 5, Family::Arrow},
    {"FilledArrow", 17, 6, Family::Arrow},
    {"SymetricCircle", 18, 7, Family::Circle},
    {"Circle", 19, 8, Family::Circle},
    {"FilledCircle", 20, 9, Family::Circle},
    {"CrossCircle", 21, 10, Family::Circle},
    {"WhiteFilledSquare", 22, 11, Family::Square},
    {"BlackFilledSquare", 23, 12, Family::Square},
    {"Triangle", 24, 13, Family::Triangle},
    {"FilledTriangle", 25, 14, Family::Triangle},
    {"DoubleArrow", 30, 15, Family::Arrow},
    {"WaveArrow", 31, 16, Family::Wave},
    {"DoubleFilledArrow", 32, 17, Family::Arrow},
}};

namespace Names = CATPMIG_SettingsNames;

//! The first child of that name.
const Tree* FindChild(const Tree& node, std::string_view name)
{
    // Names are compared whole, so a dot in one is not a path separator, as it would be for the
    // tree's own get_child.
    for (const auto& [childName, child] : node) {
        if (childName == name)
            return &child;
    }
    return nullptr;
}

// Follows the names one level at a time and gives null at the first that is missing. The result
// points into the settings tree and is valid only while that tree is.
const Tree* Walk(const Tree& node, std::initializer_list<std::string_view> names)
{
    const Tree* current = &node;
    for (const std::string_view name : names) {
        current = FindChild(*current, name);
        if (!current)
            return nullptr;
    }
    return current;
}

//! The value of a section: 0 without the section, 1 without the value or when the value is no number.
double ValueIn(const Tree* section, std::string_view name)
{
    if (!section)
        return 0.0;
    const Tree* value = FindChild(*section, name);
    // A missing value and an unreadable one both end as an empty optional, hence the shared
    // result: "2.5" gives 2.5, "abc" gives 1.
    const auto number = value ? value->get_value_optional<double>() : boost::none;
    return number ? *number : 1.0;
}

void FillSymbols(CATPMIG_PMITableData& data, const Tree& sizes)
{
    // Symbols without an entry are stored too, with size 0, so after a fill each sized symbol has
    // its value.
    for (const SymbolRow& symbol : Symbols) {
        const Tree* entry = FindChild(sizes, symbol.myName);
        switch (symbol.myFamily) {
        case Family::Arrow:
            // Size and angle fall back separately: an entry with only a size of 3 gives size 3 and
            // an angle of 1 degree.
            data.myArrowSymbols[symbol.myDrawingCode] = {ValueIn(entry, Names::SizeValueName),
                                                         ValueIn(entry, Names::AngleValueName)};
            break;
        case Family::Circle:
            data.myCircleSymbols[symbol.myDrawingCode] = ValueIn(entry, Names::ExtentValueName);
            break;
        case Family::Cross:
            data.myCrossSymbols[symbol.myDrawingCode] = ValueIn(entry, Names::SizeValueName);
            break;
        case Family::Square:
            data.mySquareSymbols[symbol.myDrawingCode] = ValueIn(entry, Names::SizeValueName);
            break;
        case Family::Triangle:
            data.myTriangleSymbols[symbol.myDrawingCode] = ValueIn(entry, Names::SizeValueName);
            break;
        case Family::Wave:
            data.myWaveSize = ValueIn(entry, Names::ExtentValueName);
            break;
        case Family::None:
            break;
        }
    }
}

} // namespace

int CATPMIG_StdSymbolCode(const std::string& name)
{
    for (const SymbolRow& symbol : Symbols) {
        if (symbol.myName == name)
            return symbol.myDocumentCode;
    }
    // The same code as "None", so a misspelt name draws no terminator, while "Automatic" gives -1
    // and leaves the choice to the leader generator.
    return 0;
}

// For example 17 gives 6, and 5, which has no row, gives -2.
int CATPMIG_DrawingSymbolCode(int documentCode)
{
    for (const SymbolRow& symbol : Symbols) {
        if (symbol.myDocumentCode == documentCode)
            return symbol.myDrawingCode;
    }
    return -2;
}

void CATPMIG_FillPMITableData(CATPMIG_PMITableData& data, const Tree& settings)
{
    const Tree* sizes = Walk(settings, {Names::SymbolGroupName, Names::SymbolSizesName});
    // Without symbol sizes nothing at all is filled, not even the spacing below, and the data
    // keeps what it held.
    if (!sizes)
        return;
    FillSymbols(data, *sizes);
    const Tree* textLeader = Walk(settings, {Names::TextLeaderGroupName, Names::TextKindName});
    // Without the section both values are 0, and a shift of 0 makes the leader generator underline
    // the text.
    data.myTextLeaderShift = ValueIn(textLeader, Names::LeaderShiftName);
    data.myTextUnderlineOffset = ValueIn(textLeader, Names::UnderlineOffsetName);
    // The index is also the value of CATPMIG_LeaderKind, so the names must be in the order of that
    // enumeration and no more than the four entries of myLeaderSymbols.
    for (std::size_t kind = 0; kind < Names::LeaderKindNames.size(); ++kind) {
        const Tree* symbol =
            Walk(settings, {Names::AnnotationGroupName, Names::LeaderKindNames[kind], Names::StyleName,
                            Names::TerminatorName, Names::TerminatorShapeName, Names::SymbolValueName});
        // A missing path gives 0, no symbol, and not the default of -1.
        data.myLeaderSymbols[kind] = symbol ? CATPMIG_StdSymbolCode(symbol->data()) : 0;
    }
    const Tree* dimension = FindChild(settings, Names::DimensionGroupName);
    data.myDimensionTextGap = ValueIn(dimension, Names::TextGapName);
    data.myDimensionFramedTextGap = ValueIn(dimension, Names::FramedTextGapName);
    data.myDimensionLineExtension = ValueIn(dimension, Names::LineExtensionName);
    data.myDimensionArrowRoom = ValueIn(dimension, Names::ArrowRoomName);
    data.myExtensionValue = ValueIn(Walk(settings, {Names::AnnotationGroupName, Names::ExtensionGroupName,
                                                    Names::StyleName, Names::ExtensionNodeName}),
                                    Names::ExtensionValueName);
    // Without this node the old value stays; with the node but without its style the value becomes
    // 0.
    if (const Tree* system = Walk(settings, {Names::AnnotationGroupName, Names::DimensionsSystemName}))
        data.myDimensionsSystemValue = ValueIn(FindChild(*system, Names::StyleName), Names::DimensionsSystemValueName);
}

} // namespace tovan::internal
