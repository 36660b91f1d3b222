/*
 * Carries names, folder paths, colours and line styles from the entities of a body over to the
 * shapes made from it. Names and folder paths go to the body as a whole or, when it has several
 * lumps, to each lump. Colours go to the whole body if its attribute sets all draw alike, and
 * otherwise to single faces, edges or points. Except for names, everything passes through a
 * modifier on which the source entity must be set before an attribute is.
 */
#include "modelgen/CATModelG_SubshapeAttributes.hxx"

#include "CATBase/CATBase_EntityVisitor.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <array>

namespace tovan::internal {
namespace {

//! Line widths in millimetres, by their code; any other code is 1 mm.
constexpr std::array<float, 9> LineWidths = {1.0f, 0.13f, 0.35f, 0.7f, 1.0f, 1.4f, 2.0f, 2.3f, 2.6f};

//! Line patterns by their code; any other code is a solid line.
constexpr std::array<ModelData_LinePattern, 8> LinePatterns = {
    ModelData_LinePattern::Solid,  ModelData_LinePattern::Solid,      ModelData_LinePattern::Dashed,
    ModelData_LinePattern::Dashed, ModelData_LinePattern::DashDotted, ModelData_LinePattern::DashDotDotted,
    ModelData_LinePattern::Dotted, ModelData_LinePattern::Dashed};

//! The flags below this bit do not tell one line style from another.
constexpr int LineStyleShift = CATCGRSchema_GraphicAttributeSet::LineWidthShift;

//! Collects the faces of a body and, as the body's first entity says, its edges or its points, but nothing below them.
class ShapeAccumulator final : public CATBase_VoidEntityVisitor<true>
{
public:
    // With both flags false only faces are collected, which is the case for a body whose first
    // entity is neither a wire nor a point.
    ShapeAccumulator(bool collectsEdges, bool collectsPoints)
        : myCollectsEdges(collectsEdges), myCollectsPoints(collectsPoints)
    {}

    using CATBase_VoidEntityVisitor<true>::Visit;

    bool Visit(const CATSchema_Face& face) override { return Collect(face, true); }
    bool Visit(const CATSchema_Edge& edge) override { return Collect(edge, myCollectsEdges); }
    bool Visit(const CATSchema_VertexInVolume& point) override { return Collect(point, myCollectsPoints); }

    std::vector<const CATSchema_Entity*> myCollected;

private:
    bool Collect(const CATSchema_Entity& entity, bool wanted)
    {
        if (wanted)
            myCollected.push_back(&entity);
        // Returning false keeps the visitor from going below the entity, whether or not it was
        // collected. Thus the edges that bound a face are not reached through it.
        return false;
    }

