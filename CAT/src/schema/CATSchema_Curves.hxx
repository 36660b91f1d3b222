#pragma once

#include "schema/CATSchema_Entity.hxx"
#include "schema/CATSchema_GeometryValues.hxx"
#include "schema/CATSchema_MapX.hxx"
#include "schema/CATSchema_MathFunction.hxx"

#include <optional>

namespace tovan::internal {

class CATSchema_Curve : public CATSchema_Entity
{
public:
    virtual CATSchema_CurveParameter FirstParameter() const { return {1, myStartParameter}; }
    virtual CATSchema_CurveParameter LastParameter() const { return {1, myEndParameter}; }
    virtual double FirstParameterValue() const { return myStartParameter; }
    virtual double LastParameterValue() const { return myEndParameter; }

    //! The plain number that \a parameter stands for; CATSchema_NoValue when it names a span that the curve lacks.
    virtual double ParameterValue(CATSchema_CurveParameter parameter) const { return parameter.myLocal; }

    //! The curve itself or, for an edge curve, the first curve below it that is none; null when there is no such curve.
    const CATSchema_Curve* Basis() const;

    double myStartParameter = 0.0;
    double myEndParameter = 0.0;
};

//! A curve in the parameters of a surface, which is its first link.
class CATSchema_PCurve : public CATSchema_Curve
{};

//! Ties together the pcurves and edge curves that it links. It has no geometry of its own, and the parameter of link 0.
class CATSchema_EdgeCurve : public CATSchema_Curve
{
public:
    //! The map between the edge curve's parameter and that of link \a index; null when it is missing or of an unknown
    //! kind. The link stored first has the identity.
    const CATSchema_MapX* MapOfLink(std::size_t index) const;

    //! Entry i belongs to the link stored at place i + 1, whether or not that link is read.
    std::vector<std::unique_ptr<CATSchema_MapX>> myMaps;
};

//! What the four kinds of spline share, in space or on a surface.
template <typename Family>
class CATSchema_CurveWithKnots : public Family
{
public:
    double ParameterValue(CATSchema_CurveParameter parameter) const final { return myKnotVector.Value(parameter); }

    CATSchema_KnotVector myKnotVector;
};

template <typename Family, typename Point>
class CATSchema_CurveByPoles : public CATSchema_CurveWithKnots<Family>
{
public:
    CATSchema_CurveParameter FirstParameter() const final { return myStart; }
    CATSchema_CurveParameter LastParameter() const final { return myEnd; }

    //! The range as stored; myStartParameter and myEndParameter are the numbers that it stands for.
    CATSchema_CurveParameter myStart;
    CATSchema_CurveParameter myEnd;
    std::vector<Point> myPoles;
    std::vector<double> myWeights; //!< Empty unless the curve is rational.
};

//! A spline given by a point and its derivatives at each knot.
template <typename Family, typename Point>
class CATSchema_CurveBySamples : public CATSchema_CurveWithKnots<Family>
{
public:
    std::vector<Point> myPoints;
    std::vector<Point> myFirstDerivatives;
    std::vector<Point> mySecondDerivatives; //!< May be empty.
};

class CATSchema_Line final : public CATSchema_Tagged<CATSchema_Line, CATSchema_Curve>
{
public:
    gp_XYZ myOrigin;
    gp_XYZ myDirection;
};

class CATSchema_Circle final : public CATSchema_Tagged<CATSchema_Circle, CATSchema_Curve>
{
public:
    CATSchema_Frame myFrame;
    double myRadius = 0.0;
    double myParameterLength = 0.0; //!< The length of arc for one unit of the parameter.
};

class CATSchema_Ellipse final : public CATSchema_Tagged<CATSchema_Ellipse, CATSchema_Curve>
{
public:
    CATSchema_Frame myFrame;
    double myFirstRadius = 0.0;
    double mySecondRadius = 0.0;
    double myParameterLength = 0.0;
};

//! Only the range of a helix is kept: no geometry is made from it.
class CATSchema_Helix final : public CATSchema_Tagged<CATSchema_Helix, CATSchema_Curve>
{};

//! The offset of the profile of a tabulated cylinder or of a surface of revolution.
struct CATSchema_ProcCurveDefinition
{
    double myOffset = 0.0;
    gp_XYZ myDirection;
};

//! Links its basis curve.
class CATSchema_ProcCurve final : public CATSchema_Tagged<CATSchema_ProcCurve, CATSchema_Curve>
{
public:
    std::optional<CATSchema_ProcCurveDefinition> myProfileDefinition; //!< Nothing for an unknown procedure.
};

class CATSchema_NURBSCurve final
    : public CATSchema_Tagged<CATSchema_NURBSCurve, CATSchema_CurveByPoles<CATSchema_Curve, gp_XYZ>>
{};

class CATSchema_SplineCurve final
    : public CATSchema_Tagged<CATSchema_SplineCurve, CATSchema_CurveBySamples<CATSchema_Curve, gp_XYZ>>
{};

class CATSchema_PLine final : public CATSchema_Tagged<CATSchema_PLine, CATSchema_PCurve>
{
public:
    gp_XY myOrigin2d;
    gp_XY myDirection2d; //!< Of any length.
};

class CATSchema_PCircle final : public CATSchema_Tagged<CATSchema_PCircle, CATSchema_PCurve>
{
public:
    CATSchema_SurfaceParameter mySurfaceParameter; //!< The centre.
    double myRadius = 0.0;
    double myParameterLength = 0.0; //!< The length of arc for one unit of the parameter.
};

class CATSchema_PEllipse final : public CATSchema_Tagged<CATSchema_PEllipse, CATSchema_PCurve>
{
public:
    CATSchema_SurfaceParameter mySurfaceParameter; //!< The centre.
    double myFirstRadius = 0.0;
    double mySecondRadius = 0.0;
    double myRotationAngle = 0.0;
    double myParameterLength = 0.0;
};

class CATSchema_PCurveEquation final : public CATSchema_Tagged<CATSchema_PCurveEquation, CATSchema_PCurve>
{
public:
    //! Null when the function, or a part of it, is of an unknown kind.
    std::unique_ptr<CATSchema_MathFunction> myUFunction;
    std::unique_ptr<CATSchema_MathFunction> myVFunction;
};

class CATSchema_PNURBS final
    : public CATSchema_Tagged<CATSchema_PNURBS, CATSchema_CurveByPoles<CATSchema_PCurve, gp_XY>>
{};

//! Its range operations answer the whole of its knots, whatever myStartParameter and myEndParameter are.
class CATSchema_PSpline final
    : public CATSchema_Tagged<CATSchema_PSpline, CATSchema_CurveBySamples<CATSchema_PCurve, gp_XY>>
{
public:
    CATSchema_CurveParameter FirstParameter() const override;
    CATSchema_CurveParameter LastParameter() const override;
    double FirstParameterValue() const override { return myKnotVector.First(); }
    double LastParameterValue() const override { return myKnotVector.Last(); }
};

class CATSchema_IntCurve final : public CATSchema_Tagged<CATSchema_IntCurve, CATSchema_EdgeCurve>
{};

class CATSchema_SimCurve final : public CATSchema_Tagged<CATSchema_SimCurve, CATSchema_EdgeCurve>
{};

class CATSchema_MergedCurve final : public CATSchema_Tagged<CATSchema_MergedCurve, CATSchema_EdgeCurve>
{};

} // namespace tovan::internal
