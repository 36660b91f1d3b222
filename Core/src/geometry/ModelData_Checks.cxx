/*
 * Checks numbers before geometry is made of them and throws BaseError_InvalidGeometry for those
 * that do not pass. The value checks return what they were given, so they can stand inside the
 * expression that uses it.
 */
#include <tovan/geometry/ModelData_Checks.hxx>

namespace tovan {

namespace {

// The reciprocal of the largest magnitude, so that dividing 1 by an accepted size stays within
// that limit.
constexpr double MinMagnitude = 1 / ModelData_MaxMagnitude;

} // namespace

void ModelData_Require(bool condition, const char* complaint)
{
    if (!condition)
        throw BaseError_InvalidGeometry(complaint);
}

double ModelData_Checked(double value)
{
    ModelData_Require(ModelData_IsInRange(value), "A coordinate, length or parameter is out of range");
    return value;
}

gp_XY ModelData_Checked(const gp_XY& coordinates)
{
    return {ModelData_Checked(coordinates.X()), ModelData_Checked(coordinates.Y())};
}

gp_XYZ ModelData_Checked(const gp_XYZ& coordinates)
{
    return {ModelData_Checked(coordinates.X()), ModelData_Checked(coordinates.Y()), ModelData_Checked(coordinates.Z())};
}

double ModelData_CheckedPositive(double value)
{
    ModelData_Require(ModelData_Checked(value) >= MinMagnitude, "A radius, weight or scale is not positive");
    return value;
}

gp_Dir ModelData_Direction(const gp_XYZ& vector)
{
    ModelData_Require(ModelData_Checked(vector).Modulus() >= MinMagnitude, "A direction has no length");
    // Becomes a gp_Dir here, which scales it to length one: (0, 3, 4) gives (0, 0.6, 0.8).
    return vector;
}

} // namespace tovan
