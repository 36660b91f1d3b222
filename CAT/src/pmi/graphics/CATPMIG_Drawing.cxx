/*
 * Turns annotation data into drawable pieces: planes, text blocks and symbol cells. Text runs are
 * laid out line by line, each line in its own container, and the finished lines are then aligned
 * and stacked into the caller's container. Once that container holds something, it can be wrapped
 * as a PMI element, whose plane is also entered in the context's table. Both the drawing of
 * symbols and the splitting into cells get their codes from one static table of tags, in which 0
 * is kept free to mean an unknown tag.
 */
#include "pmi/graphics/CATPMIG_Drawing.hxx"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace tovan::internal {
namespace {

//! Between lines: twice this share of the letters' height, besides the text's own height.
constexpr double LineSpacingShare = 0.2;
//! A framed run's box reaches this share of the letters' height below and above its text.
constexpr double FrameMarginShare = 0.1;

//! Symbol codes of tags: those of the characteristics of tolerances first, then ours from 100 on.
const std::unordered_map<std::string_view, int>& SymbolTags()
{
    // Built once, on the first call, and shared by later lookups. The keys are views onto string
    // literals, which live as long as the program, so they cannot dangle; a key made from a
    // temporary string would.
    static const std::unordered_map<std::string_view, int> tags = [] {
        std::unordered_map<std::string_view, int> table{
            {"POSITION", 32}, {"ANGULAR", 1},        {"CIRCULAR", 3},     {"CONCENTRIC", 5},     {"CYLINDRIC", 8},
            {"PARALLEL", 15}, {"PERPENDICULAR", 16}, {"SYMMETRY", 28},    {"TOTALRUNOUT", 30},   {"STRAIGHT", 26},
            {"FLATNESS", 11}, {"LINEPROFILE", 18},   {"SURFPROFILE", 27}, {"CIRCULARRUNOUT", 20}};
        // The place in this list decides the code: SUBSTITUTION gets 100, DIAMETER 101,
        // MobilityRot 166. Inserting or moving an entry shifts the codes of those behind it. The
        // array's size must match the entries too, as a larger one would add an empty tag to the
        // table.
        constexpr std::array<std::string_view, 67> Others = {"SUBSTITUTION",
                                                             "DIAMETER",
                                                             "PLUSMINUS",
                                                             "DEGREE",
                                                             "MICRO",
                                                             "COUNTERSUNK",
                                                             "COUNTERBORE",
                                                             "DEPTH",
                                                             "CENTERLINE",
                                                             "OHM",
                                                             "ENVELOPE",
                                                             "FREESTATE",
                                                             "LEASTMATERIAL",
                                                             "MAXMATERIAL",
                                                             "PROJTOLZONE",
                                                             "NOACTUALSIZE",
                                                             "TANGENTPLANE",
                                                             "LOWEROREQUAL",
                                                             "GREATEROREQUAL",
                                                             "THREADPREFIX",
                                                             "SLOPE",
                                                             "CONICALTAPER",
                                                             "UPTRIANGLE",
                                                             "SQUARE",
                                                             "ST",
                                                             "ARROW",
                                                             "Unequally",
                                                             "SpotFace",
                                                             "CF",
                                                             "Independency",
                                                             "RIGHTTRIANGLE",
                                                             "LEFTTRIANGLE",
                                                             "Reciprocity",
                                                             "ModifierA",
                                                             "LP",
                                                             "LS",
                                                             "GG",
                                                             "GX",
                                                             "GN",
                                                             "CC",
                                                             "CA",
                                                             "CV",
                                                             "SX",
                                                             "SN",
                                                             "SA",
                                                             "SM",
                                                             "SD",
                                                             "SR",
                                                             "BETWEEN",
                                                             "FROMTO",
                                                             "ORIENTATIONCONSTRAINTONLY",
                                                             "MinimaxFeat",
                                                             "LeastSquare",
                                                             "Circumscribed",
                                                             "Tangent",
                                                             "Inscribed",
                                                             "AD",
                                                             "GC",
                                                             "LG",
                                                             "LC",
                                                             "SQ",
                                                             "SUP",
                                                             "IdentInter",
                                                             "IdentFinalMach",
                                                             "IdentFinal",
                                                             "MobilityTrans",
                                                             "MobilityRot"};
        int code = 100;
        for (const std::string_view tag : Others)
            table.emplace(tag, code++);
        // Takes the number after the last list entry, 167, so lengthening the list moves this one
        // as well.
        table.emplace("Gravity", code);
        return table;
    }();
    return tags;
}

//! Nothing drawn yet counts for nothing.
void AddToExtent(const ModelData_Box2d& box, double& left, double& right)
{
    // An infinite box would otherwise stretch the extent without limit and spoil the alignment of
    // the other lines.
    if (box.IsInfinite())
        return;
    left = std::min(left, box.Left());
    right = std::max(right, box.Right());
}

// The position is at the top in each case, since lines are stacked downwards from their upper
// edge; the alignment chooses just the horizontal part. Alignments not listed count as left.
BasePMIG_Position LinePosition(CATPMISchema_Alignment alignment)
{
    switch (alignment) {
    case CATPMISchema_Alignment::Right:
        return BasePMIG_Position::TopRight;
    case CATPMISchema_Alignment::Centred:
        return BasePMIG_Position::TopMiddle;
    default:
        return BasePMIG_Position::TopLeft;
    }
}

} // namespace

