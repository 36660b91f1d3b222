/*
 * Turns tessellation records into indexed triangle sets, one for each colour. For a polygonal
 * record, one set of faces is chosen and its faces go in order through a single appender, which
 * unrolls triangles, strips and fans and renumbers the vertices for each face. A cylinder becomes
 * a prism built straight from its circle points. Both ways give an empty map when there is nothing
 * to convert. Placing is a separate step on a face set passed by value, so a caller can keep the
 * converted set in the record's frame and place it again.
 */
#include "tessellation/mesh/CATModelG_FaceSets.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <algorithm>
#include <span>

namespace tovan::internal {
namespace {

using Triangle = X3DGeometry3D_IndexedFaceSet::Triangle;

gp_XYZ ToXYZ(const CATCGRSchema_Point& point)
{
    return {point[0], point[1], point[2]};
}

//! Adds the faces of one record to face sets, in a time that does not grow with the size of its vertex buffer.
class FaceAppender
{
public:
    // The uses are counted from the member, as the parameter is already moved from; myPositions
    // must therefore stay declared before myUses.
    explicit FaceAppender(std::vector<CATCGRSchema_Point> positions)
        : myPositions(std::move(positions)), myUses(myPositions.size())
    {}

    //! The face set gets the face's triangles, and the points that they use in the order of their first use.
    void Append(const CATCGRSchema_Face& face, X3DGeometry3D_IndexedFaceSet& faceSet)
    {
        // The first face gets number 1, so the 0 of an unused entry matches no face. Raising the
        // number outdates all entries at once, without clearing the table.
        ++myFaceNumber;
        std::span<const std::uint32_t> indices = face.myIndices;

        // The three kinds share one index list, so they must be taken in this order. The product
        // needs 64 bits: 3 * 1431655766 would wrap to 2 in 32 bits and hide the missing indices.
        const auto corners = Take(indices, std::uint64_t{3} * face.myTriangleCount);
        // Only whole triples count: of 7 indices left by a cut-off list, the first 6 give two
        // triangles.
        for (std::size_t last = 2; last < corners.size(); last += 3)
            Add({corners[last - 2], corners[last - 1], corners[last]}, faceSet);

        for (const std::uint32_t length : face.myStripLengths) {
            const auto strip = Take(indices, length);
            for (std::size_t last = 2; last < strip.size(); ++last) {
                const std::size_t odd = last % 2; // Every other triangle of a strip runs the other way round.
                // The strip a, b, c, d gives (a, b, c) for last = 2 and (c, b, d) for last = 3, so
                // both face the same way.
                Add({strip[last - 2 + odd], strip[last - 1 - odd], strip[last]}, faceSet);
            }
        }
        for (const std::uint32_t length : face.myFanLengths) {
            const auto fan = Take(indices, length);
            // All triangles of a fan share its first vertex: a, b, c, d gives (a, b, c) and (a, c,
            // d).
            for (std::size_t last = 2; last < fan.size(); ++last)
                Add({fan[0], fan[last - 1], fan[last]}, faceSet);
        }
    }

    bool HasLostTriangles() const { return myHasLostTriangles; }

private:
    //! The last face that used a vertex, and the index that the vertex got then.
    struct Use
    {
        std::uint32_t myFaceNumber = 0;
        std::uint32_t myIndex = 0;
    };

    //! Cuts the first \a count indices off, or as many as there are.
    std::span<const std::uint32_t> Take(std::span<const std::uint32_t>& indices, std::uint64_t count)
    {
        myHasLostTriangles |= count > indices.size();
        const auto taken = indices.first(std::min<std::uint64_t>(count, indices.size()));
        indices = indices.subspan(taken.size());
        return taken;
    }

    void Add(Triangle triangle, X3DGeometry3D_IndexedFaceSet& faceSet)
    {
        // All corners are checked before the face set changes, so a rejected triangle leaves no
        // unused points behind.
        if (std::ranges::max(triangle) >= myPositions.size()) {
            myHasLostTriangles = true;
            return;
        }
        for (std::uint32_t& corner : triangle) {
            Use& use = myUses[corner];
            // The vertex is new to this face, even if an earlier face used it. Its index is the
            // number of points so far: in a set that holds 4 points it becomes 4. The index stays
            // valid because a face goes into one face set only.
            if (use.myFaceNumber != myFaceNumber) {
                use = {myFaceNumber, static_cast<std::uint32_t>(faceSet.myCoordinates.size())};
                faceSet.myCoordinates.push_back(ToXYZ(myPositions[corner]));
            }
            corner = use.myIndex;
        }
        faceSet.myTriangles.push_back(triangle);
    }

