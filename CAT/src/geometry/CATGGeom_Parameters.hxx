#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/ModelData_Curve2d.hxx>

// How the parameters that a document stores become those of the curves and surfaces made of it.

namespace tovan::internal {

//! How a walk down through offsets reads the links of each: an offset names its basis second, or a procedural offset
//! first.
struct CATGGeom_OffsetWalk
{
    //! When a procedural offset in the first place leads the walk down.
    enum class Procedural
    {
        Never,
        WhenAlone, //!< Only when it is the offset's one link.
        First,     //!< Also before a second link.
    };

    //! Links counted at the places the record stored them; otherwise among the surfaces that were read, as the
    //! converters of offsets count them.
    bool myIsByStoredPlace = true;
    Procedural myProcedural = Procedural::WhenAlone;
};

//! The surface that lends its parameters to \a surface: the one under any offsets, or the last offset whose links
//! lead no further down. Null if a link is missing.
const CATSchema_Surface* CATGGeom_BasisOfOffsets(const CATSchema_Surface* surface,
                                                 const CATGGeom_OffsetWalk& walk = {});

//! The document's (u, v) that a parameter on \a surface stands for; CATSchema_NoValue for a span that it lacks.
gp_Pnt2d CATGGeom_MapSurfaceParameters(const CATSchema_SurfaceParameter& parameter, const CATSchema_Surface* surface);

//! The pcurve at the end of the chain of edge curves that starts at \a entity, or null.
const CATSchema_PCurve* CATGGeom_PCurveOfEdgeCurve(const CATSchema_Entity& entity);

//! How a parameter that the document stores on a curve becomes one of the curve made of it: scaled, then shifted.
struct CATGGeom_ParameterMap
{
    double operator()(double parameter) const { return myScale * parameter + myShift; }

    double myScale = 1;
    double myShift = 0;
};

//! Whether the ellipse's first radius is below its second, so that it is made about its second axis.
template <typename Ellipse>
bool CATGGeom_IsMadeAboutSecondAxis(const Ellipse& ellipse)
{
    return ellipse.myFirstRadius < ellipse.mySecondRadius;
}

//! The map of the parameters of a circle or an ellipse, also under edge curves: the angle that one unit of the
//! document's parameter makes, and a quarter turn on an ellipse made about its second axis. The identity for any
//! other curve.
CATGGeom_ParameterMap CATGGeom_ConicParameterMap(const CATSchema_Curve& curve);

//! The stretch of \a curve, which was made of \a pcurve, that runs from \a start to \a end, backwards if need be.
//! If either is CATSchema_NoValue the pcurve's own range serves; if they are equal the curve is not trimmed.
ModelData_Curve2d CATGGeom_ReparametrizeCurve2d(const CATSchema_PCurve& pcurve, const ModelData_Curve2d& curve,
                                                double start, double end);

//! A stretch of a line as a B-spline, which unlike a Geom2d_Line keeps the parameter at any speed.
ModelData_BSplineCurve2d CATGGeom_MakeSegment(const CATSchema_PLine& line, double first, double last);

} // namespace tovan::internal
