#pragma once

// The readers of the record bodies. Nothing in the stream tells where a record ends, so each must consume exactly its
// own bytes, also the many of which only the size is known. A derived kind without a reader has its base's layout.

#include "tessellation/reading/CATRM_CGRDriverContext.hxx"
#include "tessellation/records/CATCGRSchema_Polygonal.hxx"
#include "tessellation/records/CATCGRSchema_Representations.hxx"

namespace tovan::internal {

// Representations
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_BagRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_BagRepWithToleranceScale&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Filter3DBagRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Semantic3DBagRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Vis3DFixedSizeNodeGroupRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Custom3DRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Axis3DSystemRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Cylinder3DRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_MonoWireRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Line3DRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Point3DRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_2DTo3DRep&, CATRM_CGRDriverContext&);

// Meshes
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_PolygonalRep&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_VertexBuffer&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_PolygonalLOD&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_SimplePrimitiveSet&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_ExtendedPrimitiveSet&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Face&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Edge3D&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_MeshGP&, CATRM_CGRDriverContext&);

// Other primitives
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Line3D&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Line3DGP&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Marker3D&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Marker3DGP&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_Fixed3DArrowGP&, CATRM_CGRDriverContext&);
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor&, CATCGRSchema_FixedPlaneGP&, CATRM_CGRDriverContext&);

// Parts of several bodies
CATCGRSchema_BagRepBase CATRM_ReadCGRBagRepBase(CATRM_CGRRecordCursor&, CATRM_CGRDriverContext&);
CATCGRSchema_CylinderGP3D CATRM_ReadCGRCylinderGP3D(CATRM_CGRRecordCursor&);
void CATRM_SkipCGRBoundingGP3D(CATRM_CGRRecordCursor&);

//! Reads a record that has no tag, because its place decides its kind.
template <typename Record>
CATCGRSchema_Handle<Record> CATRM_ReadCGRRecord(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    context.EnterRecord(cursor);
    CATCGRSchema_Handle<Record> record = Base_MakeHandle<Record>();
    CATRM_ReadCGRBody(cursor, *record, context);
    context.LeaveRecord();
    return record;
}

//! Reads a tag and the record that it announces.
CATCGRSchema_Handle<> CATRM_CGRCreateEntity(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context);

} // namespace tovan::internal
