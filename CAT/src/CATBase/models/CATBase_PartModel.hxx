#pragma once

#include "CATBase/models/CATBase_BrpGraph.hxx"
#include "CATBase/models/CATBase_Model.hxx"
#include "CATBase/models/CATBase_PMIData.hxx"
#include "schema/CATSchema_EntityTable.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <array>
#include <deque>

namespace tovan::internal {

class CATSchema_Body;

//! A .CATPart file.
class CATBase_PartModel final : public CATBase_Model
{
public:
    //! The six doubles that close the container header of the solid-modeller stream.
    using TrailerValues = std::array<double, 6>;

    double SizeLimit() const { return myTrailerValues[1]; } //!< mm
    double Tolerance() const { return myTrailerValues[2]; } //!< mm

    CATSchema_SpecObjects myFeatureObjects; //!< The part as a product: its number, revision and custom properties.
    CATSchema_SpecObjects myPMIObjects;     //!< The drawing objects of its annotations.
    CATBase_PMIData myPMIData;
    CATCGRSchema_Handle<> myTessellation; //!< The top record; null when the part has none that can be read.

    CATSchema_EntityTable myEntities;            //!< All solid-modeller entities; owns those below.
    std::vector<const CATSchema_Body*> myBodies; //!< In the order in which the part lists them, each once.
    TrailerValues myTrailerValues{};

    // Which features made which entities. The records do not move, so that they can point at each other.
    std::deque<CATBase_BrpEntry> myBrpEntries;
    std::deque<CATBase_BrpObject> myBrpObjects;
};

} // namespace tovan::internal
