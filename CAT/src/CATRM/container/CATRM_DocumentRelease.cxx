#include "CATRM/container/CATRM_DocumentRelease.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_ContainerNames.hxx"

#include <charconv>

namespace tovan::internal {
namespace {

namespace Names = CATRM_ContainerNames;

constexpr std::uint32_t FirstRelease = 16;
constexpr std::uint32_t LastRelease = 34;

bool SkipPast(Base_ByteView& properties, std::string_view text)
{
    const std::size_t position = properties.AsString().find(text);
    if (position == std::string_view::npos)
        return false;
    properties.Skip(position + text.size());
    return true;
}

//! The first number that follows a release tag after the name of the last-save property.
std::uint32_t ParseReleaseText(Base_ByteView properties)
{
    const bool hasProperty = SkipPast(properties, Names::LastSaveProperty);
    while (hasProperty && SkipPast(properties, Names::ReleaseTag)) {
        const std::string_view text = properties.AsString();
        std::uint32_t release = 0;
        const std::errc error = std::from_chars(text.data(), text.data() + text.size(), release).ec;
        if (error == std::errc())
            return release;
        if (error == std::errc::result_out_of_range)
            properties.Fail("the release number is too large");
    }
    CATRM_ThrowInvalidSource("The document does not say which release saved it");
}

std::string FormatReleaseLabel(std::uint32_t release)
{
    return std::string(Names::ReleaseLabelPrefix) + std::to_string(release);
}

} // namespace

std::uint32_t CATRM_CheckDocumentRelease(const CATRM_StgStorage& root, const Base_ByteView& container)
{
    const CATRM_StgStorage& storage = CATRM_GetChildStorage(root, Names::ReleaseStorage);
    const CATRM_StgStream& stream = CATRM_GetChildStream(storage, Names::ReleaseStream);
    const CATRM_StreamBytes bytes = CATRM_JoinStreamBlocks(container, stream.myExtents);
    const std::uint32_t release = ParseReleaseText(CATRM_MakeView(bytes, "property sets"));
    if (release < FirstRelease || release > LastRelease) {
        throw BaseError_UnsupportedVersion(FormatReleaseLabel(release), FormatReleaseLabel(FirstRelease),
                                           FormatReleaseLabel(LastRelease));
    }
    return release;
}

} // namespace tovan::internal
