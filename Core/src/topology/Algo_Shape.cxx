#include "topology/Algo_OutwardRay.hxx"
#include "topology/Algo_PlanarFaces.hxx"
#include "topology/Algo_QuickCheck.hxx"
#include "topology/Algo_Repair.hxx"
#include "topology/Algo_TorusRanges.hxx"

#include <tovan/base/Base_Logger.hxx>
#include <tovan/topology/Algo_Shape.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeReal.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <optional>
#include <vector>

namespace tovan::Algo_Shape {
namespace {

//! A gap in (u, v) closes with an edge of its own only if at a regular point of the surface it would be this many
//! times the vertex's tolerance, or this share of the size of its wire, while its image stays within that tolerance.
//! The share closes the gaps of a tiny face at a pole, which are all small in space.
constexpr double PoleGapFactor = 10;
constexpr double PoleGapShare = 0.1;

struct EdgeEnds
{
    gp_Pnt2d myStart;
    gp_Pnt2d myEnd;
};

//! The ends of the edge's pcurve on the face, in the direction in which the edge runs.
std::optional<EdgeEnds> EndsOnFace(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (!pcurve)
        return std::nullopt;
    const gp_Pnt2d atFirst = pcurve->Value(first);
    const gp_Pnt2d atLast = pcurve->Value(last);
    if (edge.Orientation() == TopAbs_REVERSED)
        return EdgeEnds{atLast, atFirst};
    return EdgeEnds{atFirst, atLast};
}

//! Whether the image of the line between two points in (u, v) stays at \a point.
bool StaysAt(const Geom_Surface& surface, const gp_Pnt2d& from, const gp_Pnt2d& to, const gp_Pnt& point,
             double tolerance)
{
    constexpr int Samples = 4;
    for (int index = 0; index <= Samples; ++index) {
        const gp_XY uv = from.XY() + (to.XY() - from.XY()) * (static_cast<double>(index) / Samples);
        if (surface.Value(uv.X(), uv.Y()).Distance(point) > tolerance)
            return false;
    }
    return true;
}

//! The length of the line between two points in (u, v) at the surface's greater speed at its middle, which is that
//! of a regular point when the line is a pole.
double LengthAtRegularSpeed(const Geom_Surface& surface, const gp_Pnt2d& from, const gp_Pnt2d& to)
{
    gp_Pnt middle;
    gp_Vec alongU;
    gp_Vec alongV;
    const gp_XY uv = (from.XY() + to.XY()) / 2;
    surface.D1(uv.X(), uv.Y(), middle, alongU, alongV);
    return from.Distance(to) * std::max(alongU.Magnitude(), alongV.Magnitude());
}

//! The diagonal of the box of the points at the ends of the edges' pcurves.
double SizeOf(const std::vector<std::optional<EdgeEnds>>& ends, const Geom_Surface& surface)
{
    Bnd_Box box;
    for (const std::optional<EdgeEnds>& edgeEnds : ends) {
        if (!edgeEnds)
            continue;
        for (const gp_Pnt2d& uv : {edgeEnds->myStart, edgeEnds->myEnd})
            box.Add(surface.Value(uv.X(), uv.Y()));
    }
    return box.IsVoid() ? 0 : std::sqrt(box.SquareExtent());
}

TopoDS_Edge MakeDegenerateEdge(const TopoDS_Face& face, const gp_Pnt2d& from, const gp_Pnt2d& to,
                               const TopoDS_Vertex& vertex)
{
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, new Geom2d_Line(from, gp_Dir2d(to.XY() - from.XY())), face, BRep_Tool::Tolerance(vertex));
    builder.Range(edge, face, 0, from.Distance(to));
    builder.Degenerated(edge, true);
    builder.Add(edge, vertex.Oriented(TopAbs_FORWARD));
    builder.Add(edge, vertex.Oriented(TopAbs_REVERSED));
    return edge;
}

//! Gives the wire an edge wherever two of its edges meet at a vertex but their pcurves end apart at a pole, between
//! the two, so that the edges stay in the order in which they follow one another, or against it when the wire is
//! reversed.
void AddDegenerateEdges(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator iterator(wire); iterator.More(); iterator.Next())
        edges.push_back(TopoDS::Edge(iterator.Value()));
    // A wire that is reversed in its face keeps its edges in their order, each of them reversed.
    if (wire.Orientation() == TopAbs_REVERSED)
        std::ranges::reverse(edges);
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    std::vector<std::optional<EdgeEnds>> ends;
    ends.reserve(edges.size());
    for (const TopoDS_Edge& edge : edges)
        ends.push_back(EndsOnFace(edge, face));
    std::optional<double> size;
    std::vector<TopoDS_Edge> ordered;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const std::size_t nextIndex = (index + 1) % edges.size();
        ordered.push_back(edges[index]);
        const TopoDS_Vertex vertex = TopExp::LastVertex(edges[index], true);
        if (vertex.IsNull() || !vertex.IsSame(TopExp::FirstVertex(edges[nextIndex], true)) || !ends[index] ||
            !ends[nextIndex])
            continue;
        const gp_Pnt2d& from = ends[index]->myEnd;
        const gp_Pnt2d& to = ends[nextIndex]->myStart;
        const double tolerance = BRep_Tool::Tolerance(vertex);
        if (from.Distance(to) <= Precision::PConfusion() ||
            !StaysAt(*surface, from, to, BRep_Tool::Pnt(vertex), tolerance))
            continue;
        const double length = LengthAtRegularSpeed(*surface, from, to);
        if (!size)
            size = SizeOf(ends, *surface);
        if (length <= PoleGapFactor * tolerance && length <= PoleGapShare * *size)
            continue;
        ordered.push_back(MakeDegenerateEdge(face, from, to, vertex));
    }
    if (ordered.size() == edges.size())
        return;
    if (wire.Orientation() == TopAbs_REVERSED)
        std::ranges::reverse(ordered);
    // The builder turns what it adds to or removes from the reversed wire, as the face sees it.
    TopoDS_Wire open = wire;
    open.Free(true);
    const BRep_Builder builder;
    for (const TopoDS_Edge& edge : edges)
        builder.Remove(open, edge);
    for (const TopoDS_Edge& edge : ordered)
        builder.Add(open, edge);
    open.Free(false);
}

