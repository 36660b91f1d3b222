#pragma once

#include <array>
#include <string_view>

// The names by which the feature tree of a part is searched for the folders and names of its bodies, and the names
// that are made for features that have none.

namespace tovan::internal::CATModelG_FeatureTreeNames {

//! The second name of the part's root feature.
constexpr std::string_view RootType = "MechanicalPart";

//! The features that a feature holds, and the first of the references to a feature.
constexpr std::string_view FeatureList = "_FtrList";

//! The name that the user gave a feature.
constexpr std::string_view NameAttribute = "MMAlias";

// Features that are folders of the tree, and those that hold the lumps of a body.
constexpr std::string_view GeometricalSet = "Open_body";
constexpr std::string_view Body = "HybridBody";
constexpr std::string_view WeldPrefix = "WELD-";
constexpr std::string_view LumpContainer = "Assemble";

// What shows in place of a folder's name when it has none, as in "Set.2", "Body.3", "Feature.7" and "PartBody".
constexpr std::string_view GeometricalSetLabel = "Set";
constexpr std::string_view BodyLabel = "Body";
constexpr std::string_view DefaultLabel = "Feature";
constexpr std::string_view FirstBodyName = "PartBody";
constexpr std::string_view NumberSeparator = ".";

//! Features that take the name of the feature that owns them.
constexpr std::array<std::string_view, 7> OwnedTypes = {"Pad", "Shaft", "Rib", "Pocket", "Groove", "Hole", "Slot"};

//! The other kind of body that carries a name of its own, besides Body.
constexpr std::string_view NamedType = "MechanicalTool";
constexpr std::string_view NamedSecondType = "HybridBody";

//! A feature of this second name is named by its first.
constexpr std::string_view TypeAsNameSecondType = "Solid";

// Attributes by whose number other features refer to a feature, after FeatureList.
constexpr std::string_view ResultIn = "ResultIN";
constexpr std::string_view ResultOut = "ResultOUT";

} // namespace tovan::internal::CATModelG_FeatureTreeNames
