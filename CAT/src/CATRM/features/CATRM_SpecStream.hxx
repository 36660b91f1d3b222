#pragma once

#include "schema/CATSchema_SpecObject.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! How much of a feature stream is wanted. What a stream's layout gives no way to jump over is read all the same.
enum class CATRM_SpecSelection
{
    Everything,
    Annotations, //!< Links and early attributes only of the types that annotations are made of.
    Definitions  //!< Headers, plain attributes and literal values: no contents, early attributes or named values.
};

//! Reads the feature stream that begins at the first byte of \a view.
//! \param documents what its external links point into; may be null, and must outlive the objects
CATSchema_SpecObjects CATRM_ReadSpecStream(Base_ByteView view, CATRM_SpecSelection selection,
                                           const CATSchema_DocumentProperty* documents);

} // namespace tovan::internal
