/*
 * Maps a release string to the level of the modeller by searching the table of known releases in
 * order.
 */
#include "CATRM/solid/CATRM_CGMLayout.hxx"
#include "CATRM/solid/CATRM_CGMNames.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_CGMNames;

bool MatchesRelease(const Names::Release& release, std::string_view text)
{
    if (text.size() != release.myText.size())
        return false;
    // For "2014Fall@" with a free suffix, the nine characters up to the '@' are compared.
    const std::size_t compared = release.myHasFreeSuffix ? release.myText.find('@') + 1 : release.myText.size();
    return text.substr(0, compared) == release.myText.substr(0, compared);
}

} // namespace

std::uint16_t CATRM_CGMLevelFromString(std::string_view release)
{
    for (const Names::Release& known : Names::Releases) {
        if (MatchesRelease(known, release))
            return known.myLevel;
    }
    // Level 0 means an unknown release.
    return 0;
}

} // namespace tovan::internal
