#pragma once

#include <tovan/base/Base_UTF16String.hxx>

#include <vector>

namespace tovan {

//! Tells by a file's name whether a plug-in takes it. Extensions are listed with their dot.
class TOVAN_CORE_API Base_FileFormatRecognizer
{
public:
    virtual ~Base_FileFormatRecognizer();

    bool RecognizeFileToRead(const Base_UTF16String& path) const;
    bool RecognizeFileToWrite(const Base_UTF16String& path) const;

    virtual std::vector<std::string> ReadExtensions() const = 0;
    virtual std::vector<std::string> WriteExtensions() const = 0;
};

} // namespace tovan
