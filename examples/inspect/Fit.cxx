#include "Fit.hxx"

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <BVH_BoxSet.hxx>
#include <BVH_Distance.hxx>
#include <BVH_Tools.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>
#include <variant>

namespace tovan::inspect {
namespace {

//! Meshing deflections: a thousandth of the body's diagonal, and half a radian.
constexpr double RelativeDeflection = 1e-3;
constexpr double AngularDeflection = 0.5;

//! Whether a thin face gets triangles depends on the deflection by chance, so a face that gets none is meshed again
//! by itself with these deflections, each a share of the size of each of its edges.
constexpr double EdgeDeflections[] = {0.1, 0.01, 0.001};

//! Points this close to a face count as on it, mm, and so do points this close in (u, v) to its boundary.
constexpr double Precision = 1e-7;

//! Distances up to this, mm, are found but not always the least: the farthest vertex is exact when it lies farther.
constexpr double Resolution = 1e-4;

//! How a target looks for the foot of a point: from the foot of the point before it, which finds it at once when the
//! two lie close on the same target, or over the whole target.
enum class Search
{
    FromLastFoot,
    Whole
};

//! A face's points are those of its surface whose (u, v) lies inside its wires.
class FaceTarget
{
public:
    explicit FaceTarget(const TopoDS_Face& face)
        : myFace(face), mySurface(new ShapeAnalysis_Surface(Bounded(face))), myAdaptor(mySurface->Surface())
    {}

    //! The distance from \a point to the face where the foot on the surface lies inside the face; otherwise infinite,
    //! since the nearest point of the face then lies on an edge, which is measured by itself. Any distance of at least
    //! \a better when it is no less.
    double Distance(const gp_Pnt& point, double better, Search search)
    {
        const std::optional<gp_Pnt2d> foot =
            search == Search::Whole ? mySurface->ValueOfUV(point, Precision) : FootFromLast(point);
        if (!foot)
            return std::numeric_limits<double>::infinity();
        const double gap = point.Distance(myAdaptor.Value(foot->X(), foot->Y()));
        if (gap >= better)
            return gap;
        myLastFoot = foot;
        if (!myClassifier)
            myClassifier = std::make_unique<BRepTopAdaptor_FClass2d>(myFace, Precision);
        return myClassifier->TestOnRestriction(*foot, Precision) == TopAbs_OUT ? std::numeric_limits<double>::infinity()
                                                                               : gap;
    }

private:
    //! The face's surface within the periodic ranges of its wires. A surface may pass through a point more than once,
    //! as a revolved ellipse centred on its axis does, and only there is the point found where the face has it.
    static Handle(Geom_Surface) Bounded(const TopoDS_Face& face)
    {
        Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
        if (!surface->IsUPeriodic() && !surface->IsVPeriodic())
            return surface;
        double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
        BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        surface->Bounds(u0, u1, v0, v1);
        if (surface->IsUPeriodic() && uMax - uMin > Precision) {
            u0 = uMin;
            u1 = uMax;
        }
        if (surface->IsVPeriodic() && vMax - vMin > Precision) {
            v0 = vMin;
            v1 = vMax;
        }
        return new Geom_RectangularTrimmedSurface(surface, u0, u1, v0, v1);
    }

    std::optional<gp_Pnt2d> FootFromLast(const gp_Pnt& point) const
    {
        if (!myLastFoot)
            return std::nullopt;
        Extrema_GenLocateExtPS search(myAdaptor);
        search.Perform(point, myLastFoot->X(), myLastFoot->Y());
        if (!search.IsDone())
            return std::nullopt;
        double u = 0.0, v = 0.0;
        search.Point().Parameter(u, v);
        return gp_Pnt2d(u, v);
    }

    TopoDS_Face myFace;
    Handle(ShapeAnalysis_Surface) mySurface;
    GeomAdaptor_Surface myAdaptor;
    std::unique_ptr<BRepTopAdaptor_FClass2d> myClassifier; //!< Made when first needed: it costs.
    std::optional<gp_Pnt2d> myLastFoot;
};

//! An edge's points are those of its curve within its range.
class EdgeTarget
{
public:
    //! The curve is placed where the edge is.
    explicit EdgeTarget(const TopoDS_Edge& edge) : myCurve(BRep_Tool::Curve(edge, myFirst, myLast))
    {
        if (HasCurve())
            myAdaptor.Load(myCurve, myFirst, myLast);
    }

    //! Not for a degenerate edge, whose points the faces hold, nor for an edge that has only curves in its faces.
    bool HasCurve() const { return !myCurve.IsNull(); }