// A vector no longer than zero comes back unchanged, which avoids dividing by nothing, so the
// result need not have length 1. For example (3, 4) gives (0.6, 0.8), but (0, 0) stays (0, 0).
gp_XY CATPMIG_Unit(const gp_XY& vector, double zero)
{
    const double length = vector.Modulus();
    return length > zero ? vector / length : vector;
}

// The angle is in radians and turns from X towards Y: (1, 0) turned by pi/2 becomes (0, 1).
gp_XY CATPMIG_Rotated(const gp_XY& vector, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * vector.X() - s * vector.Y(), s * vector.X() + c * vector.Y()};
}

// The order of the tests matters: a null normal also makes the cross product null, so the normal
// has to be checked before the X direction. Building a gp_Dir from a null vector throws, which is
// why each direction is tested before it is used.
ModelData_Plane CATPMIG_MakeAnnotationPlane(const CATPMISchema_DrawingEntity& entity, const CATPMISchema_View& view)
{
    gp_XYZ normal = view.myNormal;
    if (normal.Modulus() > gp::Resolution())
        normal.Normalize();
    // The normal has unit length here unless it is degenerate, so the offset is a true distance: a
    // normal (0, 0, 2) with offset 5 moves the origin by 5, not 10.
    const gp_XYZ origin = view.myOrigin + normal * entity.myPlaneOffset;
    const gp_XYZ x = view.myXDirection;
    const gp_XYZ y = normal.Crossed(x);
    // A view whose directions are degenerate still gets a plane: the one whose normal it has, or the xy plane.
    if (normal.Modulus() <= gp::Resolution())
        return ModelData_Plane(gp_Pnt(origin), gp::DZ());
    // A null product means that the X direction is null or parallel to the normal, and so cannot
    // fix the plane's rotation.
    if (y.Modulus() <= gp::Resolution())
        return ModelData_Plane(gp_Pnt(origin), gp_Dir(normal));
    return ModelData_Plane(gp_Pnt(origin), gp_Dir(normal), gp_Dir(x));
}

// Codes run down the columns, left to right: 1 to 3 are top, middle and bottom on the left, 4 to 6
// in the middle, 7 to 9 on the right. So 6 is the middle column's bottom. Code 5 and any code
// outside 1 to 9 give the centre.
BasePMIG_Position CATPMIG_AnchorToPosition(std::uint32_t anchorCode)
{
    switch (anchorCode) {
    case 1:
        return BasePMIG_Position::TopLeft;
    case 2:
        return BasePMIG_Position::LeftMiddle;
    case 3:
        return BasePMIG_Position::BottomLeft;
    case 4:
        return BasePMIG_Position::TopMiddle;
    case 6:
        return BasePMIG_Position::BottomMiddle;
    case 7:
        return BasePMIG_Position::TopRight;
    case 8:
        return BasePMIG_Position::RightMiddle;
    case 9:
        return BasePMIG_Position::BottomRight;
    default:
        return BasePMIG_Position::Centre;
    }
}

