#pragma once

#include "schema/CATSchema_Entity.hxx"
#include "schema/CATSchema_GeometryValues.hxx"

namespace tovan::internal {

class CATSchema_Surface : public CATSchema_Entity
{
public:
    virtual CATSchema_Limits Limits() const = 0;
};

//! A surface whose record holds its limits.
class CATSchema_LimitedSurface : public CATSchema_Surface
{
public:
    CATSchema_Limits Limits() const final { return myLimits; }

    CATSchema_Limits myLimits;
};

//! A surface that takes its shape and its limits from the surface that it links first.
class CATSchema_DerivedSurface : public CATSchema_Surface
{
public:
    //! All zero when the first link is missing or no surface.
    CATSchema_Limits Limits() const final;
};

//! A surface made by moving the curve that it links; u runs along that curve.
class CATSchema_ProfileSurface : public CATSchema_Surface
{
public:
    CATSchema_Limits Limits() const final;

    CATSchema_CurveParameter myUStart;
    CATSchema_CurveParameter myUEnd;
    double myVMin = 0.0;
    double myVMax = 0.0;
};

class CATSchema_Plane final : public CATSchema_Tagged<CATSchema_Plane, CATSchema_LimitedSurface>
{
public:
    CATSchema_Frame myFrame;
    double myUScale = 1.0;
    double myVScale = 1.0;
};

class CATSchema_Cylinder final : public CATSchema_Tagged<CATSchema_Cylinder, CATSchema_LimitedSurface>
{
public:
    CATSchema_Frame myFrame; //!< Of the base circle.
    double myRadius = 0.0;
    double myUScale = 1.0;
    double myVScale = 1.0;
};

class CATSchema_Cone final : public CATSchema_Tagged<CATSchema_Cone, CATSchema_LimitedSurface>
{
public:
    CATSchema_AxisSystem myAxisSystem;
    double myAngle = 0.0; //!< The complement of the semi-angle.
    double myRadius = 0.0;
    double myUScale = 1.0;
    double myVScale = 1.0;
    double myVOffset = 0.0;
};

class CATSchema_Sphere final : public CATSchema_Tagged<CATSchema_Sphere, CATSchema_LimitedSurface>
{
public:
    CATSchema_AxisSystem myAxisSystem;
    double myRadius = 0.0;
};

class CATSchema_Torus final : public CATSchema_Tagged<CATSchema_Torus, CATSchema_LimitedSurface>
{
public:
    CATSchema_AxisSystem myAxisSystem;
    double myMajorRadius = 0.0;
    double myMinorRadius = 0.0;
    double myUScale = 1.0;
    double myVScale = 1.0;
};

class CATSchema_NURBSSurface final : public CATSchema_Tagged<CATSchema_NURBSSurface, CATSchema_Surface>
{
public:
    CATSchema_Limits Limits() const override
    {
        return {myUKnots.First(), myUKnots.Last(), myVKnots.First(), myVKnots.Last()};
    }

