#pragma once

#include "support/ByteWriter.hxx"

#include <filesystem>

namespace tovan::test {

Bytes LoadFile(const std::filesystem::path& path);

//! Makes the folders that are missing, too.
void SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

//! A new folder that is removed, with all that is in it, when this object is destroyed.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return myPath; }

    //! Saves a file below the folder and answers its full path.
    std::string Save(const std::filesystem::path& relativePath, std::span<const std::uint8_t> bytes) const;

private:
    std::filesystem::path myPath;
};

} // namespace tovan::test
