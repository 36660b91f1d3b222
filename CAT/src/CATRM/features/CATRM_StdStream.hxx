#pragma once

#include <tovan/base/Base_ByteView.hxx>

#include <boost/property_tree/ptree.hpp>

#include <unordered_map>

namespace tovan::internal {

//! Reads a type-definition stream and answers the settings of its drafting standards, by the standard's name ("ISO").
//! Blanks in the keys become underscores, and a node's data is its values with blanks between them.
//! \throws CATRM_InvalidSource
std::unordered_map<std::string, boost::property_tree::ptree> CATRM_BuildStdPtree(Base_ByteView::Bytes stream);

} // namespace tovan::internal
