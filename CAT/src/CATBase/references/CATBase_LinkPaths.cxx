/*
 * Finds the file that a stored link means, although the documents may have been moved since they
 * were saved. CATBase_ResolveExternalLinkPath turns the link into candidate paths and answers the
 * first that is a regular file. One candidate comes from CATBase_RelativeToDocument, which uses
 * Split to take the link and the document's recorded path apart and compares them folder by
 * folder. That comparison works on text alone; only IsRegularFile looks at the disk.
 */
#include "CATBase/references/CATBase_LinkPaths.hxx"

#include "CATBase/references/CATBase_ReferenceNames.hxx"

#include <tovan/base/Base_FileSystemHelper.hxx>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem/operations.hpp>

namespace tovan::internal {
namespace {

namespace Names = CATBase_ReferenceNames;

//! A stored path taken apart: "C:", "\\host\share" or "\" and then its folders and file, without "." and "..".
struct StoredPath
{
    // Empty for a path that starts at no root, and for a share path that lacks its host or share
    // name.
    std::string myRoot;
    std::vector<std::string> myParts;
};

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

std::vector<std::string> SplitParts(std::string_view path)
{
    std::vector<std::string> parts;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
        const std::string_view part = path.substr(0, end);
        // A ".." removes the folder before it, but stays when there is none to remove: "a\..\..\b"
        // becomes "..", "b".
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!part.empty() && part != ".")
            parts.emplace_back(part);
        // The last part has no separator after it, so end + 1 would pass the end of the view,
        // which remove_prefix does not allow.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return parts;
}

StoredPath Split(std::string_view path)
{
    // Must be tested before the shorter long-path prefix, which is the beginning of this one;
    // otherwise "UNC" would be taken for a folder.
    if (path.starts_with(Names::UNCPrefix)) {
        path.remove_prefix(Names::UNCPrefix.size());
        StoredPath split{"", SplitParts(path)};
        if (split.myParts.size() < 2)
            return {};
        // Host and share move into the root: "\\?\UNC\host\share\dir\a.CATPart" gives the root
        // "\\host\share" and the parts "dir", "a.CATPart".
        split.myRoot = "\\\\" + split.myParts[0] + '\\' + split.myParts[1];
        split.myParts.erase(split.myParts.begin(), split.myParts.begin() + 2);
        return split;
    }
    if (path.starts_with(Names::LongPathPrefix))
        path.remove_prefix(Names::LongPathPrefix.size());
    if (path.size() >= 2 && path[1] == ':')
        return {std::string(path.substr(0, 2)), SplitParts(path.substr(2))};
    // The plain share form is rewritten to the prefixed one, so both get the same root. The second
    // call takes the first branch, so the recursion ends there.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return Split(std::string(Names::UNCPrefix) + std::string(path.substr(2)));
    if (!path.empty() && IsSeparator(path[0]))
        return {"\\", SplitParts(path)};
    return {"", SplitParts(path)};
}

bool SameText(std::string_view left, std::string_view right)
{
    // The classic locale keeps the result independent of the user's settings. It folds ASCII
    // letters only, so other characters must match byte for byte.
    return boost::iequals(left, right, std::locale::classic());
}

bool IsRegularFile(const boost::filesystem::path& path)
{
    boost::system::error_code error;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    return boost::filesystem::is_regular_file(path, error);
}

//! The path that the document recorded for itself when it was saved; empty when it recorded none.
std::string_view RecordedPath(const CATBase_Model& document)
{
    const auto& entries = document.myStorageProperties.myEntries;
    return entries.empty() ? std::string_view() : std::string_view(entries.front().myStoredPath);
}

} // namespace

Base_UTF16String CATBase_ResolveExternalLinkPath(const CATSchema_SymbolProperty& target,
                                                 const CATBase_Model* referencing)
{
    const std::string stored = target.myLinkKind == CATSchema_LinkKind::TeamPDM
                                   ? CATBase_RewriteLinkPath(target.myStoredPath)
                                   : target.myStoredPath;
    const boost::filesystem::path native = Base_FileSystemHelper::ToNativePath(stored);
    // A relative path is not tried as it stands, since it would be looked up from the process's
    // working directory.
    if (native.is_absolute() && IsRegularFile(native))
        return Base_FileSystemHelper::FromBoostPath(native);
    if (!referencing)
        return {};

    const boost::filesystem::path folder = Base_FileSystemHelper::ToBoostPath(referencing->myFileName).parent_path();
    // Assumes that the files were moved together. If the document was saved as
    // "D:\proj\asm\top.CATProduct" and now lies in "E:\new\asm", a link to
    // "D:\proj\parts\a.CATPart" is looked for at "E:\new\asm\..\parts\a.CATPart".
    if (const std::string relative = CATBase_RelativeToDocument(stored, referencing); !relative.empty()) {
        const boost::filesystem::path moved = folder / Base_FileSystemHelper::ToNativePath(relative);
        if (IsRegularFile(moved))
            return Base_FileSystemHelper::FromBoostPath(moved);
    }
    // The last attempt is a file of the same name in the referencing document's own folder.
    const boost::filesystem::path beside = folder / native.filename();
    return !native.filename().empty() && IsRegularFile(beside) ? Base_FileSystemHelper::FromBoostPath(beside)
                                                               : Base_UTF16String();
}

std::string CATBase_RelativeToDocument(std::string_view linkPath, const CATBase_Model* referencing)
{
    if (!referencing)
        return {};
    const StoredPath link = Split(linkPath);
    StoredPath folder = Split(RecordedPath(*referencing));
    // Different roots, such as two drives, have no relative path between them. The test for empty
    // parts also protects the pop_back below.
    if (folder.myParts.empty() || link.myRoot.empty() || !SameText(link.myRoot, folder.myRoot))
        return {};
    // The recorded path ends with the document's own file name; what remains is its folder.
    folder.myParts.pop_back();

    std::size_t common = 0;
    while (common < folder.myParts.size() && common < link.myParts.size() &&
           SameText(folder.myParts[common], link.myParts[common]))
        ++common;
    // One step up for each folder that the two do not share. With "proj\asm" and
    // "proj\parts\a.CATPart", common is 1, so one ".." is followed by "parts" and "a.CATPart".
    std::vector<std::string> steps(folder.myParts.size() - common, "..");
    steps.insert(steps.end(), link.myParts.begin() + static_cast<std::ptrdiff_t>(common), link.myParts.end());

    std::string relative;
    for (const std::string& step : steps)
        relative += (relative.empty() ? "" : "\\") + step;
    return relative;
}

std::string CATBase_RewriteLinkPath(const std::string& storedPath)
{
    const std::size_t begin = storedPath.find(Names::VaultFileBegin);
    if (begin == std::string::npos)
        return storedPath;
    const std::size_t path = begin + Names::VaultFileBegin.size();
    const std::size_t end = storedPath.rfind(Names::VaultFileEnd);
    // An end mark that occurs only before the path is ignored; without that test the length end -
    // path would wrap around.
    return end == std::string::npos || end < path ? storedPath : storedPath.substr(path, end - path);
}

} // namespace tovan::internal