    double Distance(const gp_Pnt& point, double /*better*/, Search search)
    {
        const std::optional<double> foot = search == Search::Whole ? FootOnWhole(point) : FootFromLast(point);
        if (!foot)
            return std::numeric_limits<double>::infinity();
        myLastFoot = foot;
        return point.Distance(myAdaptor.Value(*foot));
    }

private:
    //! The projection may run on past the ends of a line: then the nearest end is the foot.
    double FootOnWhole(const gp_Pnt& point) const
    {
        gp_Pnt foot;
        double parameter = 0.0;
        ShapeAnalysis_Curve().Project(myCurve, point, Precision, foot, parameter, myFirst, myLast);
        if (parameter >= myFirst && parameter <= myLast)
            return parameter;
        return point.Distance(myAdaptor.Value(myFirst)) < point.Distance(myAdaptor.Value(myLast)) ? myFirst : myLast;
    }

    std::optional<double> FootFromLast(const gp_Pnt& point) const
    {
        if (!myLastFoot)
            return std::nullopt;
        const Extrema_LocateExtPC search(point, myAdaptor, *myLastFoot, myFirst, myLast, Precision);
        if (!search.IsDone())
            return std::nullopt;
        return search.Point().Parameter();
    }

    double myFirst = 0.0;
    double myLast = 0.0;
    Handle(Geom_Curve) myCurve;
    GeomAdaptor_Curve myAdaptor;
    std::optional<double> myLastFoot;
};

using Target = std::variant<FaceTarget, EdgeTarget>;

using TargetSet = BVH_BoxSet<double, 3, std::size_t>;

BVH_Box<double, 3> ToBox(const Bnd_Box& box)
{
    double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return {BVH_Vec3d(xMin, yMin, zMin), BVH_Vec3d(xMax, yMax, zMax)};
}

//! The faces of the bodies and their edges, found through the boxes that hold them.
class Targets
{
public:
    explicit Targets(const std::vector<TopoDS_Shape>& bodies)
    {
        TopTools_IndexedMapOfShape faces, edges;
        for (const TopoDS_Shape& body : bodies) {
            TopExp::MapShapes(body, TopAbs_FACE, faces);
            TopExp::MapShapes(body, TopAbs_EDGE, edges);
        }
        for (int index = 1; index <= faces.Extent(); ++index) {
            const TopoDS_Face& face = TopoDS::Face(faces(index));
            if (!BRep_Tool::Surface(face).IsNull())
                Add(face, FaceTarget(face));
        }
        for (int index = 1; index <= edges.Extent(); ++index) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(index));
            EdgeTarget target(edge);
            if (target.HasCurve())
                Add(edge, std::move(target));
        }
        mySet.Build();
    }

    bool IsEmpty() const { return myTargets.empty(); }

    TargetSet& Set() { return mySet; }

    bool IsEdge(std::size_t target) const { return std::holds_alternative<EdgeTarget>(myTargets[target]); }

    //! The distance from \a point to a target, or any distance of at least \a better when it is no less.
    double Distance(std::size_t target, const gp_Pnt& point, double better, Search search)
    {
        return std::visit([&](auto& found) { return found.Distance(point, better, search); }, myTargets[target]);
    }

private:
    void Add(const TopoDS_Shape& shape, Target target)
    {
        Bnd_Box box;
        BRepBndLib::Add(shape, box, false);
        if (box.IsVoid())
            return;
        mySet.Add(myTargets.size(), ToBox(box));
        myTargets.push_back(std::move(target));
    }

    std::vector<Target> myTargets;
    TargetSet mySet;
};

//! Finds the target nearest to a point, trying first the one that was nearest to the point before, and searching
//! each target first from its last foot: a mesh gives the vertices of one face one after another.
class NearestTarget : public BVH_Distance<double, 3, BVH_Vec3d, TargetSet>
{
public:
    explicit NearestTarget(Targets& targets) : myTargets(targets) { SetBVHSet(&targets.Set()); }

    //! The distance from \a point to the nearest target, or any distance up to the one that is \a enough.
    double Find(const gp_Pnt& point, double enough)
    {
        SetObject(BVH_Vec3d(point.X(), point.Y(), point.Z()));
        myPoint = point;
        myEnough = enough;
        myDistance = std::numeric_limits<double>::infinity();
        // Edges come first: a vertex on one needs no look at whether its foot lies inside a face, which costs.
        for (const Search search : {Search::FromLastFoot, Search::Whole}) {
            for (const bool areEdges : {true, false}) {
                mySearch = search;
                myLooksAtEdges = areEdges;
                if (myLast && !Stop())
                    Accept(*myLast);
                if (!Stop())
                    Select();
            }
        }
        return myDistance;
    }

    bool RejectNode(const BVH_Vec3d& cornerMin, const BVH_Vec3d& cornerMax, double& metric) const override
    {
        metric = std::sqrt(BVH_Tools<double, 3>::PointBoxSquareDistance(myObject, cornerMin, cornerMax));
        return RejectMetric(metric);
    }

