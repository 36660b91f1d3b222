#pragma once

#include "CATRM/container/CATRM_StgObject.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <tovan/base/Base_ByteView.hxx>

#include <optional>

namespace tovan::internal {

//! How the records of a stream are encoded.
struct CATRM_CGRFormat
{
    std::uint32_t myLevel = 0; //!< Zero where there is no tessellation.
    bool myIsSwapped = false;
};

//! The record stream of a tessellation, and how its records are encoded.
struct CATRM_CGRContainer
{
    CATRM_CGRFormat myFormat;
    CATRM_StreamBytes myRecords;
};

//! Opens a .cgr file or the tessellation container of a part; none when the bytes are no such container.
std::optional<CATRM_CGRContainer> CATRM_ReadCGRContainer(const Base_ByteView& document);

//! Reads a .cgr file or the tessellation stream of a part, which is a container of the same layout.
//! Answers the top record; none when the bytes are no such container or hold no tessellation.
//! \throws CATRM_InvalidSource, CATRM_DynamicTessellationException
CATCGRSchema_Handle<> CATRM_ReadCGRContent(const Base_ByteView& document);

//! Reads the top record of a record stream; none when there is no tessellation.
//! \throws CATRM_InvalidSource, CATRM_DynamicTessellationException
CATCGRSchema_Handle<> CATRM_ReadCGRRecords(Base_ByteView::Bytes records, const CATRM_CGRFormat& format);

} // namespace tovan::internal
