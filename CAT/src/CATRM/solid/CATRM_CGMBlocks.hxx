#pragma once

#include "CATRM/solid/CATRM_CGMFieldReader.hxx"
#include "CATRM/solid/CATRM_CGMLayout.hxx"
#include "schema/CATSchema_Entities.hxx"

// Blocks that the bodies of several kinds of record share.

namespace tovan::internal {

//! The knots of a spline, in the compact layout or in the plain one.
CATSchema_KnotVector CATRM_ReadSplineBlock(CATRM_CGMFieldReader& fields);

//! An origin and three directions.
CATSchema_AxisSystem CATRM_ReadAxisSystem(CATRM_CGMFieldReader& fields);

//! An origin and two directions.
CATSchema_Frame CATRM_ReadFrame(CATRM_CGMFieldReader& fields);

//! Local u and v, and their spans.
CATSchema_SurfaceParameter CATRM_ReadSurfaceParameter(CATRM_CGMFieldReader& fields);

//! A 16-bit value, and a second one when a byte says so. Neither is used.
void CATRM_SkipOptionalShort(CATRM_CGMFieldReader& fields);

//! The range of a NURBS, as a span and a local value at each end, and the values after it.
template <typename Curve>
void CATRM_ReadNURBSRange(CATRM_CGMFieldReader& fields, Curve& curve)
{
    curve.myStart.mySpan = fields.Decode16();
    curve.myEnd.mySpan = fields.Decode16();
    fields.Read(curve.myStart.myLocal, curve.myEnd.myLocal);
    fields.Doubles(2);
    if (fields.Flag())
        CATRM_SkipOptionalShort(fields);
    if (fields.Level() >= CATRM_CGMLevel::SplineOptionalValue)
        fields.Decode16();
}

//! A function of one variable; null when it, or a function inside it, is of an unknown kind.
std::unique_ptr<CATSchema_MathFunction> CATRM_ReadMathFunction(CATRM_CGMFieldReader& fields);

//! The maps, the range and the values that follow in the body of an edge curve.
void CATRM_ReadMapList(CATRM_CGMFieldReader& fields, CATSchema_EdgeCurve& curve);

//! The \a rows by \a columns points of the grid whose first row and first column are plain and whose other points are
//! predicted from their neighbours and coded bit by bit in \a block.
std::vector<gp_XYZ> CATRM_DecodeCompressedPoints(Base_ByteView block, std::size_t rows, std::size_t columns);

} // namespace tovan::internal
