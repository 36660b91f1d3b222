#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"
#include "modelgen/CATModelG_BodyNames.hxx"
#include "modelgen/CATModelG_TransferOptions.hxx"

#include <tovan/model/ModelData_Appearance.hxx>

#include <optional>

namespace tovan::internal {

//! What the B-rep and the polygonal provider of one part share. It keeps the document alive for them.
class CATModelG_RepresentationProviderContext
{
public:
    CATModelG_RepresentationProviderContext(std::shared_ptr<const CATBase_PartModel> partModel,
                                            std::shared_ptr<ModelData_AppearanceRepository> appearances,
                                            const CATModelG_TransferOptions& options, bool inheritsAppearance)
        : myPartModel(std::move(partModel)), myAppearances(std::move(appearances)), myOptions(options),
          myInheritsAppearance(inheritsAppearance)
    {}

    const std::shared_ptr<const CATBase_PartModel> myPartModel;          //!< Never null.
    const std::shared_ptr<ModelData_AppearanceRepository> myAppearances; //!< Never null.
    const CATModelG_TransferOptions myOptions;

    //! An instance above the part has an appearance, so the part's shapes get none of their own.
    const bool myInheritsAppearance;

    //! Built on first use, without a lock: the providers of one part do not run at the same time.
    const CATModelG_MappedBrpGraph& MappedBrpGraph()
    {
        if (!myMappedBrpGraph)
            myMappedBrpGraph.emplace(*myPartModel);
        return *myMappedBrpGraph;
    }

    //! Built on first use, as the graph.
    const CATModelG_BodyNameMap& BodyNames()
    {
        if (!myBodyNames)
            myBodyNames = CATModelG_CollectBodyNames(*myPartModel, MappedBrpGraph());
        return *myBodyNames;
    }

private:
    std::optional<CATModelG_MappedBrpGraph> myMappedBrpGraph;
    std::optional<CATModelG_BodyNameMap> myBodyNames;
};

using CATModelG_ContextHandle = std::shared_ptr<CATModelG_RepresentationProviderContext>;

} // namespace tovan::internal