    bool Accept(int index, const double& metric) override
    {
        return !RejectMetric(metric) && Accept(myBVHSet->Element(index));
    }

    //! A search from the last feet looks only at the targets that may lie within the distance that is enough.
    bool RejectMetric(const double& metric) const override
    {
        return metric > (mySearch == Search::FromLastFoot ? std::min(myEnough, myDistance) : myDistance);
    }

    bool Stop() const override { return myDistance <= myEnough; }

private:
    bool Accept(std::size_t target)
    {
        if (myTargets.IsEdge(target) != myLooksAtEdges)
            return false;
        const double distance = myTargets.Distance(target, myPoint, myDistance, mySearch);
        if (distance >= myDistance)
            return false;
        myDistance = distance;
        myLast = target;
        return true;
    }

    Targets& myTargets;
    gp_Pnt myPoint;
    double myEnough = 0.0;
    Search mySearch = Search::Whole;
    bool myLooksAtEdges = true;
    std::optional<std::size_t> myLast;
};

//! The names of the converted bodies, which name the meshes made of them.
std::unordered_set<Base_UTF16String, Base_UTF16StringHash> BodyNames(ModelData_BRepRepresentation& bodies)
{
    std::unordered_set<Base_UTF16String, Base_UTF16StringHash> names;
    for (const TopoDS_Shape& body : bodies.Bodies()) {
        const auto attributes = bodies.SubshapeAttributes().find(body);
        if (attributes != bodies.SubshapeAttributes().end() && !attributes->second.myName.IsEmpty())
            names.insert(attributes->second.myName);
    }
    return names;
}

//! The vertices of the triangles of the meshes that belong to converted bodies, each once.
std::vector<gp_Pnt> MeshVertices(ModelData_BRepRepresentation& bodies, ModelData_PolyRepresentation& meshes)
{
    const auto names = BodyNames(bodies);
    std::vector<gp_Pnt> vertices;
    for (const ModelData_PolyVertexSet& mesh : meshes.Shapes()) {
        if (!mesh.myName.IsEmpty() && !names.contains(mesh.myName))
            continue;
        std::vector<bool> isUsed(mesh.myFaceSet.myCoordinates.size());
        for (const auto& triangle : mesh.myFaceSet.myTriangles) {
            for (const auto index : triangle)
                isUsed[index] = true;
        }
        for (std::size_t index = 0; index < isUsed.size(); ++index) {
            if (isUsed[index])
                vertices.emplace_back(mesh.myFaceSet.myCoordinates[index]);
        }
    }
    return vertices;
}

bool HasTriangles(const TopoDS_Face& face)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
    return !mesh.IsNull() && mesh->NbTriangles() > 0;
}

//! Meshes the body with a deflection of \a deflection, mm, and meshes again each face that got no triangle.
void MeshBody(const TopoDS_Shape& body, double deflection)
{
    const BRepMesh_IncrementalMesh mesher(body, deflection, false, AngularDeflection);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(body, TopAbs_FACE, faces);
    for (int index = 1; index <= faces.Extent(); ++index) {
        const TopoDS_Face& face = TopoDS::Face(faces(index));
        for (const double share : EdgeDeflections) {
            if (HasTriangles(face))
                break;
            const BRepMesh_IncrementalMesh again(face, share, true, AngularDeflection);
        }
    }
}

} // namespace

double FarthestMeshVertex(ModelData_BRepRepresentation& bodies, ModelData_PolyRepresentation& meshes)
{
    const std::vector<gp_Pnt> vertices = MeshVertices(bodies, meshes);
    if (vertices.empty())
        return 0.0;
    Targets targets(bodies.Bodies());
    if (targets.IsEmpty())
        return std::numeric_limits<double>::infinity();
    // A vertex no farther than the farthest so far cannot change the answer, nor one within the resolution, so the
    // search for its face may end there.
    NearestTarget nearest(targets);
    double farthest = 0.0;
    for (const gp_Pnt& vertex : vertices) {
        farthest = std::max(farthest, nearest.Find(vertex, std::max(farthest, Resolution)));
    }
    return farthest;
}

std::uint64_t CountUnmeshedFaces(ModelData_BRepRepresentation& bodies)
{
    std::uint64_t unmeshed = 0;
    for (const TopoDS_Shape& body : bodies.Bodies()) {
        Bnd_Box box;
        BRepBndLib::Add(body, box, false);
        if (box.IsVoid())
            continue;
        MeshBody(body, RelativeDeflection * std::sqrt(box.SquareExtent()));
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(body, TopAbs_FACE, faces);
        for (int index = 1; index <= faces.Extent(); ++index)
            unmeshed += HasTriangles(TopoDS::Face(faces(index))) ? 0 : 1;
    }
    return unmeshed;
}

} // namespace tovan::inspect
