/*
 * Connects the CAT reader to the core's plug-in mechanism: CreateConverterFactory makes a factory
 * that ties together the reader, its parameters and the recognizer for its file formats. The
 * recognizer offers extensions for reading only.
 */
#include "CATImpl/CATImpl_ReaderParameters.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/reader/Base_ReaderExportedFactory.hxx>

namespace tovan::internal {
namespace {

std::string WithDot(std::string_view extension)
{
    // The extension is copied into a string first, because a character cannot be added to a
    // string_view.
    return '.' + std::string(extension);
}

class CATBase_FileFormatRecognizer final : public Base_FileFormatRecognizer
{
public:
    std::vector<std::string> ReadExtensions() const override
    {
        namespace Names = CATRM_DocumentNames;
        return {WithDot(Names::PartExtension), WithDot(Names::ProductExtension), WithDot(Names::CGRExtension)};
    }

    // An empty list, as this plug-in offers no format for writing.
    std::vector<std::string> WriteExtensions() const override { return {}; }
};

using CATExport_ConverterExportedFactory =
    Base_ReaderExportedFactory<CAT_Reader, CAT_ReaderParameters, CATImpl_ReaderParameters,
                               CATBase_FileFormatRecognizer>;

} // namespace
} // namespace tovan::internal

//! The plug-in's entry point. The core owns the factory.
extern "C" TOVAN_CAT_API tovan::Base_ConverterExportedFactory* CreateConverterFactory()
{
    return new tovan::internal::CATExport_ConverterExportedFactory;
}
