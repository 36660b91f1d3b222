/*
 * Composes exception texts: the base hands its UTF-16 text to std::runtime_error as UTF-8, so
 * what() yields UTF-8, and the version error builds its sentence from three versions.
 */
#include <tovan/base/Base_Exception.hxx>

namespace tovan {

Base_Exception::Base_Exception(const Base_UTF16String& text) : std::runtime_error(text.ToUTF8()) {}

BaseError_UnsupportedVersion::BaseError_UnsupportedVersion(const Base_UTF16String& found,
                                                           const Base_UTF16String& minimum,
                                                           const Base_UTF16String& maximum)
    : Base_Exception("Version " + found + " is not supported; versions " + minimum + " to " + maximum + " are")
{}

} // namespace tovan
