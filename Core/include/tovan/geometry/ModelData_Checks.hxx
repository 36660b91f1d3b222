#pragma once

#include <tovan/base/Base_Exception.hxx>

#include <gp_Dir.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

// Open CASCADE trusts its arguments: given a number that is not finite, or so large that a step no longer changes it,
// its algorithms loop for ever or index past their arrays. Every number therefore passes one of these checks on its
// way into a curve or a surface.

namespace tovan {

//! The numbers describe no curve or surface.
class TOVAN_CORE_API BaseError_InvalidGeometry : public Base_Exception
{
public:
    using Base_Exception::Base_Exception;
};

//! No coordinate, length or parameter is larger. As millimetres this is a million kilometres, where a double still
//! resolves a micrometre.
constexpr double ModelData_MaxMagnitude = 1e12;

//! Whether the number is finite and within ModelData_MaxMagnitude.
constexpr bool ModelData_IsInRange(double value)
{
    return value >= -ModelData_MaxMagnitude && value <= ModelData_MaxMagnitude;
}

//! Throws BaseError_InvalidGeometry with the text \a complaint unless \a condition holds.
TOVAN_CORE_API void ModelData_Require(bool condition, const char* complaint);

//! These answer their argument, and throw BaseError_InvalidGeometry if it is not in range.
TOVAN_CORE_API double ModelData_Checked(double value);
TOVAN_CORE_API gp_XY ModelData_Checked(const gp_XY& coordinates);
TOVAN_CORE_API gp_XYZ ModelData_Checked(const gp_XYZ& coordinates);

//! The same for a radius, a weight or a scale, which must also be distinctly above zero.
TOVAN_CORE_API double ModelData_CheckedPositive(double value);

//! The direction of a vector. Throws BaseError_InvalidGeometry if it has none.
TOVAN_CORE_API gp_Dir ModelData_Direction(const gp_XYZ& vector);

} // namespace tovan