    CATSchema_KnotVector myUKnots;
    CATSchema_KnotVector myVKnots;
    std::vector<gp_XYZ> myPoles;   //!< myUKnots.PoleCount() rows, each of myVKnots.PoleCount() poles.
    std::vector<double> myWeights; //!< Laid out like the poles; empty unless the surface is rational.
};

//! The parameter of the profile is myScale * u + myShift.
struct CATSchema_ProfileMap
{
    double myScale = 1.0;
    double myShift = 0.0;
};

class CATSchema_TabulatedCylinder final : public CATSchema_Tagged<CATSchema_TabulatedCylinder, CATSchema_ProfileSurface>
{
public:
    gp_XYZ myDirection;
    CATSchema_ProfileMap myUMap;
};

class CATSchema_RevolutionSurface final : public CATSchema_Tagged<CATSchema_RevolutionSurface, CATSchema_ProfileSurface>
{
public:
    CATSchema_AxisSystem myAxisSystem; //!< The profile turns about the third direction.
    //! The angle of the turn is v * myVScale / myReferenceRadius.
    double myReferenceRadius = 1.0;
    double myVScale = 1.0;
    CATSchema_ProfileMap myUMap;
};

//! Links a surface that has its shape, and the surface that it is an offset of.
class CATSchema_OffsetSurface final : public CATSchema_Tagged<CATSchema_OffsetSurface, CATSchema_LimitedSurface>
{
public:
    double myOffset = 0.0;
};

//! Links the surface that it is an offset of.
class CATSchema_ProcOffsetSurface final : public CATSchema_Tagged<CATSchema_ProcOffsetSurface, CATSchema_LimitedSurface>
{
public:
    double myOffset = 0.0;
};

class CATSchema_LinearTransfoSurface final
    : public CATSchema_Tagged<CATSchema_LinearTransfoSurface, CATSchema_DerivedSurface>
{
public:
    std::array<gp_XYZ, 3> myMatrix; //!< The images of the x, y and z axes.
    gp_XYZ myTranslation;
};

//! Straight lines between two boundary curves, which are given at each knot.
class CATSchema_GenericRuledSurface final
    : public CATSchema_Tagged<CATSchema_GenericRuledSurface, CATSchema_LimitedSurface>
{
public:
    //! A point, or a derivative, of each boundary.
    using Ruling = std::array<gp_XYZ, 2>;

    CATSchema_KnotVector myKnotVector;
    std::vector<Ruling> myPositions; //!< The three lists are equally long.
    std::vector<Ruling> myFirstDerivatives;
    std::vector<Ruling> mySecondDerivatives;
    double myRulingStart = 0.0; //!< The v of the first boundary.
    double myRulingEnd = 0.0;
};

//! The arc across a fillet, or its derivative along the spine.
struct CATSchema_FilletSection
{
    gp_XYZ myStart;
    gp_XYZ myEnd;
    gp_XYZ myCentre;
    double myAngle = 0.0;
};

//! A fillet given by its section at each knot of its spine.
class CATSchema_GenericFillet final : public CATSchema_Tagged<CATSchema_GenericFillet, CATSchema_LimitedSurface>
{
public:
    CATSchema_KnotVector myKnotVector;
    std::vector<CATSchema_FilletSection> mySectionValues; //!< The three lists are equally long.
    std::vector<CATSchema_FilletSection> mySectionFirstDerivatives;
    std::vector<CATSchema_FilletSection> mySectionSecondDerivatives;
    double mySectionLength = 0.0;   //!< The range of v across a section.
    double myReferenceLength = 0.0; //!< What the upper limit of v is when the limits cover the whole section.
};

class CATSchema_FilletSurface final : public CATSchema_Tagged<CATSchema_FilletSurface, CATSchema_DerivedSurface>
{
public:
    //! The kind of fillet whose generic fillet holds only the first half of each section.
    static constexpr std::int16_t HalfSectionKind = 3;

    std::int16_t myFilletKind = 0;
};

class CATSchema_ChamferSurface final : public CATSchema_Tagged<CATSchema_ChamferSurface, CATSchema_DerivedSurface>
{};

class CATSchema_DraftSurface final : public CATSchema_Tagged<CATSchema_DraftSurface, CATSchema_DerivedSurface>
{};

class CATSchema_SweepSurface final : public CATSchema_Tagged<CATSchema_SweepSurface, CATSchema_DerivedSurface>
{};

class CATSchema_SweepSegmentSurface final
    : public CATSchema_Tagged<CATSchema_SweepSegmentSurface, CATSchema_DerivedSurface>
{};

//! Takes its shape from the surface that it links first, but has limits of its own.
class CATSchema_BisectorSurface final : public CATSchema_Tagged<CATSchema_BisectorSurface, CATSchema_LimitedSurface>
{};

} // namespace tovan::internal
