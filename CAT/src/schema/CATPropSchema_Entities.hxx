#pragma once

#include "schema/CATSchema_SpecValue.hxx"

namespace tovan::internal {

//! What a document says about the product that it describes.
struct CATPropSchema_Product
{
    enum class Source
    {
        Unknown,
        Made,
        Bought
    };

    Source mySource = Source::Unknown;
    CATSchema_SharedString myPartNumber;
    CATSchema_SharedString myRevision;
    CATSchema_SharedString myDefinition;
    CATSchema_SharedString myNomenclature;
    CATSchema_SharedString myDescription;
};

//! A measure that was saved with a part.
struct CATPropSchema_Mechanical
{
    enum class Kind
    {
        Volume,
        Mass,
        SurfaceArea
    };

    Kind myKind = Kind::Volume;
    double myValue = 0.0; //!< In the unit in which it was stored.
};

//! A parameter of the product.
struct CATPropSchema_Custom
{
    CATSchema_SharedString myName;
    CATSchema_SpecValue myValue;
};

//! The properties of one document.
struct CATPropSchema_Entities
{
    std::optional<CATPropSchema_Product> myProduct;
    std::vector<CATPropSchema_Mechanical> myMechanical;
    std::vector<CATPropSchema_Custom> myCustom;
};

} // namespace tovan::internal
