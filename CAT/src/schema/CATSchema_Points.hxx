#pragma once

#include "schema/CATSchema_Entity.hxx"
#include "schema/CATSchema_GeometryValues.hxx"

#include <algorithm>
#include <span>

namespace tovan::internal {

class CATSchema_Point : public CATSchema_Entity
{};

class CATSchema_CartesianPoint final : public CATSchema_Tagged<CATSchema_CartesianPoint, CATSchema_Point>
{
public:
    gp_XYZ myPoint;
};

//! Links its curve.
class CATSchema_PointOnCurve final : public CATSchema_Tagged<CATSchema_PointOnCurve, CATSchema_Point>
{
public:
    CATSchema_CurveParameter myParameter;
};

//! Links its surface.
class CATSchema_PointOnSurface final : public CATSchema_Tagged<CATSchema_PointOnSurface, CATSchema_Point>
{
public:
    double myU = 0.0;
    double myV = 0.0;
};

//! Links the pcurves or edge curves on which it lies.
class CATSchema_PointOnEdgeCurve final : public CATSchema_Tagged<CATSchema_PointOnEdgeCurve, CATSchema_Point>
{
public:
    //! The links on which the point has a parameter: entry i goes with myParameters[i], which exists.
    std::span<const CATSchema_Entity* const> Supports() const
    {
        const auto links = std::span(myReferences).subspan(myLeadingLink && !myReferences.empty() ? 1 : 0);
        return links.first(std::min(links.size(), myParameters.size()));
    }

    bool myLeadingLink = false; //!< The first link has no parameter.
    std::vector<CATSchema_CurveParameter> myParameters;
};

//! Links several descriptions of one point: points on edge curves, a Cartesian point, a point on a surface.
class CATSchema_MacroPoint final : public CATSchema_Tagged<CATSchema_MacroPoint, CATSchema_Point>
{};

} // namespace tovan::internal
