#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/topology/CATG_FacePCurves.hxx"
#include "geometry/topology/CATG_LoopSplitting.hxx"
#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <BRep_Builder.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace tovan::internal {
namespace {

constexpr std::string_view LoopFailure = "Failed to convert loop";
constexpr std::string_view FaceFailure = "Failed to convert face";
constexpr std::string_view EdgeFailure = "Failed to convert edge";
constexpr std::string_view SegmentFailure = "Failed to segment surface of face";

//! How near a side of a face's box must come to a knot or to the side of the surface to be taken as lying on it.
constexpr double SideTolerance = 1e-7;

//! The tolerance of a face, whose edges and vertices carry that of the part.
constexpr double FaceTolerance = 1e-7;

// Segmenting: a face on a large B-spline carries the part of it that its loops cover.

//! The B-spline entity whose parameters the face's loop boxes are in; null when the surface is none. A procedural
//! offset leads down before a second link, for the surface that it makes has the geometry of the one below it.
const CATSchema_NURBSSurface* SplineUnderOffsets(const CATSchema_Surface* surface)
{
    const CATSchema_Surface* basis = CATGGeom_BasisOfOffsets(
        surface, {.myIsByStoredPlace = false, .myProcedural = CATGGeom_OffsetWalk::Procedural::First});
    return basis ? basis->As<CATSchema_NURBSSurface>() : nullptr;
}

//! The box of the loops' own boxes and of their pcurves over their stored ranges, for loop boxes are not always
//! large enough; nothing when a loop has no box.
std::optional<Bnd_Box2d> FaceBox(const std::vector<const CATSchema_Loop*>& loops, const CATSchema_NURBSSurface& spline,
                                 const BaseGGeom_MDSurface& surface, Base_GDriverContext& context)
{
    Bnd_Box2d box;
    for (const CATSchema_Loop* loop : loops) {
        if (!loop->myUVBox)
            return std::nullopt;
        box.Add(CATGGeom_MapSurfaceParameters(loop->myUVBox->myLowCorner, &spline));
        box.Add(CATGGeom_MapSurfaceParameters(loop->myUVBox->myHighCorner, &spline));
        for (const CATSchema_PCurve* pcurve : loop->CollectLinked<CATSchema_PCurve>()) {
            const auto object = CATG_PasteChild<BaseGGeom_MDPCurve>(context, pcurve);
            if (!object)
                return std::nullopt;
            const ModelData_Curve2d trimmed = surface.myTransformer.TransformPCurve(
                CATGGeom_ReparametrizeCurve2d(*pcurve, object->myCurve2d, CATSchema_NoValue, CATSchema_NoValue));
            if (Precision::IsInfinite(trimmed.UMin()) || Precision::IsInfinite(trimmed.UMax()))
                return std::nullopt;
            BndLib_Add2dCurve::AddOptimal(trimmed.Geometry(), trimmed.UMin(), trimmed.UMax(), 0.0, box);
        }
    }
    if (box.IsVoid())
        return std::nullopt;
    return box;
}

double SnapToKnot(double side, const TColStd_Array1OfReal& knots)
{
    for (const double knot : knots) {
        if (std::abs(knot - side) < SideTolerance)
            return knot;
    }
    return side;
}

//! A copy of \a spline cut to the box; null when the box is the whole of it or sticks out of it.
Handle(Geom_BSplineSurface) Segmented(const Geom_BSplineSurface& spline, const Bnd_Box2d& box)
{
    double uFirst = 0;
    double uLast = 0;
    double vFirst = 0;
    double vLast = 0;
    spline.Bounds(uFirst, uLast, vFirst, vLast);
    double uMin = 0;
    double vMin = 0;
    double uMax = 0;
    double vMax = 0;
    box.Get(uMin, vMin, uMax, vMax);

    constexpr double T = SideTolerance;
    if (std::abs(uFirst - uMin) <= T && std::abs(vFirst - vMin) <= T && std::abs(uLast - uMax) <= T &&
        std::abs(vLast - vMax) <= T)
        return nullptr;
    if (uFirst > uMin + T || vFirst > vMin + T || uMax - T > uLast || vMax - T > vLast)
        return nullptr;

    uMin = SnapToKnot(uMin, spline.UKnots());
    uMax = SnapToKnot(uMax, spline.UKnots());
    vMin = SnapToKnot(vMin, spline.VKnots());
    vMax = SnapToKnot(vMax, spline.VKnots());
    auto copy = Handle(Geom_BSplineSurface)::DownCast(spline.Copy());
    copy->CheckAndSegment(uMin, uMax, vMin, vMax, Precision::PConfusion(), Precision::PConfusion());
    return copy;
}

Handle(Geom_Surface) SegmentFaceSurface(const CATSchema_Face& face, const CATSchema_Surface* entity,
                                        const Handle(Geom_Surface)& surface, const BaseGGeom_MDSurface& object,
                                        Base_GDriverContext& context)
{
    const CATSchema_NURBSSurface* splineEntity = SplineUnderOffsets(entity);
    const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface);
    const auto spline = Handle(Geom_BSplineSurface)::DownCast(offset ? offset->BasisSurface() : surface);
    if (!splineEntity || !spline)
        return surface;
    const std::optional<Bnd_Box2d> box = FaceBox(face.CollectLinked<CATSchema_Loop>(), *splineEntity, object, context);
    if (!box)
        return surface;

