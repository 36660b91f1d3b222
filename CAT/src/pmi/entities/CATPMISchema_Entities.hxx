#pragma once

#include "CATBase/CATBase_PMIEntityVisitor.hxx"
#include "pmi/entities/CATPMISchema_TextRun.hxx"
#include "schema/CATSchema_SpecValue.hxx"

#include <tovan/base/Base_HandledObject.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <unordered_map>

// The annotations of a part: views of annotations, the annotations themselves, their leaders, and the captures
// that show some of them from a stored camera. Positions are in the plane of the annotation's view, in mm.

namespace tovan::internal {

class CATPMISchema_Entity : public Base_HandledObject
{
public:
    virtual void Accept(CATBase_PMIEntityVisitor& visitor) const = 0;

    std::uint32_t myId = 0; //!< The identifier of the object that the entity was made from.
    std::string myName;
};

using CATPMISchema_Handle = boost::intrusive_ptr<CATPMISchema_Entity>;

//! Takes \a visitor through \a entities, leaving out the empty handles.
void CATPMISchema_AcceptAll(const std::vector<CATPMISchema_Handle>& entities, CATBase_PMIEntityVisitor& visitor);

//! A line from an annotation to the point that it annotates.
class CATPMISchema_Leader final : public CATPMISchema_Entity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    gp_XY myTargetPoint{0.0, 0.0};
    std::uint32_t myAttachCode = 0; //!< Where it leaves the annotation.
    std::int32_t myEndSymbol = 0;   //!< A symbol code of the document; -1 for the default of the annotation's kind.
    std::uint32_t myStartMarker = 0;
};

using CATPMISchema_LeaderHandle = boost::intrusive_ptr<CATPMISchema_Leader>;

class CATPMISchema_DrawingEntity : public CATPMISchema_Entity
{
public:
    void Accept(CATBase_PMIEntityVisitor&) const override {}

    gp_XY myPosition{0.0, 0.0};
    double myPlaneOffset = 0.0; //!< Along the normal of the view's plane.
    double myAuxValue = 0.0;
    bool myIsShown = true;
};

class CATPMISchema_AnnotationEntity : public CATPMISchema_DrawingEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<CATPMISchema_LeaderHandle> myLeaders;
    std::uint32_t myAnchorCode = 1; //!< Which point of the annotation's box lies at its position.
};

class CATPMISchema_DatumFeature : public CATPMISchema_AnnotationEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::int32_t myTypeCode = 0;
};

//! A datum feature labelled with plain strings.
class CATPMISchema_DatumFeatureDrw final : public CATPMISchema_DatumFeature
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<std::string> myLabels;
    double myLabelHeight = 1.0;
};

//! A datum feature labelled with rich text.
class CATPMISchema_DatumFeatureDft final : public CATPMISchema_DatumFeature
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    CATPMISchema_TextRuns myLabelText;
};

class CATPMISchema_Text final : public CATPMISchema_AnnotationEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    CATPMISchema_TextRuns myText;
    double myLeftGap = 0.0;  //!< The knee of the leaders that leave the text on its left.
    double myRightGap = 0.0; //!< The same on its right.
    bool myFacesCamera = false;
};

using CATPMISchema_TextHandle = boost::intrusive_ptr<CATPMISchema_Text>;

class CATPMISchema_DatumTarget : public CATPMISchema_AnnotationEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<CATPMISchema_TextHandle> myLinkedTexts;
};

class CATPMISchema_DatumTargetDrw final : public CATPMISchema_DatumTarget
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<std::string> myLabels; //!< Above and below the circle's diameter.
    double myLabelHeight = 1.0;
};

class CATPMISchema_DatumTargetDft final : public CATPMISchema_DatumTarget
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    CATPMISchema_TextRuns myLabelText;
};

//! A geometric tolerance: a feature control frame with texts around it.
class CATPMISchema_Tolerance final : public CATPMISchema_AnnotationEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<std::int32_t> myCharacteristicCodes; //!< One for each row of the frame.
    std::vector<CATPMISchema_TextRuns> myCompartments;
    CATPMISchema_TextRuns myTextAbove;
    CATPMISchema_TextRuns myTextBelow;
    CATPMISchema_TextRuns myTextRight;
    std::unordered_map<std::int32_t, double> myKneeLengths; //!< By the attach code of the leaders.
};

class CATPMISchema_Roughness final : public CATPMISchema_AnnotationEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;
};

class CATPMISchema_Dimension final : public CATPMISchema_DrawingEntity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::int32_t myKind = -1;     //!< Which construction draws it: linear, angular, radial...
    gp_XY myBasePoint1{0.0, 0.0}; //!< The ends of the dimension line.
    gp_XY myBasePoint2{0.0, 0.0};
    gp_XY mySidePoint1{0.0, 0.0}; //!< On the measured geometry.
    gp_XY mySidePoint2{0.0, 0.0};
    double myBaseOvershoot1 = 2.0;
    double myBaseOvershoot2 = 2.0;
    double mySideGap1 = 2.0;
    double mySideGap2 = 2.0;
    gp_XY myTextShift{0.0, 0.0};
    double myTextHeight = 1.0;
    double myPrecisionStep = 0.0;
    std::int32_t myValueUnit = 1;
    std::int32_t myValuePlacement = 1;
    double myValue = 0.0; //!< mm or radians
    std::int32_t myDirectionSelector = 2;
    std::int32_t myToleranceMode = 0;
    double myUpperTolerance = 0.0;
    double myLowerTolerance = 0.0;
    CATSchema_SharedString myPrefixMarkup; //!< With symbol tags such as <DIAMETER>.
    CATSchema_SharedString mySuffixMarkup;
    CATSchema_SharedString myTextBefore; //!< Plain text on one line.
    CATSchema_SharedString myTextAfter;
    std::int32_t myFrameKind = 0; //!< 5 draws a box around the value.
    std::int32_t myLineVariant = 0;
    double myShoulderLength = 0.0;
    double myLegAngle = 0.0; //!< degrees
    double myLegLength = 0.0;
    std::int32_t myArrowMode = 0;
    bool myArrowsOnBothEnds = true;
    std::int32_t myArrowCode1 = 0;
    std::int32_t myArrowCode2 = 0;
};

//! A plane of annotations, and the annotations in it.
class CATPMISchema_View final : public CATPMISchema_Entity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<CATPMISchema_Handle> myLinkedEntities; //!< May hold empty handles.
    double myScale = 1.0;
    gp_XYZ myOrigin{0.0, 0.0, 0.0};
    gp_XYZ myNormal{0.0, 0.0, 1.0};
    gp_XYZ myXDirection{0.0, 0.0, 1.0};
};

//! A stored camera, and the annotations that it shows.
class CATPMISchema_Capture final : public CATPMISchema_Entity
{
public:
    void Accept(CATBase_PMIEntityVisitor& visitor) const override;

    std::vector<CATPMISchema_Handle> myLinkedEntities; //!< May hold empty handles.
    gp_XYZ myCameraLocation{0.0, 0.0, 0.0};
    gp_XYZ myCameraTarget{0.0, 0.0, 0.0};
    gp_XYZ myCameraUp{0.0, 0.0, 1.0};
};

} // namespace tovan::internal
