#pragma once

#include <boost/intrusive_ptr.hpp>
#include <boost/property_tree/ptree.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace tovan::internal {

class CATPMISchema_Entity;
class CATPMISchema_View;
class CATPMISchema_Capture;

//! The annotations of a part, and the drafting standard by which they are drawn.
struct CATBase_PMIData
{
    CATBase_PMIData();
    CATBase_PMIData(CATBase_PMIData&&) noexcept;
    CATBase_PMIData& operator=(CATBase_PMIData&&) noexcept;
    ~CATBase_PMIData();

    std::vector<boost::intrusive_ptr<CATPMISchema_View>> myViews;                   //!< In the order of their objects.
    std::vector<boost::intrusive_ptr<CATPMISchema_Capture>> myCaptures;             //!< The same.
    std::unordered_map<std::string, boost::property_tree::ptree> myTypeDefinitions; //!< The standards, by name.
    std::string myTypeDefinitionKey; //!< The name of the part's standard.
    //! Every entity by the identifier of its object; the first made of an identifier stays.
    std::unordered_map<std::uint32_t, boost::intrusive_ptr<CATPMISchema_Entity>> myEntities;
};

} // namespace tovan::internal
