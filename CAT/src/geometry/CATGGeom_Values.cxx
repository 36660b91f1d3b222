/*
 * Builds square, unit axes from the schema's raw vectors by cross products, so directions stored
 * slightly askew still give a proper placement.
 */
#include "geometry/CATGGeom_Values.hxx"

#include <tovan/geometry/ModelData_Checks.hxx>

namespace tovan::internal {

namespace {

gp_Dir Cross(const gp_Dir& left, const gp_Dir& right)
{
    return ModelData_Direction(left.XYZ().Crossed(right.XYZ()));
}

} // namespace

gp_Ax2 CATGGeom_MakeAxis2Placement(const CATSchema_Frame& frame)
{
    const gp_Dir xAxis = ModelData_Direction(frame.myFirstDirection);
    return {frame.myOrigin, Cross(xAxis, ModelData_Direction(frame.mySecondDirection)), xAxis};
}

gp_Ax3 CATGGeom_MakeAxis3Placement(const CATSchema_AxisSystem& system)
{
    const gp_Dir zAxis = ModelData_Direction(system.myThirdDirection);
    const gp_Dir yAxis = Cross(zAxis, ModelData_Direction(system.myFirstDirection));
    gp_Ax3 placement(system.myOrigin, zAxis, Cross(yAxis, zAxis));
    // The cross products alone give a right-handed frame. With z (0, 0, 1) and x (1, 0, 0) the
    // computed y is (0, 1, 0); a stored second direction of (0, -1, 0) makes the product -1, and y
    // is turned round.
    if (yAxis.XYZ().Dot(system.mySecondDirection) < 0)
        placement.YReverse();
    return placement;
}

Algo_SplineBasis CATGGeom_SplineBasis(const CATSchema_KnotVector& knots)
{
    return {static_cast<int>(knots.myDegree), knots.myKnots, knots.myMultiplicities};
}

} // namespace tovan::internal
