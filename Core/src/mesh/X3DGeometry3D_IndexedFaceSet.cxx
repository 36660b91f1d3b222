/*
 * Joins several face sets into one by appending their points and renumbering their triangles;
 * equal points stay separate, and an empty input gives an empty set.
 */
#include <tovan/mesh/X3DGeometry3D_IndexedFaceSet.hxx>

namespace tovan::X3DExp_IndexedFaceSetMerger {

X3DGeometry3D_IndexedFaceSet Merge(std::vector<X3DGeometry3D_IndexedFaceSet> faceSets)
{
    if (faceSets.size() == 1)
        return std::move(faceSets.front());

    std::size_t pointCount = 0;
    std::size_t triangleCount = 0;
    for (const X3DGeometry3D_IndexedFaceSet& faceSet : faceSets) {
        pointCount += faceSet.myCoordinates.size();
        triangleCount += faceSet.myTriangles.size();
    }

    X3DGeometry3D_IndexedFaceSet merged;
    merged.myCoordinates.reserve(pointCount);
    merged.myTriangles.reserve(triangleCount);
    for (const auto& [points, triangles] : faceSets) {
        // Taken before the points go in, so it counts those of the earlier sets. After a set of 4
        // points, the triangle {0, 1, 2} of the next becomes {4, 5, 6}.
        const auto offset = static_cast<std::uint32_t>(merged.myCoordinates.size());
        merged.myCoordinates.insert(merged.myCoordinates.end(), points.begin(), points.end());
        for (const auto& [first, second, third] : triangles)
            merged.myTriangles.push_back({first + offset, second + offset, third + offset});
    }
    return merged;
}

} // namespace tovan::X3DExp_IndexedFaceSetMerger