void AddDegenerateEdges(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current().Oriented(TopAbs_FORWARD));
        for (TopoDS_Iterator wires(face); wires.More(); wires.Next()) {
            if (wires.Value().ShapeType() == TopAbs_WIRE)
                AddDegenerateEdges(TopoDS::Wire(wires.Value()), face);
        }
    }
}

//! The classifier samples each curved face into a polyhedron before it starts, which takes far more memory than the
//! face itself; past this many curved faces the volume, which needs none, decides.
constexpr int MostCurvedFacesToClassify = 64;

bool HasFewCurvedFaces(const TopoDS_Shape& solid)
{
    int curved = 0;
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More() && curved <= MostCurvedFacesToClassify; faces.Next()) {
        if (BRepAdaptor_Surface(TopoDS::Face(faces.Current()), false).GetType() != GeomAbs_Plane)
            ++curved;
    }
    return curved <= MostCurvedFacesToClassify;
}

//! Whether no face bounds the solid twice. Crossings of such a face do not alternate between inside and outside,
//! and the classifier keeps one intersector for each face, and loses the first of a face that comes again.
bool HasEachFaceOnce(const TopoDS_Shape& solid)
{
    TopTools_IndexedMapOfShape distinct;
    int count = 0;
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next(), ++count)
        distinct.Add(faces.Current());
    return distinct.Extent() == count;
}

