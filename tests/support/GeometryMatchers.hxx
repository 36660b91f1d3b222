/*
 * Prints points as their coordinates in failure messages and matches a point by its distance from
 * an expected one.
 */
#pragma once

#include <gmock/gmock.h>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <ostream>

// Stands in the global namespace, as gp_Pnt does, so that GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const gp_Pnt& point, std::ostream* stream)
{
    *stream << '(' << point.X() << ", " << point.Y() << ", " << point.Z() << ')';
}

inline void PrintTo(const gp_Pnt2d& point, std::ostream* stream)
{
    *stream << '(' << point.X() << ", " << point.Y() << ')';
}

namespace tovan::test {

MATCHER_P2(IsWithin, tolerance, expected, "")
{
    *result_listener << "which is " << arg.Distance(expected) << " away";
    // The bound is inclusive.
    return arg.Distance(expected) <= tolerance;
}

inline auto IsAt(const gp_Pnt& expected, double tolerance = 1e-9)
{
    return IsWithin(tolerance, expected);
}

inline auto IsAt(double u, double v, double tolerance = 1e-9)
{
    return IsWithin(tolerance, gp_Pnt2d(u, v));
}

} // namespace tovan::test
