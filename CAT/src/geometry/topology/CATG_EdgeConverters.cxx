/*
 * Builds the vertices and edges of the topology. An edge is made from its two linked vertices and
 * a tolerance, without a curve of its own. A vertex takes its position from what its macro point
 * links: points on edge curves come first, then a Cartesian point, a point on a surface and a
 * point on a curve. Points on edge curves may describe one position several times over, so their
 * results are averaged. Helpers answer with an empty optional where no point can be had, and the
 * converters turn that into a null shape.
 */
#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/topology/CATG_EdgeCurves.hxx"
#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/base/Base_Exception.hxx>
#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include <optional>

namespace tovan::internal {
namespace {

constexpr std::string_view EdgeFailure = "Failed to convert edge";
constexpr std::string_view VertexFailure = "Failed to convert vertex";
constexpr std::string_view SurfaceFailure = "Failed to convert surface";
constexpr std::string_view PCurveFailure = "Failed to convert pcurve";
constexpr std::string_view PointFailure = "Failed to evaluate point for PoEC";

//! Adds up the descriptions of one point, which need not quite agree.
class PointAverage
{
public:
    void Add(const gp_Pnt& point)
    {
        mySum += point.XYZ();
        ++myCount;
    }

    // Empty until a point has been added, which also keeps the division from meeting a count of
    // zero. Points at z = 0 and z = 0.002 with equal x and y give z = 0.001.
    std::optional<gp_Pnt> Value() const
    {
        if (myCount == 0)
            return std::nullopt;
        return gp_Pnt(mySum / myCount);
    }

private:
    // The default constructor of gp_XYZ sets all three coordinates to zero, so the sum needs no
    // initializer.
    gp_XYZ mySum;
    int myCount = 0;
};

// Adds the vertex as the edge's start or end; false if it does not convert.
bool AddEdgeVertex(const CATSchema_Vertex* vertex, TopoDS_Edge& edge, bool isEnd, Base_GDriverContext& context)
{
    const CATG_Shape shape = CATG_PasteChild<TopoDS_HShape>(context, vertex, "Failed to convert point");
    if (!shape)
        return false;
    const TopoDS_Shape& start = shape->Shape();
    // Open CASCADE tells the ends of an edge apart by orientation: the first vertex is forward,
    // the last reversed. Reversed() answers a copy, so the vertex shape that other edges may use
    // keeps its own orientation.
    BRep_Builder().Add(edge, isEnd ? start.Reversed() : start);
    return true;
}

//! The point that the pcurve at the end of the link's chain of edge curves names; nothing when it names none.
std::optional<gp_Pnt> PointThroughPCurve(const CATSchema_Entity& link, CATSchema_CurveParameter parameter,
                                         Base_GDriverContext& context)
{
    const CATSchema_PCurve* pcurve = CATGGeom_PCurveOfEdgeCurve(link);
    // The pcurve's link 0 is its surface, so one without references cannot name a point in space.
    if (!pcurve || pcurve->myReferences.empty())
        return std::nullopt;
    const auto surface = CATG_PasteChild<BaseGGeom_MDSurface>(context, pcurve->StoredLink(0), SurfaceFailure);
    if (!surface)
        return std::nullopt;
    const auto curve = CATG_PasteChild<BaseGGeom_MDPCurve>(context, pcurve, PCurveFailure);
    // The parameter is worked out from the document's entity, not from the converted curve, so it
    // can be asked for before the curve is tested for null.
    const double value = CATG_CurveObjectParameter(*pcurve, parameter);
    if (!curve || value == CATSchema_NoValue)
        return std::nullopt;
    // Two steps lead to the point: the pcurve gives a (u, v) at the parameter, and the surface
    // gives the point there.
    return surface->Value(curve->myCurve2d.Value(value));
}

// The point in space that the link names. The geometry comes from the link's basis curve, but the
// parameter is read through the link itself.
std::optional<gp_Pnt> PointOnCurve(const CATSchema_Entity& link, CATSchema_CurveParameter parameter,
                                   Base_GDriverContext& context)
{
    const auto* curve = link.As<CATSchema_Curve>();
    const CATSchema_Curve* basis = curve ? curve->Basis() : nullptr;
    if (!basis) {
        CATG_AddFailMessage(context, &link, "Failed to convert 3d curve for PoEC");
        return std::nullopt;
    }
    const auto object = CATG_PasteChild<BaseGGeom_MDCurve>(context, basis, "Failed to convert 3d curve for PoEC");
    const double value = CATG_CurveObjectParameter(*curve, parameter);
    if (!object || value == CATSchema_NoValue)
        return std::nullopt;
    return object->myCurve.Value(value);
}

//! A link may fail to evaluate where others do, as an offset surface does at a corner without a normal; that costs
//! only its point, and is reported against the link.
template <typename Find>
void AddPoint(PointAverage& average, const CATSchema_Entity& link, const Find& find, Base_GDriverContext& context)
{
    // Open CASCADE and this library throw unrelated exception types, so both are caught. If one of
    // three links throws, the average is taken over the other two.
    try {
        if (const std::optional<gp_Pnt> point = find())
            average.Add(*point);
    } catch (const Standard_Failure&) {
        CATG_AddFailMessage(context, &link, PointFailure);
    } catch (const Base_Exception&) {
        CATG_AddFailMessage(context, &link, PointFailure);
    }
}

//! The average of the points that the point's links name: through pcurves, or if none does, through curves in space.
std::optional<gp_Pnt> ConvertPointOnEdgeCurve(const CATSchema_PointOnEdgeCurve& point, Base_GDriverContext& context)
{
    // The index pairs each support with its parameter, so both passes below walk the supports by
    // index.
    const auto supports = point.Supports();
    PointAverage average;
    for (std::size_t index = 0; index < supports.size(); ++index)
        AddPoint(
            average, *supports[index],
            [&] { return PointThroughPCurve(*supports[index], point.myParameters[index], context); }, context);
    // One point through a pcurve is enough to skip the second pass, so the average never mixes the
    // two sorts of points.
    if (average.Value())
        return average.Value();

    for (std::size_t index = 0; index < supports.size(); ++index) {
        // Links that lead to a pcurve had their turn in the first pass and are not tried again as
        // curves in space.
        if (!CATGGeom_PCurveOfEdgeCurve(*supports[index]))
            AddPoint(
                average, *supports[index],
                [&] { return PointOnCurve(*supports[index], point.myParameters[index], context); }, context);
    }
    return average.Value();
}

// A surface that does not convert is reported with the paste's own message; the caller adds none
// for the vertex.
std::optional<gp_Pnt> PointOnSurface(const CATSchema_PointOnSurface& point, Base_GDriverContext& context)
{
    const auto surface =
        CATG_PasteChild<BaseGGeom_MDSurface>(context, point.FindFirstLinked<CATSchema_Surface>(), SurfaceFailure);
    if (!surface)
        return std::nullopt;
    return surface->Value({point.myU, point.myV});
}

std::optional<gp_Pnt> VertexPoint(const CATSchema_MacroPoint& macroPoint, const CATSchema_Vertex& vertex,
                                  Base_GDriverContext& context)
{
    // Once there are points on edge curves, they alone decide: if none of them can be evaluated,
    // the vertex fails even where the macro point links something else too. Each counts once,
    // however many supports it has, so a point averaged from three supports weighs as much as one
    // from a single support.
    const auto pointsOnCurves = macroPoint.CollectLinked<CATSchema_PointOnEdgeCurve>();
    if (!pointsOnCurves.empty()) {
        PointAverage average;
        for (const CATSchema_PointOnEdgeCurve* point : pointsOnCurves) {
            if (const std::optional<gp_Pnt> found = ConvertPointOnEdgeCurve(*point, context))
                average.Add(*found);
        }
        if (!average.Value())
            CATG_AddFailMessage(context, &vertex, VertexFailure);
        return average.Value();
    }

    // Stored lengths are millimetres, as the model's are.
    if (const auto* cartesian = macroPoint.FindFirstLinked<CATSchema_CartesianPoint>())
        return gp_Pnt(ModelData_Checked(cartesian->myPoint));
    if (const auto* onSurface = macroPoint.FindFirstLinked<CATSchema_PointOnSurface>())
        return PointOnSurface(*onSurface, context);

    // The points of sketches lie on their curves.
    std::optional<gp_Pnt> point;
    const auto* onCurve = macroPoint.FindFirstLinked<CATSchema_PointOnCurve>();
    // Without a point on a curve, or without a curve under it, the point stays empty and is
    // reported below.
    if (const CATSchema_Entity* curve = onCurve ? onCurve->StoredLink(0) : nullptr) {
        point = CATGGeom_PCurveOfEdgeCurve(*curve) ? PointThroughPCurve(*curve, onCurve->myParameter, context)
                                                   : PointOnCurve(*curve, onCurve->myParameter, context);
    }
    if (!point)
        CATG_AddFailMessage(context, &vertex, VertexFailure);
    return point;
}

} // namespace

CATG_Shape CATG_ConvertEdge(const CATSchema_Edge& edge, Base_GDriverContext& context)
{
    const auto vertices = edge.CollectLinked<CATSchema_Vertex>();
    // An edge needs exactly a start and an end, and their order among the links decides which is
    // which.
    if (vertices.size() != 2) {
        CATG_AddFailMessage(context, &edge, EdgeFailure);
        return nullptr;
    }

    const BRep_Builder builder;
    TopoDS_Edge shape;
    builder.MakeEdge(shape);
    // Both ends are tried before either result is tested, so that a failure at the start does not
    // hide one at the end.
    const bool hasStart = AddEdgeVertex(vertices[0], shape, false, context);
    const bool hasEnd = AddEdgeVertex(vertices[1], shape, true, context);
    if (!hasStart || !hasEnd) {
        CATG_AddFailMessage(context, &edge, EdgeFailure);
        return nullptr;
    }
    // This overload sets the tolerance only. Vertices are made with the same one.
    builder.UpdateEdge(shape, CATG_GeneratorContext::Of(context).Tolerance());
    return new TopoDS_HShape(shape);
}

CATG_Shape CATG_ConvertVertex(const CATSchema_Vertex& vertex, Base_GDriverContext& context)
{
    const auto* macroPoint = vertex.FindFirstLinked<CATSchema_MacroPoint>();
    if (!macroPoint) {
        CATG_AddFailMessage(context, &vertex, "No MacroPoint in vertex");
        return nullptr;
    }
    const std::optional<gp_Pnt> point = VertexPoint(*macroPoint, vertex, context);
    // VertexPoint or the helpers under it have dealt with the message, so none is added here.
    if (!point)
        return nullptr;

    TopoDS_Vertex shape;
    BRep_Builder().MakeVertex(shape, *point, CATG_GeneratorContext::Of(context).Tolerance());
    return new TopoDS_HShape(shape);
}

CATG_Shape CATG_ConvertVertexInVolume(const CATSchema_VertexInVolume& vertex, Base_GDriverContext& context)
{
    // A fresh context holds only the generator, so whatever a more specific context carries does
    // not reach the linked vertex.
    Base_GDriverContext plainContext(context.Generator());
    // No failure text is passed along; the message below names the vertex in the volume instead.
    // On success the linked vertex's shape is handed on as it is.
    CATG_Shape shape = CATG_PasteChild<TopoDS_HShape>(plainContext, vertex.StoredLink(0));
    if (!shape)
        CATG_AddFailMessage(context, &vertex, "Failed to convert VertexInVolume");
    return shape;
}

} // namespace tovan::internal
