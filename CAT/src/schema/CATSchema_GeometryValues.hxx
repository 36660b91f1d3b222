#pragma once

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cstdint>
#include <limits>
#include <vector>

namespace tovan::internal {

//! Stands for a parameter that could not be found.
constexpr double CATSchema_NoValue = std::numeric_limits<double>::max();

//! A parameter on a curve. On a spline it is measured from the start of a span; on any other curve the span is idle.
struct CATSchema_CurveParameter
{
    std::int32_t mySpan = 1;
    double myLocal = 0.0;
};

//! A pair of parameters on a surface.
struct CATSchema_SurfaceParameter
{
    CATSchema_CurveParameter myU;
    CATSchema_CurveParameter myV;
    bool myHasSpans = false; //!< Without spans the local values are the parameters themselves, also on a spline.
};

//! A box in the parameters of a surface.
struct CATSchema_Limits
{
    double myUMin = 0.0;
    double myUMax = 0.0;
    double myVMin = 0.0;
    double myVMax = 0.0;
};

//! A point and the two directions that span a plane through it.
struct CATSchema_Frame
{
    gp_XYZ myOrigin;
    gp_XYZ myFirstDirection;
    gp_XYZ mySecondDirection;
};

//! A frame with its axis; it may be left-handed.
struct CATSchema_AxisSystem : CATSchema_Frame
{
    gp_XYZ myThirdDirection;
};

struct CATSchema_KnotVector
{
    //! The start of the span plus the local value; CATSchema_NoValue when there is no such span.
    double Value(CATSchema_CurveParameter parameter) const;

    //! The first and the last knot; 0 when there is none.
    double First() const { return myKnots.empty() ? 0.0 : myKnots.front(); }
    double Last() const { return myKnots.empty() ? 0.0 : myKnots.back(); }

    //! The number of poles of a NURBS over these knots.
    std::uint64_t PoleCount() const;

    std::uint32_t myDegree = 0;
    std::int32_t myFirstKnotIndex = 0; //!< The knot at which span 1 starts.
    std::vector<double> myKnots;       //!< Each value once.
    std::vector<int> myMultiplicities; //!< As many as there are knots.
};

} // namespace tovan::internal
