/*
 * Holds string constants alone, without logic. The literal is what has to match a node's name in
 * the settings, while the C++ identifier is free, and the two often differ, as with
 * UnderlineOffsetName and "LeaderVertSpace".
 */
#pragma once

#include <array>
#include <string_view>

// The nodes of the drafting settings that annotations are drawn with, as the type definitions of a part name them.

namespace tovan::internal::CATPMIG_SettingsNames {

constexpr std::string_view SymbolGroupName = "DressUp";
constexpr std::string_view SymbolSizesName = "Symbols";
constexpr std::string_view SizeValueName = "Length";
constexpr std::string_view AngleValueName = "Angle";
constexpr std::string_view ExtentValueName = "Diameter";
constexpr std::string_view TextLeaderGroupName = "Annotation";
constexpr std::string_view LeaderShiftName = "LeaderGap";
constexpr std::string_view UnderlineOffsetName = "LeaderVertSpace";
constexpr std::string_view AnnotationGroupName = "Styles";
// The count is part of the type: a fifth name needs the 4 raised, and a removed name with the 4
// kept would leave an empty view at the end.
constexpr std::array<std::string_view, 4> LeaderKindNames = {"DatumFeature", "DatumTarget", "Text", "Tolerance"};
// Same spelling as the third entry of LeaderKindNames. The two literals are independent, so a
// change to one has to be made to the other as well.
constexpr std::string_view TextKindName = "Text";
constexpr std::string_view StyleName = "Default";
constexpr std::string_view TerminatorName = "Leader";
constexpr std::string_view TerminatorShapeName = "Symbol";
constexpr std::string_view SymbolValueName = "ArrowEndType";
constexpr std::string_view DimensionGroupName = "Dimension";
constexpr std::string_view TextGapName = "DIMLTextGap";
constexpr std::string_view FramedTextGapName = "DIMLFrameGap";
constexpr std::string_view LineExtensionName = "DIMLFlippedOverrun";
constexpr std::string_view ArrowRoomName = "SYMBReverseLimit";
constexpr std::string_view ExtensionGroupName = "DiameterDimension";
constexpr std::string_view ExtensionNodeName = "DimensionLine";
constexpr std::string_view ExtensionValueName = "LeaderLength";
constexpr std::string_view DimensionsSystemName = "DimensionsSystem";
constexpr std::string_view DimensionsSystemValueName = "OffsetLinear"; // unconfirmed

} // namespace tovan::internal::CATPMIG_SettingsNames