    std::vector<CATCGRSchema_Point> myPositions;
    std::vector<Use> myUses;
    std::uint32_t myFaceNumber = 0;
    bool myHasLostTriangles = false;
};

bool IsFace(const CATCGRSchema_Handle<>& record)
{
    return dynamic_cast<const CATCGRSchema_Face*>(record.get()) != nullptr;
}

bool IsSetOfFaces(const CATCGRSchema_Handle<CATCGRSchema_PrimitiveSet>& set)
{
    // A simple set is refused whatever it holds, and one child of another type rules out the whole
    // set.
    return !dynamic_cast<const CATCGRSchema_SimplePrimitiveSet*>(set.get()) &&
           std::ranges::all_of(set->myChildren, IsFace);
}

const CATCGRSchema_Face& FaceAt(const CATCGRSchema_PrimitiveSet& faces, std::size_t index)
{
    // The cast is unchecked: it relies on IsSetOfFaces having accepted the set.
    return static_cast<const CATCGRSchema_Face&>(*faces.myChildren[index]);
}

CATModelG_MeshColor ColorAt(const CATCGRSchema_PrimitiveSet& faces, std::size_t index)
{
    // In an extended set the entry at the child's index decides alone; the face's own attributes
    // are not consulted, even when that entry has no valid colour.
    if (const auto* extended = dynamic_cast<const CATCGRSchema_ExtendedPrimitiveSet*>(&faces))
        return extended->myChildAttributes[index].ValidColor();
    const auto& attributes = FaceAt(faces, index).mySurfaceAttributes;
    return attributes ? std::optional(attributes->myColor) : std::nullopt;
}

//! Points 2i and 2i + 1 lie on the base and the end circle; the last two are the centres of those.
X3DGeometry3D_IndexedFaceSet MakePrism(const CATCGRSchema_CylinderGP3D& cylinder)
{
    X3DGeometry3D_IndexedFaceSet prism;
    const gp_XYZ axis = ToXYZ(cylinder.myAxis);
    for (const CATCGRSchema_Point& point : cylinder.myCirclePoints)
        prism.myCoordinates.insert(prism.myCoordinates.end(), {ToXYZ(point), ToXYZ(point) + axis});
    const auto centre = static_cast<std::uint32_t>(prism.myCoordinates.size());
    // The base centre is the origin, so the circle points count as relative to it.
    prism.myCoordinates.insert(prism.myCoordinates.end(), {gp_XYZ(), axis});

    // Wraps from the last circle point to the first: with 3 points centre is 6, and next(4) is 0.
    const auto next = [centre](std::uint32_t base) { return (base + 2) % centre; };
    // Two triangles for each side; the first side gives (0, 2, 1) and (2, 3, 1).
    for (std::uint32_t base = 0; base < centre; base += 2) {
        prism.myTriangles.push_back({base, next(base), base + 1});
        prism.myTriangles.push_back({next(base), next(base) + 1, base + 1});
    }
    // The two caps run opposite ways round so that both face outwards: with 3 points they start
    // with (3, 7, 1) and (0, 6, 2).
    for (std::uint32_t base = 0; base < centre; base += 2)
        prism.myTriangles.push_back({next(base) + 1, centre + 1, base + 1});
    for (std::uint32_t base = 0; base < centre; base += 2)
        prism.myTriangles.push_back({base, centre, next(base)});
    return prism;
}

} // namespace

CATModelG_FaceSets CATModelG_MakeFaceSets(const CATCGRSchema_PolygonalRep& rep, CATModelG_Coloring coloring)
{
    const auto found = std::ranges::find_if(rep.myPrimitiveSets, IsSetOfFaces);
    if (found == rep.myPrimitiveSets.end() || !rep.myVertexBuffer)
        return {};
    const CATCGRSchema_PrimitiveSet& faces = **found;

    CATModelG_FaceSets faceSets;
    // One appender serves all faces, so the positions are fetched once and losses add up to a
    // single log line.
    FaceAppender appender(rep.myVertexBuffer->Positions());
    for (std::size_t index = 0; index < faces.myChildren.size(); ++index) {
        const CATModelG_MeshColor color =
            coloring == CATModelG_Coloring::AsStored ? ColorAt(faces, index) : std::nullopt;
        appender.Append(FaceAt(faces, index), faceSets[color]);
    }
    if (appender.HasLostTriangles())
        Base_LogError("Left out damaged triangles of the mesh of body " + std::to_string(rep.myHeader.myIdentifier));
    // Looking up a colour makes its entry even when the face then adds no triangle, so such
    // entries must go.
    std::erase_if(faceSets, [](const auto& entry) { return entry.second.myTriangles.empty(); });
    return faceSets;
}

CATModelG_FaceSets CATModelG_MakeFaceSets(const CATCGRSchema_Cylinder3DRep& rep, CATModelG_Coloring coloring)
{
    if (rep.myCylinders.empty() || rep.myCylinders.front().myCirclePoints.size() < 2)
        return {};
    const CATModelG_MeshColor color =
        coloring == CATModelG_Coloring::AsStored ? rep.myHeader.myAttributes.ValidColor() : std::nullopt;
    return {{color, MakePrism(rep.myCylinders.front())}};
}

X3DGeometry3D_IndexedFaceSet CATModelG_TransformFaceSet(X3DGeometry3D_IndexedFaceSet faceSet, const gp_Trsf& placement)
{
    if (placement.Form() == gp_Identity)
        return faceSet;
    for (gp_XYZ& point : faceSet.myCoordinates)
        placement.Transforms(point);
    if (placement.IsNegative()) {
        // Swapping two corners, (a, b, c) to (a, c, b), reverses the turn without touching the
        // points.
        for (Triangle& triangle : faceSet.myTriangles)
            std::swap(triangle[1], triangle[2]);
    }
    return faceSet;
}

} // namespace tovan::internal
