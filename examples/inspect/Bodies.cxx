/*
 * Makes the bodies under a stopwatch and a log counter, then measures each one and writes its
 * line, with the attributes of the body and its solids beneath. The making comes first, in a block
 * of its own, so that its seconds and failures take in nothing of the measuring. The figures are
 * summed into the answer; time, failures and colours go into the caller's totals.
 */
#include "Bodies.hxx"

#include "Stopwatch.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

namespace tovan::inspect {
namespace {

// The largest relative error of the integral over a face: an area of 200 may be off by about
// 0.002.
constexpr double Precision = 1e-5;

//! Counts the messages that the log receives in its lifetime, and passes them on.
class FailureCount
{
public:
    FailureCount()
        : myPrevious(Base_Logger::GlobalInstance().Redirect([this](auto level, const auto& text, const auto& location) {
              ++myCount;
              if (myPrevious)
                  myPrevious(level, text, location);
          }))
    {}

    // The installed sink holds this object's address, so a copy would count nothing, yet its
    // destructor would redirect the log a second time.
    FailureCount(const FailureCount&) = delete;
    FailureCount& operator=(const FailureCount&) = delete;
    // Nested counters must end in the reverse order of their making, since each puts back the sink
    // it found.
    ~FailureCount() { Base_Logger::GlobalInstance().Redirect(std::move(myPrevious)); }

    std::uint64_t Count() const { return myCount; }

private:
    std::uint64_t myCount = 0;
    Base_Logger::Sink myPrevious;
};

// Holds each sub-shape once, whatever its orientation, with indices from 1: a box gives 12 edges,
// though its 6 faces name 24. A shape that is itself of the type is in the map too.
TopTools_IndexedMapOfShape SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map;
}

BodyMeasures Measure(const TopoDS_Shape& body)
{
    BodyMeasures measures;
    const TopTools_IndexedMapOfShape solids = SubShapes(body, TopAbs_SOLID);
    const TopTools_IndexedMapOfShape faces = SubShapes(body, TopAbs_FACE);
    measures.mySolids = static_cast<std::uint64_t>(solids.Extent());
    measures.myFaces = static_cast<std::uint64_t>(faces.Extent());
    // Counts the body, not its defects: three bad faces still give 1.
    measures.myInvalid = BRepCheck_Analyzer(body).IsValid() ? 0 : 1;
    const TopTools_IndexedMapOfShape edges = SubShapes(body, TopAbs_EDGE);
    for (int index = 1; index <= edges.Extent(); ++index)
        measures.myTolerance = std::max(measures.myTolerance, BRep_Tool::Tolerance(TopoDS::Edge(edges(index))));
    for (int index = 1; index <= solids.Extent(); ++index) {
        // Made anew for each solid, because VolumeProperties adds to what the object holds: reused
        // for volumes 2 and 3, it would bring the sum to 2 + 5 = 7.
        GProp_GProps properties;
        BRepGProp::VolumeProperties(solids(index), properties, Precision);
        measures.myVolume += properties.Mass();
    }
    for (int index = 1; index <= faces.Extent(); ++index) {
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(faces(index), properties, Precision);
        measures.myArea += properties.Mass();
    }
    return measures;
}

//! The name, appearance and properties of a body or of a lump in it.
void ShowAttributes(const ModelData_SubshapeAttributes& attributes, const Outline& outline)
{
    if (!attributes.myName.IsEmpty())
        outline.Line("name ", Quoted(attributes.myName));
    ShowAppearance(attributes.myAppearance, outline);
    ShowProperties(attributes.myTable.get(), outline);
}

const ModelData_SubshapeAttributes* FindAttributes(const ModelData_BRepRepresentation& representation,
                                                   const TopoDS_Shape& shape)
{
    const auto found = representation.SubshapeAttributes().find(shape);
    return found == representation.SubshapeAttributes().end() ? nullptr : &found->second;
}

void ShowBodyAttributes(const ModelData_BRepRepresentation& representation, const TopoDS_Shape& body,
                        const Outline& outline)
{
    if (const ModelData_SubshapeAttributes* attributes = FindAttributes(representation, body))
        ShowAttributes(*attributes, outline);
    const TopTools_IndexedMapOfShape solids = SubShapes(body, TopAbs_SOLID);
    for (int index = 1; index <= solids.Extent(); ++index) {
        // The heading is written only for a solid with attributes, but the index counts all
        // solids, so the first heading may read "solid 2".
        if (const ModelData_SubshapeAttributes* attributes = FindAttributes(representation, solids(index)))
            ShowAttributes(*attributes, outline.Line("solid ", index));
    }
}

} // namespace

BodyMeasures ShowBodies(ModelData_BRepRepresentation& representation, const Outline& outline, Totals& totals)
{
    const std::vector<TopoDS_Shape>* bodies = nullptr;
    {
        const FailureCount failures;
        const Stopwatch stopwatch;
        bodies = &representation.Bodies();
        totals.myBRepSeconds += stopwatch.Seconds();
        totals.myFailures += failures.Count();
    }

    BodyMeasures all;
    for (const TopoDS_Shape& body : *bodies) {
        const BodyMeasures measures = Measure(body);
        all.Add(measures, ModelData_Transformation());
        const Outline inside = outline.Line("body: ", measures.mySolids, " solids, ", measures.myFaces, " faces",
                                            measures.myInvalid ? ", invalid" : "");
        ShowBodyAttributes(representation, body, inside);
    }
    // Goes through every entry, so the colours include those of sub-shapes that got no line above.
    for (const auto& [shape, attributes] : representation.SubshapeAttributes()) {
        if (attributes.myAppearance)
            totals.myBRepColors.insert(attributes.myAppearance->myColor);
    }
    return all;
}

} // namespace tovan::inspect