    Handle(Geom_BSplineSurface) segmented;
    try {
        segmented = Segmented(*spline, *box);
    } catch (const Standard_Failure&) {
        CATG_AddFailMessage(context, &face, SegmentFailure);
        return surface;
    }
    if (!segmented)
        return surface;
    if (offset)
        return new Geom_OffsetSurface(segmented, offset->Offset());
    return segmented;
}

bool AddFaceLoops(const std::vector<const CATSchema_Loop*>& loops, TopoDS_Face& face, bool isReversed,
                  Base_GDriverContext& context)
{
    bool hasWire = false;
    for (const CATSchema_Loop* loop : loops) {
        const CATG_Shape wire = CATG_PasteChild<TopoDS_HShape>(context, loop, LoopFailure);
        if (!wire)
            continue;
        BRep_Builder().Add(face, isReversed ? wire->Shape().Reversed() : wire->Shape());
        hasWire = true;
    }
    return hasWire;
}

//! Whether each edge ends where the next starts, the last one too.
bool IsChain(const std::vector<TopoDS_Edge>& edges)
{
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const TopoDS_Vertex end = TopExp::LastVertex(edges[index], true);
        const TopoDS_Vertex start = TopExp::FirstVertex(edges[(index + 1) % edges.size()], true);
        if (end.IsNull() || !end.IsSame(start))
            return false;
    }
    return true;
}

} // namespace

CATG_Shape CATG_ConvertFace(const CATSchema_Face& face, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Face shape;
    builder.MakeFace(shape);
    if (face.mySense == CATSchema_Sense::Negative)
        shape.Reverse();

    const auto* surfaceEntity = face.FindFirstLinked<CATSchema_Surface>();
    const auto object = CATG_PasteChild<BaseGGeom_MDSurface>(context, surfaceEntity);
    if (!object) {
        CATG_AddFailMessage(context, surfaceEntity, "Failed to convert surface");
        return nullptr;
    }

    // An edge tells its pcurves apart by their surfaces, so each face needs a surface of its own.
    const Handle(Geom_Surface)& shared = object->mySurface.Geometry();
    Handle(Geom_Surface) surface = ++object->myUseCount > 1 ? Algo_Face::CopySurface(shared) : shared;
    surface = SegmentFaceSurface(face, surfaceEntity, surface, *object, context);
    builder.UpdateFace(shape, surface, TopLoc_Location(), FaceTolerance);

    const auto loops = face.CollectLinked<CATSchema_Loop>();
    if (!AddFaceLoops(loops, shape, object->myTransformer.myReversed, context) ||
        !CATG_AddFacePCurves(loops, surface, *object, context)) {
        CATG_AddFailMessage(context, &face, FaceFailure);
        return nullptr;
    }
    CATG_SplitTouchingLoops(shape);
    return new TopoDS_HShape(shape);
}

CATG_Shape CATG_ConvertLoop(const CATSchema_Loop& loop, Base_GDriverContext& context)
{
    std::vector<TopoDS_Edge> edges;
    const auto linkedEdges = loop.CollectLinked<CATSchema_Edge>();
    for (std::size_t index = 0; index < linkedEdges.size(); ++index) {
        if (index >= loop.myEdgeSenses.size()) {
            CATG_AddFailMessage(context, linkedEdges[index], EdgeFailure);
            continue;
        }
        const bool isReversed = loop.myEdgeSenses[index] == CATSchema_Sense::Negative;
        const CATG_Shape shape = CATG_PasteChild<TopoDS_HShape>(context, linkedEdges[index], EdgeFailure);
        if (shape)
            edges.push_back(TopoDS::Edge(isReversed ? shape->Shape().Reversed() : shape->Shape()));
    }
    if (edges.empty()) {
        CATG_AddFailMessage(context, &loop, LoopFailure);
        return nullptr;
    }

    // Some loops list their edges against the chain that their senses make.
    if (!IsChain(edges)) {
        std::ranges::reverse(edges);
        if (!IsChain(edges))
            std::ranges::reverse(edges);
    }

    const BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const TopoDS_Edge& edge : edges)
        builder.Add(wire, edge);
    return new TopoDS_HShape(wire);
}

} // namespace tovan::internal
