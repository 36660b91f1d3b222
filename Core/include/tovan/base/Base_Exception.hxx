#pragma once

#include <tovan/base/Base_UTF16String.hxx>

#include <stdexcept>

namespace tovan {

//! Base of every exception of the SDK. Copies share the text.
class TOVAN_CORE_API Base_Exception : public std::runtime_error
{
public:
    explicit Base_Exception(const Base_UTF16String& text);

    Base_UTF16String What() const { return what(); }
};

//! A file was written by a version of its application that the reader does not know.
class TOVAN_CORE_API BaseError_UnsupportedVersion : public Base_Exception
{
public:
    BaseError_UnsupportedVersion(const Base_UTF16String& found, const Base_UTF16String& minimum,
                                 const Base_UTF16String& maximum);
};

} // namespace tovan