    bool myCollectsEdges;
    bool myCollectsPoints;
};

// Expects at least one set, since the first is the measure for the others. Line style counts only
// for a wire body: two sets of one colour but different line widths are alike on faces and differ
// on wires.
bool DrawsAlike(CATModelG_ColorsFinder::AttributeList sets, bool wireBody)
{
    const CATCGRSchema_GraphicAttributeSet& first = sets.front();
    return std::ranges::all_of(sets, [&](const CATCGRSchema_GraphicAttributeSet& set) {
        const auto& [red, green, blue, alpha] = set.myColor;
        const auto& [firstRed, firstGreen, firstBlue, firstAlpha] = first.myColor;
        const bool sameColor = red == firstRed && green == firstGreen && blue == firstBlue && alpha == firstAlpha;
        // The shift drops the lower flags from both sides, so sets that differ only in those still
        // count as alike.
        return sameColor && (!wireBody || set.myFlags >> LineStyleShift == first.myFlags >> LineStyleShift);
    });
}

void AddFolderPath(const CATSchema_Entity& entity, const CATModelG_FolderPathMap& folderPaths,
                   ModelG_SubshapeModifier& modifier)
{
    // Nothing is added when the modifier does not accept the entity as its source.
    if (!modifier.SetSource(entity))
        return;
    const auto path = folderPaths.find(entity.myID);
    auto table = Base_MakeHandle<ModelData_PropertyTable>();
    // An entity without an entry in the map still gets the property, with an empty path.
    table->Add(ModelData_PropertyTable::GeometryFolderPathPropertyName(),
               Base_UTF16String(path == folderPaths.end() ? std::string() : path->second));
    modifier.SetPropertyTable(table);
}

// Works on the source last set on the modifier, so callers set it first. A set without a valid
// colour leaves that source unchanged.
void Apply(const CATCGRSchema_GraphicAttributeSet& set, bool wireBody, ModelG_SubshapeModifier& modifier,
           ModelData_AppearanceRepository& appearances)
{
    if (const auto appearance = CATModelG_GraphicAppearance(set, wireBody))
        modifier.SetAppearance(*appearance, appearances);
}

} // namespace

void CATModelG_NameBRepSubshapes(const CATSchema_Body& body, const TopoDS_Shape& bodyShape,
                                 const CATModelG_BodyNameMap& names, ModelData_BRepRepresentation& target)
{
    // An entity with no name, or an empty one, leaves the attributes of its shape untouched.
    const auto name = [&](const CATSchema_Entity& entity, const TopoDS_Shape& shape) {
        if (const auto found = names.find(entity.myID); found != names.end() && !found->second.empty())
            target.Attributes(shape).myName = found->second;
    };
    if (!CATSchema_HasSeveralLumps(body)) {
        name(body, bodyShape);
        return;
    }
    std::size_t index = 0;
    // Lumps and sub-shapes are matched by position, so the sub-shapes of the body's shape have to
    // be in the order of its references. The loop ends with the shorter of the two.
    for (TopoDS_Iterator lumps(bodyShape); lumps.More() && index < body.myReferences.size(); lumps.Next(), ++index)
        name(*body.myReferences[index], lumps.Value());
}

void CATModelG_AddFolderPaths(const CATSchema_Body& body, const CATModelG_FolderPathMap& folderPaths,
                              ModelG_SubshapeModifier& modifier)
{
    if (!CATSchema_HasSeveralLumps(body)) {
        AddFolderPath(body, folderPaths, modifier);
        return;
    }
    for (const CATSchema_Entity* lump : body.myReferences)
        AddFolderPath(*lump, folderPaths, modifier);
}

std::optional<ModelData_Appearance> CATModelG_GraphicAppearance(const CATCGRSchema_GraphicAttributeSet& set,
                                                                bool wireBody)
{
    // Without a valid colour there is no appearance at all, so the line width and pattern of such
    // a set are dropped too.
    const std::optional<CATCGRSchema_RGBAColor> color = set.ValidColor();
    if (!color)
        return std::nullopt;
    ModelData_Appearance appearance{{color->myRed, color->myGreen, color->myBlue, color->myAlpha}};
    if (wireBody) {
        const std::uint32_t width = set.LineWidthCode();
        const std::uint32_t pattern = set.LinePatternCode();
        // The codes index the tables and are unsigned, so one upper bound is enough. Width code 3
        // gives 0.7 mm and pattern code 4 dash-dotted; width code 12 lies past the table and gives
        // 1 mm.
        appearance.myLineProperties = ModelData_LineProperties{
            width < LineWidths.size() ? LineWidths[width] : 1.0f,
            pattern < LinePatterns.size() ? LinePatterns[pattern] : ModelData_LinePattern::Solid};
    }
    return appearance;
}

void CATModelG_ApplySubshapeColors(const CATSchema_Body& body, const CATModelG_ColorsFinder& colours,
                                   ModelG_SubshapeModifier& modifier, ModelData_AppearanceRepository& appearances)
{
    const CATModelG_ColorsFinder::AttributeList sets = colours.Find(body.myID);
    const CATSchema_Entity* first = body.Link(0);
    // The first entity decides for the whole body whether it is drawn as lines; a body without
    // entities counts as neither wire nor point.
    const bool wireBody = first && first->Is<CATSchema_Wire>();
    ShapeAccumulator accumulator(wireBody, first && first->Is<CATSchema_VertexInVolume>());
    body.Accept(accumulator);
    std::vector<const CATSchema_Entity*>& collected = accumulator.myCollected;
    // The sets carry no entity of their own here, so the order of the IDs does the matching. Faces
    // visited as 31, 12, 20 become 12, 20, 31 and take sets 0, 1 and 2. Without the sort, colours
    // would follow the order of the visit.
    std::ranges::stable_sort(collected, {}, &CATSchema_Entity::myID);
    if (sets.empty() || collected.empty())
        return;

    // One appearance on the body replaces equal ones on all its parts, and the number of sets need
    // not match the number of entities then.
    if (DrawsAlike(sets, wireBody)) {
        if (modifier.SetSource(body))
            Apply(sets.front(), wireBody, modifier, appearances);
        return;
    }
    // Pairs stop at the shorter list: with 6 faces and 4 sets, the last two faces get no
    // appearance of their own. An entity that the modifier does not accept is skipped without
    // shifting the pairs after it.
    for (std::size_t i = 0; i < std::min(collected.size(), sets.size()); ++i) {
        if (modifier.SetSource(*collected[i]))
            Apply(sets[i], wireBody, modifier, appearances);
    }
}

} // namespace tovan::internal