//! Whether the solid is inside out. The crossings of one ray from a face decide most solids. Where they cannot
//! tell, a point far away classifies as outside a sound solid, and as inside one turned inside out; where that finds
//! neither, fails, would cost much memory or cannot be trusted, the sign of the volume decides, which takes several
//! times as long.
bool IsInsideOut(const TopoDS_Shape& solid)
{
    if (HasEachFaceOnce(solid)) {
        if (const std::optional<bool> isInsideOut = RayFindsInsideOut(solid))
            return *isInsideOut;
        if (HasFewCurvedFaces(solid)) {
            try {
                BRepClass3d_SolidClassifier classifier(solid);
                classifier.PerformInfinitePoint(Precision::Confusion());
                if (classifier.State() == TopAbs_OUT || classifier.State() == TopAbs_IN)
                    return classifier.State() == TopAbs_IN;
            } catch (const Standard_Failure&) {
                // The volume decides.
            }
        }
    }
    GProp_GProps properties;
    BRepGProp::VolumeProperties(solid, properties);
    return properties.Mass() < 0;
}

//! The solid with its shells turned round if it is inside out.
TopoDS_Shape Outward(const TopoDS_Shape& solid)
{
    if (!IsInsideOut(solid))
        return solid;
    const BRep_Builder builder;
    TopoDS_Solid turned;
    builder.MakeSolid(turned);
    for (TopoDS_Iterator shells(solid); shells.More(); shells.Next())
        builder.Add(turned, shells.Value().Reversed());
    return turned;
}

TopoDS_Shape WithOutwardSolids(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() == TopAbs_SOLID)
        return Outward(shape);
    if (shape.ShapeType() != TopAbs_COMPOUND)
        return shape;
    const BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (TopoDS_Iterator children(shape); children.More(); children.Next())
        builder.Add(compound, WithOutwardSolids(children.Value()));
    return compound;
}

//! Gives the edges one parameter for all their curves, and tolerances of edges and vertices that cover what they
//! bound, and answers the edges that this certified: those that come without the flag and leave with it, each with the
//! tolerance set to cover the gaps between its curves.
TopTools_DataMapOfShapeReal SameParameter(const TopoDS_Shape& shape, double tolerance)
{
    TopTools_IndexedMapOfShape unflagged;
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
        if (!BRep_Tool::SameParameter(TopoDS::Edge(edges.Current())))
            unflagged.Add(edges.Current());
    }
    BRepLib::SameParameter(shape, tolerance);
    TopTools_DataMapOfShapeReal certified;
    for (int index = 1; index <= unflagged.Extent(); ++index) {
        const TopoDS_Edge& edge = TopoDS::Edge(unflagged(index));
        if (BRep_Tool::SameParameter(edge))
            certified.Bind(edge, BRep_Tool::Tolerance(edge));
    }
    return certified;
}

TopoDS_Shape Mended(const TopoDS_Shape& shape, double tolerance, Handle(ShapeBuild_ReShape)* history)
{
    AddDegenerateEdges(shape);
    BRepLib::BuildCurves3d(shape, tolerance);
    const TopTools_DataMapOfShapeReal certified = SameParameter(shape, tolerance);
    const TopoDS_Shape outward = WithOutwardSolids(shape);
    if (!MayBeInvalid(outward, certified))
        return outward;
    Analysis analysis = Analyse(outward);
    if (analysis.myIsValid)
        return outward;
    if (ProjectEdgesOnRejectedPlanes(outward, analysis.myRejectedFaces, tolerance)) {
        analysis = Analyse(outward);
        if (analysis.myIsValid)
            return outward;
    }
    return Repaired(outward, analysis.myRejectedFaces, tolerance, history);
}

} // namespace

TopoDS_Shape FixShape(const TopoDS_Shape& shape, double tolerance, Handle(ShapeBuild_ReShape)* history)
{
    try {
        const TopoDS_Shape mended = Mended(shape, tolerance, history);
        StartTorusFacesInFirstTurn(mended);
        return mended;
    } catch (const Standard_Failure& failure) {
        Base_LogError(std::string("A body could not be mended: ") + failure.GetMessageString());
        if (history)
            history->Nullify();
        return shape;
    }
}

} // namespace tovan::Algo_Shape
