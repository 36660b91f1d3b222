/*
 * Reads and writes whole files for tests, and keeps a temporary folder for the lifetime of an
 * object. File errors surface as exceptions, except when the folder is removed.
 */
#include "support/TemporaryFolder.hxx"

#include <boost/filesystem/operations.hpp>

#include <fstream>

namespace tovan::test {

Bytes LoadFile(const std::filesystem::path& path)
{
    Bytes bytes(std::filesystem::file_size(path));
    std::ifstream file(path, std::ios::binary);
    // If opening failed, the stream is already in a failed state and this call throws at once.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

TemporaryFolder::TemporaryFolder()
    : myPath(std::filesystem::temp_directory_path() / boost::filesystem::unique_path("tovan-%%%%%%%%%%%%").string())
{
    std::filesystem::create_directory(myPath);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(myPath, ignored);
}

std::string TemporaryFolder::Save(const std::filesystem::path& relativePath, std::span<const std::uint8_t> bytes) const
{
    SaveFile(myPath / relativePath, bytes);
    return (myPath / relativePath).string();
}

} // namespace tovan::test
