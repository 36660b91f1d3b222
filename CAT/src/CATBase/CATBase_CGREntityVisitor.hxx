#pragma once

#include "CATBase/CATBase_Visitor.hxx"

namespace tovan::internal {

//! \a Template over every kind of tessellation record.
template <template <typename...> class Template>
using CATBase_CGRKinds =
    Template<struct CATCGRSchema_2DTo3DRep, struct CATCGRSchema_Axis3DSystemRep, struct CATCGRSchema_BagRep,
             struct CATCGRSchema_BagRepWithToleranceScale, struct CATCGRSchema_Custom3DRep,
             struct CATCGRSchema_Cylinder3DRep, struct CATCGRSchema_Edge3D, struct CATCGRSchema_ExtendedPrimitiveSet,
             struct CATCGRSchema_Face, struct CATCGRSchema_Faces, struct CATCGRSchema_Filter3DBagRep,
             struct CATCGRSchema_Fixed3D2ArrowGP, struct CATCGRSchema_Fixed3DArrowGP, struct CATCGRSchema_FixedPlaneGP,
             struct CATCGRSchema_Line3D, struct CATCGRSchema_Line3DGP, struct CATCGRSchema_Line3DRep,
             struct CATCGRSchema_Marker3D, struct CATCGRSchema_Marker3DGP, struct CATCGRSchema_MeshGP,
             struct CATCGRSchema_MonoWireRep, struct CATCGRSchema_Point3DRep, struct CATCGRSchema_PolygonalLOD,
             struct CATCGRSchema_PolygonalRep, struct CATCGRSchema_Semantic3DBagRep,
             struct CATCGRSchema_SimplePrimitiveSet, struct CATCGRSchema_VertexBuffer,
             struct CATCGRSchema_Vis3DFixedSizeNodeGroupRep>;

//! Walks a tree of tessellation records. A record that has several parents is met once below each.
class CATBase_CGREntityVisitor : public CATBase_CGRKinds<CATBase_Visitor>
{};

template <typename... Kinds>
using CATBase_CGRDescendingVisitor = CATBase_VoidVisitor<CATBase_CGREntityVisitor, true, Kinds...>;

//! For visitors that act on a few kinds: each other Visit descends.
using CATBase_CGRVoidEntityVisitor = CATBase_CGRKinds<CATBase_CGRDescendingVisitor>;

} // namespace tovan::internal
