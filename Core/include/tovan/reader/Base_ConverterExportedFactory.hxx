#pragma once

#include <tovan/reader/Base_FileFormatRecognizer.hxx>
#include <tovan/reader/Base_Reader.hxx>
#include <tovan/reader/Base_ReaderParameters.hxx>

#include <span>

namespace tovan {

//! All that the core sees of a plug-in: the object that its CreateConverterFactory answers.
class TOVAN_CORE_API Base_ConverterExportedFactory : public Base_Allocated
{
public:
    virtual ~Base_ConverterExportedFactory();

    virtual std::shared_ptr<Base_FileFormatRecognizer> Recognizer() const = 0;
    bool RecognizeFile(const Base_UTF16String& path) const { return Recognizer()->RecognizeFileToRead(path); }

    //! A reader that shares the factory's parameters.
    virtual std::shared_ptr<Base_Reader> CreateReader() const = 0;

    //! Shares \a parameters with the readers made from now on. False when they are another plug-in's.
    virtual bool SetParameters(const std::shared_ptr<Base_ReaderParametersImpl>& parameters) = 0;

    //! Stores \a parameters as bytes. False when they are another plug-in's.
    virtual bool ParametersToBuffer(const std::shared_ptr<Base_ReaderParametersImpl>& parameters,
                                    std::vector<char>& buffer) const = 0;

    //! Restores the factory's parameters in place, so that its earlier readers see them too.
    //! False when the bytes hold another plug-in's parameters.
    //! \throws boost::archive::archive_exception when they hold none
    virtual bool ParametersFromBuffer(std::span<const char> buffer) = 0;
};

//! Loads the plug-in library of that name ("Name" for libName.so or Name.dll) and answers a new factory of it.
//! The library stays loaded, since models keep providers whose code it holds.
//! \throws Base_Exception
TOVAN_CORE_API std::unique_ptr<Base_ConverterExportedFactory> Base_LoadPlugin(const std::string& name);

} // namespace tovan
