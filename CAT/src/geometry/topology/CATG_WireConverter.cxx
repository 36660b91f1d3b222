#include "geometry/topology/CATG_EdgeCurves.hxx"
#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/base/Base_Exception.hxx>
#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace tovan::internal {
namespace {

constexpr std::string_view EdgeFailure = "Failed to convert edge";

//! The edge curve of the edge, or that of its first point that has one.
const CATSchema_EdgeCurve* FindEdgeCurve(const CATSchema_Edge& edge)
{
    if (const auto* edgeCurve = edge.FindFirstLinked<CATSchema_EdgeCurve>())
        return edgeCurve;
    for (const CATSchema_PointOnEdgeCurve* point : edge.CollectLinked<CATSchema_PointOnEdgeCurve>()) {
        if (const auto* edgeCurve = point->FindFirstLinked<CATSchema_EdgeCurve>())
            return edgeCurve;
    }
    return nullptr;
}

//! The first link of the edge curve, or below it, for that link may be an edge curve itself.
const CATSchema_Entity* BasisOf(const CATSchema_EdgeCurve& edgeCurve)
{
    const CATSchema_Entity* basis = edgeCurve.StoredLink(0);
    while (basis && basis->Is<CATSchema_EdgeCurve>())
        basis = basis->StoredLink(0);
    return basis;
}

struct EdgeRange
{
    CATSchema_CurveParameter myStart;
    CATSchema_CurveParameter myEnd;
};

struct Parameters
{
    double myFirst = 0;
    double myLast = 0;
};

//! The numbers that the range names on the object of \a curve; nothing if it names a span that the curve lacks.
std::optional<Parameters> ParametersOn(const CATSchema_Curve& curve, const EdgeRange& range)
{
    const double first = CATG_CurveObjectParameter(curve, range.myStart);
    const double last = CATG_CurveObjectParameter(curve, range.myEnd);
    if (first == CATSchema_NoValue || last == CATSchema_NoValue)
        return std::nullopt;
    return Parameters{first, last};
}

EdgeRange RangeOf(const CATSchema_Edge& edge, const CATSchema_EdgeCurve& edgeCurve)
{
    const auto points = edge.CollectLinked<CATSchema_PointOnEdgeCurve>();
    if (points.size() >= 2 && !points[0]->myParameters.empty() && !points[1]->myParameters.empty())
        return {points[0]->myParameters.front(), points[1]->myParameters.front()};
    return {{1, edgeCurve.myStartParameter}, {1, edgeCurve.myEndParameter}};
}

//! Puts a backward range in order, by reversing the curve or by swapping the edge's vertices, as the second sense of
//! the edge in the wire asks. Answers whether the edge is to be turned round in the wire.
template <typename Curve>
bool OrientRange(const TopoDS_Edge& edge, Handle(Curve)& curve, double& first, double& last,
                 const CATSchema_WireEdgeSenses& senses)
{
    const bool isAgainstCurve = senses.myOnCurve == CATSchema_Sense::Negative;
    if (first <= last)
        return isAgainstCurve;

    if (isAgainstCurve) {
        first = curve->ReversedParameter(first);
        last = curve->ReversedParameter(last);
        curve = Handle(Curve)::DownCast(curve->Copy());
        curve->Reverse();
        return false;
    }

    std::swap(first, last);
    TopoDS_Vertex start;
    TopoDS_Vertex end;
    TopExp::Vertices(edge, start, end);
    TopoDS_Edge free = edge;
    free.Free(true);
    const BRep_Builder builder;
    builder.Remove(free, start);
    builder.Remove(free, end);
    builder.Add(free, end.Reversed());
    builder.Add(free, start.Reversed());
    return false;
}

//! The stretch of the pcurve between the parameters, mapped onto the surface; nothing when the range is empty or runs
//! past the ends of a bounded pcurve.
std::optional<ModelData_Curve2d> TrimmedOnSurface(const ModelData_Curve2d& pcurve, const BaseGGeom_MDSurface& surface,
                                                  Parameters parameters)
{
    try {
        return surface.myTransformer.TransformPCurve(ModelData_TrimmedCurve2d(
            pcurve, std::min(parameters.myFirst, parameters.myLast), std::max(parameters.myFirst, parameters.myLast)));
    } catch (const Standard_Failure&) {
    } catch (const Base_Exception&) {
    }
    return std::nullopt;
}

//! Gives the edge the image of the pcurve under its edge curve; answers whether it is to be turned round, or nothing
//! when it is to be left out.
std::optional<bool> AddCurveFromPCurve(const TopoDS_Edge& edge, const CATSchema_PCurve& pcurve, Parameters parameters,
                                       const CATSchema_WireEdgeSenses& senses, Base_GDriverContext& context)
{
    const auto object = CATG_PasteChild<BaseGGeom_MDPCurve>(context, &pcurve, "Failed to convert curve for edge");
    if (!object)
        return std::nullopt;
    const auto surface = CATG_PasteChild<BaseGGeom_MDSurface>(context, pcurve.FindFirstLinked<CATSchema_Surface>(),
                                                              "Failed to convert surface for edge pcurve");
    if (!surface)
        return std::nullopt;

    static constexpr std::string_view NoCurve3d = "Failed to make 3d curve for edge pcurve";
    const std::optional<ModelData_Curve2d> trimmed = TrimmedOnSurface(object->myCurve2d, *surface, parameters);
    if (!trimmed) {
        CATG_AddFailMessage(context, &pcurve, NoCurve3d);
        return std::nullopt;
    }
    auto& [first, last] = parameters;
    // The order of the ends is kept, so that a backward range on a scaled surface keeps its direction.
    const bool isBackward = first > last;
    Handle(Geom2d_Curve) curve = trimmed->Basis();
    first = isBackward ? trimmed->UMax() : trimmed->UMin();
    last = isBackward ? trimmed->UMin() : trimmed->UMax();
    const bool isTurned = OrientRange(edge, curve, first, last, senses);
    if (!CATG_BuildEdgeCurve3d(edge, curve, first, last, surface->mySurface.Geometry())) {
        CATG_AddFailMessage(context, &pcurve, NoCurve3d);
        return std::nullopt;
    }
    return isTurned;
}

std::optional<bool> AddCurve(const TopoDS_Edge& edge, const CATSchema_Curve& curveEntity, Parameters parameters,
                             const CATSchema_WireEdgeSenses& senses, Base_GDriverContext& context)
{
    const auto object =
        CATG_PasteChild<BaseGGeom_MDCurve>(context, &curveEntity, "Failed to convert 3D curve for edge");
    if (!object)
        return std::nullopt;
    auto& [first, last] = parameters;
    Handle(Geom_Curve) curve = object->myCurve.Geometry();
    const bool isTurned = OrientRange(edge, curve, first, last, senses);
    const BRep_Builder builder;
    builder.UpdateEdge(edge, curve, CATG_GeneratorContext::Of(context).Tolerance());
    builder.Range(edge, first, last);
    return isTurned;
}

//! The edge with its curve, oriented for the wire; nothing when it is left out.
std::optional<TopoDS_Edge> ConvertWireEdge(const CATSchema_Edge& entity, const CATSchema_WireEdgeSenses& senses,
                                           Base_GDriverContext& context)
{
    const CATG_Shape shape = CATG_PasteChild<TopoDS_HShape>(context, &entity, EdgeFailure);
    if (!shape)
        return std::nullopt;
    const TopoDS_Edge edge = TopoDS::Edge(shape->Shape());
    const CATSchema_EdgeCurve* edgeCurve = FindEdgeCurve(entity);
    if (!edgeCurve || edgeCurve->myReferences.empty())
        return std::nullopt;

    const CATSchema_Entity* basis = BasisOf(*edgeCurve);
    const auto* curve = basis ? basis->As<CATSchema_Curve>() : nullptr;
    std::optional<bool> isTurned = false;
    if (curve) {
        const std::optional<Parameters> parameters = ParametersOn(*curve, RangeOf(entity, *edgeCurve));
        if (!parameters) {
            CATG_AddFailMessage(context, &entity, "The range of an edge names a span that its curve lacks");
            return std::nullopt;
        }
        if (const auto* pcurve = curve->As<CATSchema_PCurve>())
            isTurned = AddCurveFromPCurve(edge, *pcurve, *parameters, senses, context);
        else
            isTurned = AddCurve(edge, *curve, *parameters, senses, context);
    }
    if (!isTurned)
        return std::nullopt;
    const bool isReversed = (senses.myInWire == CATSchema_Sense::Negative) != *isTurned;
    return isReversed ? TopoDS::Edge(edge.Reversed()) : edge;
}

} // namespace

CATG_Shape CATG_ConvertWire(const CATSchema_Wire& wire, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Wire result;
    builder.MakeWire(result);
    bool hasEdge = false;
    const auto edges = wire.CollectLinked<CATSchema_Edge>();
    for (std::size_t index = 0; index < edges.size(); ++index) {
        if (index >= wire.myEdgeSenses.size()) {
            CATG_AddFailMessage(context, edges[index], EdgeFailure);
            continue;
        }
        if (const std::optional<TopoDS_Edge> edge = ConvertWireEdge(*edges[index], wire.myEdgeSenses[index], context)) {
            builder.Add(result, *edge);
            hasEdge = true;
        }
    }
    if (!hasEdge) {
        CATG_AddFailMessage(context, &wire, "Failed to convert wire");
        return nullptr;
    }
    return new TopoDS_HShape(result);
}

} // namespace tovan::internal
