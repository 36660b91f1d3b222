/*
 * Walks the model from its roots, writes it as an indented tree and ends with the line of totals.
 * Figures that depend on placement travel upwards as return values, each level adding its
 * children's through their transformations. Colours and missing files are instead put into the
 * shared Totals during the walk, as sets, so repeats count once. Results are kept for each
 * element, which lets a repeated one be counted again without being converted or written out
 * again.
 */
#include "Report.hxx"

#include "Annotations.hxx"
#include "Bodies.hxx"
#include "Fit.hxx"
#include "Meshes.hxx"
#include "Outline.hxx"
#include "Totals.hxx"

namespace tovan::inspect {
namespace {

// Digits in all, not decimals: 1234.56789123 prints as 1234.567891.
constexpr int SignificantDigits = 10;

// Whatever is not a part is called an assembly. The trailing space parts the word from the name,
// since Line puts nothing between its items.
std::string_view KindOf(const ModelData_SceneGraphElement& element)
{
    return dynamic_cast<const ModelData_Part*>(&element) ? "part " : "assembly ";
}

//! Shows and measures each part and assembly once, however often it is placed.
class ModelWalk
{
public:
    ModelWalk(const Base_UnresolvedComponents& unresolved, Totals& totals) : myUnresolved(unresolved), myTotals(totals)
    {}

    // Answers the element's figures in its own coordinates; the caller applies the placement.
    const Measures& Show(const ModelData_SceneGraphElement& element, const Outline& outline)
    {
        // A repeated element gets one line without its contents, but its figures are still
        // returned, so a part of volume 5 placed twice at scale 1 adds 10.
        if (const auto shown = myShown.find(&element); shown != myShown.end()) {
            outline.Line(KindOf(element), Quoted(element.Name()), " (as above)");
            return shown->second;
        }
        const Outline inside = ShowHeading(KindOf(element), element, outline);
        Measures measures;
        if (const auto* part = dynamic_cast<const ModelData_Part*>(&element))
            measures = ShowPart(*part, inside);
        else if (const auto* assembly = dynamic_cast<const ModelData_Assembly*>(&element))
            measures = ShowAssembly(*assembly, inside);
        // Stored after the whole subtree is done. The reference stays good while later elements
        // are added, because an unordered_map does not move its elements when it grows.
        return myShown[&element] = measures;
    }

private:
    // Writes the element's line, with its colour and properties one level below, and answers that
    // level for the contents to follow.
    static Outline ShowHeading(std::string_view kind, const ModelData_SceneGraphElement& element,
                               const Outline& outline)
    {
        const Outline inside = outline.Line(kind, Quoted(element.Name()));
        ShowAppearance(element.Appearance(), inside);
        ShowProperties(element.Properties(), inside);
        return inside;
    }

    // An instance without a reference still gets its heading and its missing files, but adds no
    // figures.
    Measures ShowAssembly(const ModelData_Assembly& assembly, const Outline& outline)
    {
        Measures measures;
        for (const auto& instance : assembly.Instances()) {
            const Outline inside = ShowHeading("instance ", *instance, outline);
            ShowMissingFiles(instance, inside);
            if (instance->Reference())
                measures.Add(Show(*instance->Reference(), inside), instance->Transformation());
        }
        return measures;
    }

    // Each instance that lacks a file names it in the tree, while the set in the totals holds the
    // name once.
    void ShowMissingFiles(const Base_Handle& instance, const Outline& outline)
    {
        const auto files = myUnresolved.find(instance);
        if (files == myUnresolved.end())
            return;
        for (const Base_UTF16String& file : files->second) {
            outline.Line("missing ", Quoted(file));
            myTotals.myMissingFiles.insert(file);
        }
    }

    // Needs the content of both representations to be loaded, which ShowPart sees to by showing
    // bodies and meshes first. Without bodies both figures stay 0; without meshes only the
    // unmeshed faces are counted.
    static FitMeasures MeasureFit(const ModelData_Part& part)
    {
        FitMeasures measures;
        ModelData_BRepRepresentation* bodies = part.BRepRepresentation();
        if (!bodies)
            return measures;
        if (ModelData_PolyRepresentation* meshes = part.PolyRepresentation())
            measures.myMeshOff = FarthestMeshVertex(*bodies, *meshes);
        measures.myUnmeshed = CountUnmeshedFaces(*bodies);
        return measures;
    }

    Measures ShowPart(const ModelData_Part& part, const Outline& outline)
    {
        Measures measures;
        if (ModelData_BRepRepresentation* bodies = part.BRepRepresentation())
            measures.myBodies = ShowBodies(*bodies, outline, myTotals);
        if (ModelData_PolyRepresentation* meshes = part.PolyRepresentation())
            measures.myMeshes = ShowMeshes(*meshes, outline, myTotals);
        // The condition is the whole "or": 1 when the part has either representation or both, and
        // 0 for a part with neither.
        measures.myPlacedParts = part.BRepRepresentation() || part.PolyRepresentation() ? 1 : 0;
        // Must stay below ShowBodies and ShowMeshes, as the fit works on content that they have
        // asked for.
        measures.myFit = MeasureFit(part);
        if (ModelData_PMITable* annotations = part.PMI())
            measures.myAnnotations = ShowAnnotations(*annotations, outline);
        return measures;
    }

    const Base_UnresolvedComponents& myUnresolved;
    Totals& myTotals;
    // Keyed by address, so the model has to outlive the walk.
    std::unordered_map<const ModelData_SceneGraphElement*, Measures> myShown;
};

} // namespace

void PrintReport(const ModelData_Model& model, const Base_UnresolvedComponents& unresolved, double readSeconds,
                 std::ostream& out)
{
    // The stream keeps this precision after the report is written.
    out.precision(SignificantDigits);
    Totals totals;
    totals.myReadSeconds = readSeconds;
    // One walk serves all roots, so an element that appears under two of them is written out in
    // full only under the first.
    ModelWalk walk(unresolved, totals);
    for (const ModelData_ElementHandle& root : model.Roots())
        totals.myMeasures.Add(walk.Show(*root, Outline(out)), ModelData_Transformation());
    out << totals << '\n';
}

} // namespace tovan::inspect
