#pragma once

#include <tovan/base/Base_ByteView.hxx>
#include <tovan/base/Base_Exception.hxx>

namespace tovan::internal {

//! Base of the failures that end the read of a document with a log line and a false answer.
class CATBase_Exception : public Base_Exception
{
public:
    using Base_Exception::Base_Exception;
};

//! The file cannot be opened, is no CATIA V5 document, or is damaged.
class CATRM_InvalidSource : public CATBase_Exception
{
public:
    using CATBase_Exception::CATBase_Exception;
};

//! The tessellation is of the dynamic kind, which is not read.
class CATRM_DynamicTessellationException : public CATBase_Exception
{
public:
    CATRM_DynamicTessellationException() : CATBase_Exception("Unsupported Dynamic Tesselation") {}
};

[[noreturn]] void CATRM_ThrowInvalidSource(const std::string& message);

//! A cursor over bytes of a document: whatever it refuses is a CATRM_InvalidSource that names \a subject.
inline Base_ByteView CATRM_MakeView(Base_ByteView::Bytes bytes, const char* subject)
{
    return {bytes, subject, CATRM_ThrowInvalidSource};
}

} // namespace tovan::internal
