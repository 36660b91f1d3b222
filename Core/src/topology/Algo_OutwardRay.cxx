#include "topology/Algo_OutwardRay.hxx"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tovan::Algo_Shape {
namespace {

//! Planes, and then curved faces, tried as the start of a ray before the test gives up.
constexpr std::size_t MostStartsOfAKind = 8;

//! A ray that meets the boxes of more faces than this is tried only after the starts that give cheaper ones, which
//! are often curved faces where the planes' normals run along a long part.
constexpr int MostBoxesOfACheapRay = 16;

//! A hit this many times the greatest edge tolerance from an edge, from the start or from another hit may be a
//! crossing at an edge, counted twice or not at all, mm; never less than the least.
constexpr double ClearanceFactor = 10;
constexpr double LeastClearance = 1e-4;

struct BoundedFace
{
    TopoDS_Face myFace;
    Bnd_Box myBox;
    bool myIsPlane = false;
};

double ClearanceOf(const TopoDS_Shape& solid)
{
    double greatest = 0;
    for (TopExp_Explorer edges(solid, TopAbs_EDGE); edges.More(); edges.Next())
        greatest = std::max(greatest, BRep_Tool::Tolerance(TopoDS::Edge(edges.Current())));
    return std::max(LeastClearance, ClearanceFactor * greatest);
}

std::vector<BoundedFace> BoundedFaces(const TopoDS_Shape& solid)
{
    std::vector<BoundedFace> faces;
    for (TopExp_Explorer explorer(solid, TopAbs_FACE); explorer.More(); explorer.Next()) {
        BoundedFace& face = faces.emplace_back();
        face.myFace = TopoDS::Face(explorer.Current());
        BRepBndLib::Add(face.myFace, face.myBox, false);
        face.myIsPlane = BRepAdaptor_Surface(face.myFace, false).GetType() == GeomAbs_Plane;
    }
    return faces;
}

//! The line from a point inside the face along the face's normal there, as the solid sees the face; nothing when the
//! face has no finite bounds, or the points tried near the middle and the quarters of its box in (u, v) are all off
//! the face, on its boundary or where the normal is undefined.
std::optional<gp_Lin> NormalInside(const TopoDS_Face& face, double clearance)
{
    // Near the middle and the quarters, off them, where symmetric parts have faces in the planes of others.
    constexpr std::array<std::pair<double, double>, 5> Shares{
        {{0.4619, 0.5377}, {0.2617, 0.2873}, {0.7383, 0.7127}, {0.2873, 0.7383}, {0.7127, 0.2617}}};
    double uMin = 0;
    double uMax = 0;
    double vMin = 0;
    double vMax = 0;
    BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
    // A face without wires has the bounds of its surface, which may have none.
    if (Precision::IsInfinite(uMin) || Precision::IsInfinite(uMax) || Precision::IsInfinite(vMin) ||
        Precision::IsInfinite(vMax))
        return std::nullopt;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    // The start must be off the boundary, or a hit of the next face there would go uncounted.
    const IntCurvesFace_Intersector classifier(face, clearance);
    for (const auto& [uShare, vShare] : Shares) {
        const gp_Pnt2d uv(uMin + (uMax - uMin) * uShare, vMin + (vMax - vMin) * vShare);
        if (classifier.ClassifyUVPoint(uv) != TopAbs_IN)
            continue;
        gp_Pnt point;
        gp_Vec alongU;
        gp_Vec alongV;
        surface->D1(uv.X(), uv.Y(), point, alongU, alongV);
        gp_Vec normal = alongU.Crossed(alongV);
        if (normal.Magnitude() <= gp::Resolution())
            continue;
        if (face.Orientation() == TopAbs_REVERSED)
            normal.Reverse();
        return gp_Lin(point, gp_Dir(normal));
    }
    return std::nullopt;
}

//! The number of faces that the ray crosses beyond its start on \a start, or nothing where a hit may be a touch, on
//! an edge, at the start or at another hit.
std::optional<int> Crossings(const gp_Lin& ray, const BoundedFace& start, const std::vector<BoundedFace>& faces,
                             double clearance)
{
    std::vector<double> distances;
    for (const BoundedFace& face : faces) {
        // A face of no extent in space is no sign that the ray misses it, and one inside the solid bounds nothing.
        const TopAbs_Orientation orientation = face.myFace.Orientation();
        if (face.myBox.IsVoid() || (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED))
            return std::nullopt;
        const bool isStart = &face == &start;
        if ((isStart && face.myIsPlane) || face.myBox.IsOut(ray))
            continue;
        IntCurvesFace_Intersector intersector(face.myFace, clearance);
        intersector.Perform(ray, -clearance, Precision::Infinite());
        if (intersector.IsDone() && intersector.IsParallel() && face.myIsPlane &&
            BRepAdaptor_Surface(face.myFace).Plane().Distance(ray.Location()) > clearance)
            continue;
        if (!intersector.IsDone() || intersector.IsParallel())
            return std::nullopt;
        for (int index = 1; index <= intersector.NbPnt(); ++index) {
            const double distance = intersector.WParameter(index);
            if (isStart && std::abs(distance) <= clearance)
                continue;
            if (distance <= clearance || intersector.State(index) != TopAbs_IN ||
                intersector.Transition(index) == IntCurveSurface_Tangent)
                return std::nullopt;
            distances.push_back(distance);
        }
    }
    std::ranges::sort(distances);
    if (std::adjacent_find(distances.begin(), distances.end(),
                           [clearance](double near, double far) { return far - near <= clearance; }) != distances.end())
        return std::nullopt;
    return static_cast<int>(distances.size());
}

bool HasOneShell(const TopoDS_Shape& solid)
{
    TopoDS_Iterator shells(solid);
    if (!shells.More())
        return false;
    shells.Next();
    return !shells.More();
}

//! The first planes, which are cheap starts since their normal is the same everywhere and the ray cannot come back to
//! them, and then the first curved faces.
std::vector<const BoundedFace*> StartsOf(const std::vector<BoundedFace>& faces)
{
    std::vector<const BoundedFace*> starts;
    for (const bool isPlane : {true, false}) {
        std::size_t count = 0;
        for (const BoundedFace& face : faces) {
            if (face.myIsPlane == isPlane && count < MostStartsOfAKind) {
                starts.push_back(&face);
                ++count;
            }
        }
    }
    return starts;
}

struct Ray
{
    gp_Lin myLine;
    const BoundedFace* myStart = nullptr;
    int myBoxesMet = 0;
};

int BoxesMet(const gp_Lin& line, const std::vector<BoundedFace>& faces)
{
    return static_cast<int>(
        std::ranges::count_if(faces, [&line](const BoundedFace& face) { return !face.myBox.IsOut(line); }));
}

} // namespace

std::optional<bool> RayFindsInsideOut(const TopoDS_Shape& solid)
{
    if (!HasOneShell(solid))
        return std::nullopt;
    try {
        const double clearance = ClearanceOf(solid);
        const std::vector<BoundedFace> faces = BoundedFaces(solid);
        std::vector<Ray> costly;
        for (const BoundedFace* start : StartsOf(faces)) {
            const std::optional<gp_Lin> line = NormalInside(start->myFace, clearance);
            if (!line)
                continue;
            const Ray ray{*line, start, BoxesMet(*line, faces)};
            if (ray.myBoxesMet > MostBoxesOfACheapRay) {
                costly.push_back(ray);
                continue;
            }
            if (const std::optional<int> crossings = Crossings(ray.myLine, *start, faces, clearance))
                return *crossings % 2 == 1;
        }
        std::ranges::stable_sort(costly, {}, &Ray::myBoxesMet);
        for (const Ray& ray : costly) {
            if (const std::optional<int> crossings = Crossings(ray.myLine, *ray.myStart, faces, clearance))
                return *crossings % 2 == 1;
        }
    } catch (const Standard_Failure&) {
        // The caller decides by other means.
    }
    return std::nullopt;
}

} // namespace tovan::Algo_Shape
