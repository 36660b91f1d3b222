#include "pmi/graphics/CATPMIG_PMITableData.hxx"

#include <optional>
#include <string_view>

namespace tovan::internal {
namespace {

using Tree = boost::property_tree::ptree;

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

// The nodes of the settings tree.
constexpr std::string_view SymbolGroupName = "DressUp";
constexpr std::string_view SymbolSizesName = "Symbols";
constexpr std::string_view SizeValueName = "Length";
constexpr std::string_view AngleValueName = "Angle";
constexpr std::string_view ExtentValueName = "Diameter";
constexpr std::string_view TextLeaderGroupName = "Annotation";
constexpr std::string_view LeaderShiftName = "LeaderGap";
constexpr std::string_view UnderlineOffsetName = "LeaderVertSpace";
constexpr std::string_view AnnotationGroupName = "Styles";
constexpr std::array<std::string_view, 4> LeaderKindNames = {"DatumFeature", "DatumTarget", "Text", "Tolerance"};
constexpr std::string_view TextKindName = "Text";
constexpr std::string_view StyleName = "Default";
constexpr std::string_view TerminatorName = "Leader";
constexpr std::string_view TerminatorShapeName = "Symbol";
constexpr std::string_view SymbolValueName = "ArrowEndType";
constexpr std::string_view DimensionGroupName = "Dimension";
constexpr std::string_view TextGapName = "DIMLTextGap";
constexpr std::string_view FramedTextGapName = "DIMLFrameGap";
constexpr std::string_view LineExtensionName = "DIMLFlippedOverrun";
constexpr std::string_view ArrowRoomName = "SYMBReverseLimit";
constexpr std::string_view ExtensionGroupName = "DiameterDimension";
constexpr std::string_view ExtensionNodeName = "DimensionLine";
constexpr std::string_view ExtensionValueName = "LeaderLength";
constexpr std::string_view DimensionsSystemName = "DimensionsSystem";
constexpr std::string_view DimensionsSystemValueName = "OffsetLinear"; // unconfirmed

//! The first child of that name.
const Tree* FindChild(const Tree& node, std::string_view name)
{
    for (const auto& [childName, child] : node) {
        if (childName == name)
            return &child;
    }
    return nullptr;
}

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
    const auto number = value ? value->get_value_optional<double>() : boost::none;
    return number ? *number : 1.0;
}

void FillSymbols(CATPMIG_PMITableData& data, const Tree& sizes)
{
    for (const SymbolRow& symbol : Symbols) {
        const Tree* entry = FindChild(sizes, symbol.myName);
        switch (symbol.myFamily) {
        case Family::Arrow:
            data.myArrowSymbols[symbol.myDrawingCode] = {ValueIn(entry, SizeValueName), ValueIn(entry, AngleValueName)};
            break;
        case Family::Circle:
            data.myCircleSymbols[symbol.myDrawingCode] = ValueIn(entry, ExtentValueName);
            break;
        case Family::Cross:
            data.myCrossSymbols[symbol.myDrawingCode] = ValueIn(entry, SizeValueName);
            break;
        case Family::Square:
            data.mySquareSymbols[symbol.myDrawingCode] = ValueIn(entry, SizeValueName);
            break;
        case Family::Triangle:
            data.myTriangleSymbols[symbol.myDrawingCode] = ValueIn(entry, SizeValueName);
            break;
        case Family::Wave:
            data.myWaveSize = ValueIn(entry, ExtentValueName);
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
    return 0;
}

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
    const Tree* sizes = Walk(settings, {SymbolGroupName, SymbolSizesName});
    if (!sizes)
        return;
    FillSymbols(data, *sizes);
    const Tree* textLeader = Walk(settings, {TextLeaderGroupName, TextKindName});
    data.myTextLeaderShift = ValueIn(textLeader, LeaderShiftName);
    data.myTextUnderlineOffset = ValueIn(textLeader, UnderlineOffsetName);
    for (std::size_t kind = 0; kind < LeaderKindNames.size(); ++kind) {
        const Tree* symbol = Walk(settings, {AnnotationGroupName, LeaderKindNames[kind], StyleName, TerminatorName,
                                             TerminatorShapeName, SymbolValueName});
        data.myLeaderSymbols[kind] = symbol ? CATPMIG_StdSymbolCode(symbol->data()) : 0;
    }
    const Tree* dimension = FindChild(settings, DimensionGroupName);
    data.myDimensionTextGap = ValueIn(dimension, TextGapName);
    data.myDimensionFramedTextGap = ValueIn(dimension, FramedTextGapName);
    data.myDimensionLineExtension = ValueIn(dimension, LineExtensionName);
    data.myDimensionArrowRoom = ValueIn(dimension, ArrowRoomName);
    data.myExtensionValue = ValueIn(
        Walk(settings, {AnnotationGroupName, ExtensionGroupName, StyleName, ExtensionNodeName}), ExtensionValueName);
    if (const Tree* system = Walk(settings, {AnnotationGroupName, DimensionsSystemName}))
        data.myDimensionsSystemValue = ValueIn(FindChild(*system, StyleName), DimensionsSystemValueName);
}

} // namespace tovan::internal
