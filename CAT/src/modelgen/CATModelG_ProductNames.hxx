#pragma once

#include <string_view>

// The names by which the objects of a product document are searched.

namespace tovan::internal::CATModelG_ProductNames {

//! A named value of the product's root object.
constexpr std::string_view RootMark = "IsRoot";

//! The instances of a product.
constexpr std::string_view InstanceList = "_Component";

// The named values of an instance that say whether it is shown, and how, are among the marshalled names.

constexpr std::string_view InstanceName = "_InstanceName";

//! From an instance to the representations of what it places; its first link holds the placement.
constexpr std::string_view RepresentationBag = "_BagRepsList";
constexpr std::string_view Position = "_Position";

// From a representation bag to the .cgr file of a product that is only a shape.
constexpr std::string_view Representations = "_Reps";
constexpr std::string_view Shapes = "_Shapes";

} // namespace tovan::internal::CATModelG_ProductNames
