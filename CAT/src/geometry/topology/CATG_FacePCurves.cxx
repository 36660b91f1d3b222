/*
 * Takes a face's loops one edge use at a time: converts the edge and its pcurve, computes and
 * mends the range, and puts the trimmed curve on the edge. The edge shapes are the shared state,
 * for the curves are written into them directly. Work stops at the first failure, and edges
 * handled before it keep what they were given.
 */
#include "geometry/topology/CATG_FacePCurves.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/topology/CATG_EdgeCurves.hxx"
#include "geometry/topology/CATG_PCurveEnds.hxx"
#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace tovan::internal {
namespace {

struct EdgeUse
{
    const CATSchema_Edge* myEdge;
    const CATSchema_PCurve* myPCurve;
};

std::vector<EdgeUse> CollectFaceEdgeUses(const std::vector<const CATSchema_Loop*>& loops)
{
    std::vector<EdgeUse> uses;
    for (const CATSchema_Loop* loop : loops) {
        const auto edges = loop->CollectLinked<CATSchema_Edge>();
        const auto pcurves = loop->CollectLinked<CATSchema_PCurve>();
        // Pairs by position: with four edges and three pcurves the fourth use gets null, on which
        // CATG_AddFacePCurves fails. An edge listed twice makes two uses, each with the pcurve at
        // its own place.
        for (std::size_t index = 0; index < edges.size(); ++index)
            uses.push_back({edges[index], index < pcurves.size() ? pcurves[index] : nullptr});
    }
    return uses;
}

bool AddPCurve(const EdgeUse& use, const Handle(Geom_Surface)& surface, const BaseGGeom_MDSurface& surfaceObject,
               Base_GDriverContext& context)
{
    Base_GDriverContext plainContext(context.Generator());
    const CATG_Shape edgeShape = CATG_PasteChild<TopoDS_HShape>(plainContext, use.myEdge);
    if (!edgeShape) {
        CATG_AddFailMessage(context, use.myEdge, "Failed to convert edge");
        return false;
    }
    const auto pcurve = CATG_PasteChild<BaseGGeom_MDPCurve>(context, use.myPCurve, "Failed to convert pcurve");
    if (!pcurve)
        return false;

    const TopoDS_Edge& edge = TopoDS::Edge(edgeShape->Shape());
    const double tolerance = CATG_GeneratorContext::Of(context).Tolerance();
    // The copy keeps the geometry that goes on this edge apart from that of the pasted object.
    const ModelData_Curve2d curve(Handle(Geom2d_Curve)::DownCast(pcurve->myCurve2d.Geometry()->Copy()));
    CATG_PCurveRange range =
        CATG_ComputePCurveRange(*use.myEdge, *use.myPCurve, use.myEdge->Link<CATSchema_EdgeCurve>(0));
    // Works in the curve's own parameters, so it comes before the reparametrizing. With a
    // tolerance of 0.001, an interpolated end 0.02 from its vertex is searched anew, while one
    // 0.0005 away stays.
    CATG_MendInterpolatedEnds(range, edge, *use.myPCurve, curve, surfaceObject, tolerance);

    const ModelData_Curve2d trimmed = surfaceObject.myTransformer.TransformPCurve(
        CATGGeom_ReparametrizeCurve2d(*use.myPCurve, curve, range.myEnds[0], range.myEnds[1]));
    // Tested before AddPCurve, so that a refused curve never reaches the edge.
    if (!Algo_Face::IsNearDomain(trimmed.Geometry(), *surface)) {
        CATG_AddFailMessage(context, use.myPCurve, "A pcurve runs far outside its surface");
        return false;
    }
    Algo_Face::AddPCurve(edge, trimmed.Geometry(), surface, tolerance);

    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) stored = BRep_Tool::CurveOnSurface(edge, surface, TopLoc_Location(), first, last);
    // The answer is dropped because false is also the normal result for an edge that already has
    // its curve, for instance from an earlier use.
    if (stored)
        CATG_BuildEdgeCurve3d(edge, stored, first, last, surface);
    return true;
}

} // namespace

bool CATG_AddFacePCurves(const std::vector<const CATSchema_Loop*>& loops, const Handle(Geom_Surface)& surface,
                         const BaseGGeom_MDSurface& surfaceObject, Base_GDriverContext& context)
{
    for (const EdgeUse& use : CollectFaceEdgeUses(loops)) {
        if (!use.myPCurve) {
            CATG_AddFailMessage(context, use.myEdge, "Failed to convert pcurve");
            return false;
        }
        if (!AddPCurve(use, surface, surfaceObject, context))
            return false;
    }
    return true;
}

} // namespace tovan::internal