ModelData_PMIData CATPMIG_MakePMIData(const BasePMIG_GraphicsContainer& container, ModelData_PMIType type,
                                      const CATPMISchema_Entity& entity, CATPMIG_ConverterContext& context)
{
    // An empty container yields default data and leaves the context's table untouched, so no plane
    // is entered for an annotation that draws nothing.
    if (container.IsEmpty())
        return {};
    const ModelData_PMIGraphicalElementHandle element = container.MakeGraphicalElement(1.0);
    const ModelData_PMIPlane plane(container.Plane());
    context.myTable.AddPlane(plane);
    element->SetPlane(plane);
    ModelData_PMIData data(element);
    data.SetType(type);
    data.SetName(Base_UTF16String(CATPMIG_ConvertName(entity)));
    return data;
}

// Gives back one run even for an empty text, so the result is never an empty list.
CATPMISchema_TextRuns CATPMIG_MakeTextRuns(const std::string& text, double height)
{
    CATPMISchema_TextRun run;
    run.myText = text;
    run.myFontHeight = height;
    run.myAlignment = CATPMISchema_Alignment::Left;
    return {run};
}

// Groups the runs into lines. A run that ends a paragraph still belongs to the line it ends: A, B
// (end), C gives {A, B} and {C}. An end on the last run adds no empty line after it.
CATPMIG_TextLines CATPMIG_CopyTextRuns(const CATPMISchema_TextRuns& runs)
{
    CATPMIG_TextLines lines;
    CATPMISchema_TextRuns line;
    for (const CATPMISchema_TextRun& run : runs) {
        line.push_back(run);
        if (run.myParagraphEnd)
            lines.push_back(std::exchange(line, {}));
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Works in two passes, because the alignment needs the extent of the widest line: the runs are
// first drawn into one container per line, each from its own origin, then the lines are placed in
// the target. Letters are sized from the style, not from the height in each run.
void CATPMIG_MakeTextBlock(const CATPMISchema_TextRuns& runs, const CATPMIG_DrawStyle& style,
                           BasePMIG_GraphicsContainer& target)
{
    if (runs.empty())
        return;
    const double height = style.myHeight;
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(height);
    std::vector<BasePMIG_GraphicsContainer> lines(1, BasePMIG_GraphicsContainer(target.Plane()));
    ModelData_Point2d cursor(0.0, 0.0);
    for (const CATPMISchema_TextRun& run : runs) {
        // Fetched anew for each run, since adding a line below may move the vector's elements and
        // leave an older reference dangling.
        BasePMIG_GraphicsContainer& line = lines.back();
        if (!run.mySymbol.empty()) {
            cursor.SetX(line.AddSymbolTextAligned(CATPMIG_FindSymbolTag(run.mySymbol), cursor, letters).Right());
        } else if (run.myFramed) {
            // Drawn apart so that the box is measured around this run alone, not around what the
            // line already holds.
            BasePMIG_GraphicsContainer framed(target.Plane());
            framed.AddText(run.myText, cursor, letters);
            const ModelData_Box2d box =
                BasePMIG_TextHelper::ComputeTextBox(framed).Enlarged(0.0, FrameMarginShare * letters);
            framed.AddBox(box);
            // The text was already drawn at the cursor, so the box's own lower left corner serves
            // as the anchor to keep the run where it stands in the line.
            line.AppendContainer(framed, {{box.Left(), box.Bottom()}, BasePMIG_Position::BottomLeft});
            cursor.SetX(box.Right());
        } else if (!run.myText.empty()) {
            line.AddText(run.myText, cursor, letters);
            cursor.SetX(cursor.X() + BasePMIG_TextHelper::SimpleTextLength(run.myText, letters));
        }
        if (run.myParagraphEnd) {
            lines.emplace_back(target.Plane());
            // Y goes back to 0 too: the distance between lines is added when they are placed, not
            // while they are drawn.
            cursor.SetCoord(0.0, 0.0);
        }
    }
    // A paragraph end on the last run opens a line that gets no content. Just that one is dropped;
    // empty lines further up stay and keep their height.
    if (lines.back().IsEmpty())
        lines.pop_back();
    // Starts inverted, so that the first finite box sets both sides.
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const BasePMIG_GraphicsContainer& line : lines)
        AddToExtent(line.ComputeBox(), left, right);
    const BasePMIG_Position position = LinePosition(runs.front().myAlignment);
    // One x serves the whole block, and the first run's alignment decides for all lines. With an
    // extent from 0 to 10, left puts them at 0, centred at 5 and right at 10.
    const double x = position == BasePMIG_Position::TopRight    ? right
                     : position == BasePMIG_Position::TopMiddle ? (left + right) * 0.5
                                                                : left;
    double y = 0.0;
    for (const BasePMIG_GraphicsContainer& line : lines) {
        if (!line.IsEmpty())
            target.AppendContainer(line, {{x, y}, position});
        // Moves down for empty lines as well, which keeps blank paragraphs visible as gaps. With
        // height 10 and letters 8 the step is 10 + 0.4 * 8 = 13.2, so the third line's top is at
        // -26.4.
        y -= height + 2.0 * LineSpacingShare * letters;
    }
}

// The match is exact, including case: "DIAMETER" gives 101, "Diameter" gives 0.
int CATPMIG_FindSymbolTag(std::string_view tag)
{
    const auto& tags = SymbolTags();
    const auto found = tags.find(tag);
    return found == tags.end() ? 0 : found->second;
}

// Known tags become symbol cells in their order, and text around them makes no cell:
// "<DIAMETER>20" gives the one cell 101. Without a tag of letters the whole markup becomes a
// single text cell, as with "5 < 6". If the tags found are all unknown, as in "<FOO>", the result
// is empty.
std::vector<BasePMIG_ParsedText> CATPMIG_SplitMarkup(std::string_view markup)
{
    std::vector<BasePMIG_ParsedText> cells;
    bool unknownTag = false;
    for (std::size_t open = markup.find('<'); open != std::string_view::npos; open = markup.find('<', open + 1)) {
        const std::size_t close = markup.find('>', open);
        // With no closing bracket after this one, a later opening bracket cannot have one either.
        if (close == std::string_view::npos)
            break;
        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        // The empty case needs its own test, as all_of holds for an empty range. The cast is
        // needed because isalpha is undefined for negative characters. A rejected bracket is
        // passed by one character, so in "<<DIAMETER>" the second bracket still leads to the tag.
        if (tag.empty() ||
            !std::ranges::all_of(tag, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        if (const int code = CATPMIG_FindSymbolTag(tag))
            cells.push_back({{}, code, true});
        else
            unknownTag = true;
    }
    if (cells.empty() && !unknownTag && !markup.empty())
        cells.push_back({std::string(markup), 0, false});
    return cells;
}

// Each run with a symbol or text gives one cell, and a symbol wins over text in the same run.
// Unlike the splitting of markup, an unknown symbol keeps its cell, with code 0, so the later
// cells do not move up.
std::vector<BasePMIG_ParsedText> CATPMIG_TagsToSymbolCodes(const CATPMISchema_TextRuns& runs)
{
    std::vector<BasePMIG_ParsedText> cells;
    for (const CATPMISchema_TextRun& run : runs) {
        if (!run.mySymbol.empty())
            cells.push_back({{}, CATPMIG_FindSymbolTag(run.mySymbol), true});
        else if (!run.myText.empty())
            cells.push_back({run.myText, 0, false});
    }
    return cells;
}

} // namespace tovan::internal
