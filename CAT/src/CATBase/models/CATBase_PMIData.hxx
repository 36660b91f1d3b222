#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <unordered_map>

namespace tovan::internal {

//! The annotations of a part, and the drafting standard by which they are drawn.
struct CATBase_PMIData
{
    std::unordered_map<std::string, boost::property_tree::ptree> myTypeDefinitions; //!< The standards, by name.
    std::string myTypeDefinitionKey; //!< The name of the part's standard.
};

} // namespace tovan::internal
