/*
 * Declares one overload for each kind of record, so the static type of the entity picks the reader
 * at compile time. Each overload takes the fields from the shared cursor of the reader and writes
 * them into an entity that the caller has created and linked. Nothing is returned, so a caller
 * gets no status to test. A new kind of record needs its own overload here, as a type derived from
 * a listed one would otherwise bind to the reader of its base without a diagnostic.
 */
#pragma once

#include "CATRM/solid/CATRM_CGMFieldReader.hxx"
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {

// The reader of the body of each kind of record. A body begins after the references of its record, which the entity
// has as links already, and the entities that it links have been read.

// Points and laws.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_CartesianPoint& entity);
// The local value is stored before the span, which is a signed number.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnSurface& entity);
// Reads nothing: this kind of point has no fields in its body, and the overload exists so that it
// can be called like the others.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_MacroPoint& entity);
// Relies on the stored links of the point, including those whose record was not read, because the
// parameters are matched to them by position. In some layouts the number of links is also the
// number of parameters.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnEdgeCurve& entity);
// The three laws begin with the same header of parameters and differ in what follows: two values
// here, three for the linear law and whole arrays for the spline law.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ConstantLaw& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_LinearLaw& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SplineLaw& entity);

// Curves, and the splines on surfaces.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Line& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Circle& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Ellipse& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Helix& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ProcCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SplineCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PSpline& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_NURBSCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_IntCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SimCurve& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_MergedCurve& entity);

// Pcurves.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PLine& entity);
// In the compact layout the form of the centre depends on whether link 0 is a plane, so the body
// cannot be read correctly before that link is set.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PCircle& entity);
// Has a single layout, in which the centre is a surface parameter with its spans, followed by the
// radii, the rotation and the range.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PEllipse& entity);
// The range comes first, and the function for u is stored before the one for v.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PCurveEquation& entity);
// Fills the start and end parameters from the stored spans and local values, so they are valid
// only after the whole body has been read.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PNURBS& entity);

// Elementary and derived surfaces.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Plane& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Cylinder& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Cone& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Sphere& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Torus& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_TabulatedCylinder& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_RevolutionSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SweepSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_OffsetSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ProcOffsetSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_LinearTransfoSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SweepSegmentSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_BisectorSurface& entity);

// Spline and blend surfaces.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericFillet& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericRuledSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_FilletSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_DraftSurface& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ChamferSurface& entity);

// Topology.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Body& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Wire& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Vertex& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Edge& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Face& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Volume& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Shell& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Loop& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_VertexInVolume& entity);
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Lump& entity);

} // namespace tovan::internal
