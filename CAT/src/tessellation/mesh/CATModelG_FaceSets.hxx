#pragma once

#include "tessellation/records/CATCGRSchema_Polygonal.hxx"
#include "tessellation/records/CATCGRSchema_Representations.hxx"

#include <tovan/mesh/X3DGeometry3D_IndexedFaceSet.hxx>

#include <gp_Trsf.hxx>

#include <map>

namespace tovan::internal {

//! None stands for the default appearance.
using CATModelG_MeshColor = std::optional<CATCGRSchema_RGBAColor>;

//! The triangles of one record in its own frame, by colour. No face set is empty.
using CATModelG_FaceSets = std::map<CATModelG_MeshColor, X3DGeometry3D_IndexedFaceSet>;

enum class CATModelG_Coloring
{
    AsStored,
    Inherited //!< From an instance above the part: all triangles have the default appearance.
};

//! Converts the record's first set of faces; its other sets and its levels of detail are not used. Each face gets
//! points of its own. Triangles that lack an index or a vertex are left out, with a log line.
CATModelG_FaceSets CATModelG_MakeFaceSets(const CATCGRSchema_PolygonalRep& rep, CATModelG_Coloring coloring);

//! Converts the record's first cylinder into a closed prism.
CATModelG_FaceSets CATModelG_MakeFaceSets(const CATCGRSchema_Cylinder3DRep& rep, CATModelG_Coloring coloring);

//! Under a mirror, the triangles are turned over so that they still face outwards.
X3DGeometry3D_IndexedFaceSet CATModelG_TransformFaceSet(X3DGeometry3D_IndexedFaceSet faceSet, const gp_Trsf& placement);

} // namespace tovan::internal
