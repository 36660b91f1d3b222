#pragma once

#include <string_view>

// The type and attribute names by which the annotations of a part are found. A name marked "unconfirmed" was met in
// no document at hand; one marked "unknown" is a placeholder that finds nothing until the real name is known.

namespace tovan::internal::CATRM_PMINames {

// Types of the drawing stream, and of the main stream for captures.
constexpr std::string_view Capture = "CATTPSCapture";           // unconfirmed
constexpr std::string_view DatumFeatureDft = "DftDatumFeature"; // unconfirmed
constexpr std::string_view DatumTargetDft = "DftDatumTarget";   // unconfirmed
constexpr std::string_view Tolerance = "DftGDT";
constexpr std::string_view Roughness = "DftRough"; // unconfirmed
constexpr std::string_view DatumFeatureDrw = "DrwDatumFeature";
constexpr std::string_view DatumTargetDrw = "DrwDatumTarget"; // unconfirmed
constexpr std::string_view Dimension = "DrwDimension";
constexpr std::string_view Leader = "DrwLeader";
constexpr std::string_view Text = "DrwText";
constexpr std::string_view View = "View";

// The counterparts in the main stream, which link to the objects of the drawing stream.
constexpr std::string_view CounterpartView = "CATTPSView";
constexpr std::string_view ViewLink = "ViewBloc";
constexpr std::string_view AnnotationLink = "AnnotBloc";

// The drafting standard.
constexpr std::string_view Standard = "DrwStandard";
constexpr std::string_view StandardName = "StandardName";

// Every drawing entity and annotation.
constexpr std::string_view PositionX = "AnnPositionX";
constexpr std::string_view PositionY = "AnnPositionY";
constexpr std::string_view AuxValue = "CharSlant"; // unconfirmed
constexpr std::string_view Visibility = "DisplayModeTextBox";
constexpr std::string_view DirectAnchor = "AnchorPos";
constexpr std::string_view OtherDirectAnchor = "AnchorPosition";
constexpr std::string_view VerticalAnchor = "VertAnchor";
constexpr std::string_view HorizontalAnchor = "HorzAnchor";
constexpr std::string_view LeaderLinks = "LeaderList";

// Captures and leaders.
constexpr std::string_view LeaderTargetX = "XList";
constexpr std::string_view LeaderTargetY = "YList";
constexpr std::string_view LeaderAttach = "AnchorPoint";
constexpr std::string_view LeaderEndSymbol = "SymbolType";
constexpr std::string_view LeaderStartMarker = "SymbolTypeTail"; // unconfirmed

// Datum features and targets.
constexpr std::string_view DatumCode = "Version";
constexpr std::string_view LabelLinks = "SubtextList";
constexpr std::string_view LabelValue = "TextString";
constexpr std::string_view LabelStyle = "TextStyle";
constexpr std::string_view LabelHeight = "CharHeight";
constexpr std::string_view TargetTextLinks = "unknown: datum target texts";

// Texts.
constexpr std::string_view RichText = "RTFString";
constexpr std::string_view TextDisplay = "TextGlobalParameter";
constexpr std::string_view FacesCamera = "TPSDisplayParallelOnScreen";
constexpr std::string_view LeaderGaps = "AnchorLeaderDelta";

// Dimensions.
constexpr std::string_view DimensionDefinition = "DimensionEarly";
constexpr std::string_view DimensionLayout = "DimStyle";
constexpr std::string_view DimensionComponents = "DimInst";
constexpr std::string_view GeometryGroup = "DimMath";
constexpr std::string_view LineGroup = "DimLine";
constexpr std::string_view ExtensionGroup = "ExtensionLine";
constexpr std::string_view ValueTextGroup = "DimValCompMain";
constexpr std::string_view ToleranceGroup = "DimTolMain";
constexpr std::string_view ShiftGroup = "DimValInst";
constexpr std::string_view FrameGroup = "DimValStyle";

// Tolerances.
constexpr std::string_view Characteristics = "ToleranceType";
constexpr std::string_view Compartments = "StringList";
constexpr std::string_view UpperText = "UpperText";
constexpr std::string_view LowerText = "LowerText";
constexpr std::string_view RightTextLink = "unknown: right text link";
constexpr std::string_view RightTextObjectLink = "unknown: right text object";
constexpr std::string_view RightText = "unknown: right text";
constexpr std::string_view KneeLengths = "unknown: knee lengths";
constexpr std::string_view KneeAttachCodes = "unknown: knee attach codes";

// Views.
constexpr std::string_view ViewScale = "DisplayRatioBloc";
constexpr std::string_view ViewPlacementLink = "AbsoluteAxis";
constexpr std::string_view ViewPlacement = "DataBloc";
constexpr std::string_view ViewAnnotationSet = "DrwDressUp";
constexpr std::string_view ViewDimensions = "DimensionList";
constexpr std::string_view ViewTexts = "DrwTextList";

} // namespace tovan::internal::CATRM_PMINames
