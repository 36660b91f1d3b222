#include "CATRM/container/CATRM_MappedDocument.hxx"

#include "CATBase/CATBase_Exception.hxx"

#include <tovan/base/Base_FileSystemHelper.hxx>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/device/mapped_file.hpp>

namespace tovan::internal {
namespace {

//! The system's own errors for these cases are obscure, and opening a pipe would wait for ever.
void RequireFileWithContent(const boost::filesystem::path& path)
{
    const boost::filesystem::file_status status = boost::filesystem::status(path);
    if (!exists(status))
        throw std::runtime_error("there is no such file");
    if (!is_regular_file(status))
        throw std::runtime_error("it is not a regular file");
    if (file_size(path) == 0)
        throw std::runtime_error("the file is empty");
}

} // namespace

CATRM_MappedDocument CATRM_MapFile(const Base_UTF16String& path)
{
    try {
        const boost::filesystem::path file = Base_FileSystemHelper::ToBoostPath(path);
        RequireFileWithContent(file);
        const auto mapping = std::make_shared<boost::iostreams::mapped_file_source>(file);
        const Base_ByteView::Bytes bytes(reinterpret_cast<const std::uint8_t*>(mapping->data()), mapping->size());
        return {mapping, CATRM_MakeView(bytes, "container")};
    } catch (const std::exception& error) {
        CATRM_ThrowInvalidSource(std::string("Failed to map file due to: ") + error.what());
    }
}

} // namespace tovan::internal
