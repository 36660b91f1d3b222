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

//! Reads a feature stream.
//! \param documents what its external links point into; it must outlive the objects
//! \throws CATRM_InvalidSource
CATSchema_SpecObjects CATRM_ReadSpecStream(Base_ByteView::Bytes stream, CATRM_SpecSelection selection,
                                           const CATSchema_DocumentProperty& documents);

} // namespace tovan::internal
