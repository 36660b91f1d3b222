#pragma once

#include <tovan/base/Base_Export.hxx>

#include <gp_XYZ.hxx>

#include <array>
#include <cstdint>
#include <vector>

namespace tovan {

//! Triangles over a list of points.
struct X3DGeometry3D_IndexedFaceSet
{
    //! Indices of coordinates, anticlockwise when seen from outside.
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<gp_XYZ> myCoordinates; //!< Millimetres.
    std::vector<Triangle> myTriangles;
};

namespace X3DExp_IndexedFaceSetMerger {

//! One face set that holds all of the given ones, in order. Points that coincide are not joined.
TOVAN_CORE_API X3DGeometry3D_IndexedFaceSet Merge(std::vector<X3DGeometry3D_IndexedFaceSet> faceSets);

} // namespace X3DExp_IndexedFaceSetMerger

} // namespace tovan
