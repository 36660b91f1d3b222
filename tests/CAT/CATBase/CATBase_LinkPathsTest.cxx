/*
 * Follows a link's stored Windows path to a file on the present machine: it is compared with the
 * path recorded in the product, freed of its vault wrapping, and searched for around the product's
 * present place. The products built here carry two paths, the recorded one in the storage
 * properties and the present one in the file name, and a moved product is one where they differ.
 * The first tests work on texts alone, the later ones on files in a temporary folder.
 */
#include "CATBase/references/CATBase_LinkPaths.hxx"
#include "support/TemporaryFolder.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

// An empty recordedPath adds no entry to the storage properties, which gives a product that does
// not tell where it was saved.
std::unique_ptr<CATBase_ProductModel> SavedAs(const std::string& recordedPath,
                                              const std::string& path = "Product.CATProduct")
{
    auto product = std::make_unique<CATBase_ProductModel>();
    product->myFileName = path;
    if (!recordedPath.empty())
        product->myStorageProperties.myEntries.push_back({0, CATSchema_DocumentKind::Product, recordedPath});
    return product;
}

CATSchema_SymbolProperty LinkTo(const std::string& storedPath, CATSchema_LinkKind linkKind = CATSchema_LinkKind::File)
{
    return {1, CATSchema_DocumentKind::Part, storedPath, linkKind};
}

struct RelativeCase
{
    std::string myLink;
    std::string myRecorded;
    // Empty when no relative path can be formed.
    std::string myRelative;
};

TEST(LinkPaths, ComparesTheStoredPathsAsWindowsTexts)
{
    const std::vector<RelativeCase> cases = {
        {R"(C:\designs\sub\a.CATPart)", R"(C:\designs\P.CATProduct)", R"(sub\a.CATPart)"},
        {R"(c:\Designs\a.CATPart)", R"(C:\designs\asm\P.CATProduct)", R"(..\a.CATPart)"},
        {R"(C:\designs\.\x\..\a.CATPart)", R"(C:\designs\P.CATProduct)", R"(a.CATPart)"},
        {R"(\\host\share\dir\a.CATPart)", R"(\\HOST\share\dir\P.CATProduct)", R"(a.CATPart)"},
        {R"(\\?\UNC\host\share\a.CATPart)", R"(\\host\share\dir\P.CATProduct)", R"(..\a.CATPart)"},
        {R"(\\?\C:\designs\Pièce.CATPart)", R"(C:/designs/P.CATProduct)", R"(Pièce.CATPart)"},
        {R"(D:\designs\a.CATPart)", R"(C:\designs\P.CATProduct)", ""},
        {R"(\\other\share\a.CATPart)", R"(\\host\share\P.CATProduct)", ""},
        {R"(a.CATPart)", R"(C:\designs\P.CATProduct)", ""},
        {R"(C:\designs\a.CATPart)", "", ""},
    };
    for (const RelativeCase& relative : cases) {
        SCOPED_TRACE(relative.myLink + " from " + relative.myRecorded);
        const auto product = SavedAs(relative.myRecorded);
        EXPECT_EQ(CATBase_RelativeToDocument(relative.myLink, product.get()), relative.myRelative);
    }
    EXPECT_EQ(CATBase_RelativeToDocument(R"(C:\a.CATPart)", nullptr), "");
}

TEST(LinkPaths, RewritesOnlyTheLinksOfAVault)
{
    EXPECT_EQ(CATBase_RewriteLinkPath(R"(SMARTEAM://_STFILE_C:\vault\a.CATPart%VERS_3)"), R"(C:\vault\a.CATPart)");
    // Text ahead of the vault mark is dropped, and only the last %VERS_ ends the path, so an
    // earlier one stays part of the file name.
    EXPECT_EQ(CATBase_RewriteLinkPath(R"(vault SMARTEAM://_STFILE_a%VERS_1%VERS_2)"), R"(a%VERS_1)");
    // A link is rewritten only if it has both marks in the right order; in the third text %VERS_
    // comes before the vault mark, so nothing lies between them.
    for (const std::string unchanged :
         {R"(C:\vault\a.CATPart)", R"(SMARTEAM://_STFILE_a.CATPart)", R"(%VERS_1 SMARTEAM://_STFILE_a.CATPart)"})
        EXPECT_EQ(CATBase_RewriteLinkPath(unchanged), unchanged);
}

TEST(LinkPaths, FindsTheFileWhereTheProductWasMovedTo)
{
    const TemporaryFolder folder;
    const std::string moved = folder.Save("asm/sub/Bolt.CATPart", {});
    const std::string beside = folder.Save("asm/Nut.CATPart", {});
    // Saving a file below it makes Folder.CATPart a folder, for the check further down.
    folder.Save("asm/sub/Folder.CATPart/file", {});
    const auto product = SavedAs(R"(\\host\share\asm\P.CATProduct)", (folder.Path() / "asm" / "P.CATProduct").string());

    // Seen from the recorded folder \\host\share\asm the link is sub\Bolt.CATPart, and the same
    // step from the present asm folder leads to the moved file.
    EXPECT_EQ(CATBase_ResolveExternalLinkPath(LinkTo(R"(\\host\share\asm\sub\Bolt.CATPart)"), product.get()).ToUTF8(),
              moved);
    // Drive E: has no relative path to the recorded share, so the bare file name is looked for
    // beside the product.
    EXPECT_EQ(CATBase_ResolveExternalLinkPath(LinkTo(R"(E:\elsewhere\Nut.CATPart)"), product.get()).ToUTF8(), beside);
    EXPECT_EQ(CATBase_ResolveExternalLinkPath(LinkTo(moved), product.get()).ToUTF8(), moved);
    // The vault wrapping has to come off before the search, as the wrapped text names no file.
    EXPECT_EQ(CATBase_ResolveExternalLinkPath(
                  LinkTo("SMARTEAM://_STFILE_" + moved + "%VERS_1", CATSchema_LinkKind::TeamPDM), product.get())
                  .ToUTF8(),
              moved);

    // Only a regular file is found; a folder of that name is not.
    EXPECT_TRUE(
        CATBase_ResolveExternalLinkPath(LinkTo(R"(\\host\share\asm\sub\Folder.CATPart)"), product.get()).IsEmpty());
    EXPECT_TRUE(CATBase_ResolveExternalLinkPath(LinkTo(R"(C:\Missing.CATPart)"), product.get()).IsEmpty());
    // Nut.CATPart does exist in asm, but without a product there is no folder to start from.
    EXPECT_TRUE(CATBase_ResolveExternalLinkPath(LinkTo(R"(\\host\share\asm\Nut.CATPart)"), nullptr).IsEmpty());
}

// A relative stored path would otherwise be looked for in the host's working folder, which has nothing to do with the
// product.
TEST(LinkPaths, TriesAStoredPathOnlyWhenItIsAbsolute)
{
    const TemporaryFolder folder;
    folder.Save("work/sub/Bolt.CATPart", {});
    const std::string beside = folder.Save("asm/Bolt.CATPart", {});
    const auto product = SavedAs("", (folder.Path() / "asm" / "P.CATProduct").string());
    const std::filesystem::path previous = std::filesystem::current_path();
    // From here the relative path would lead to a real file, work/sub/Bolt.CATPart, so a lookup in
    // the working folder would show up as a wrong result and not merely as a miss.
    std::filesystem::current_path(folder.Path() / "work");

    const Base_UTF16String found = CATBase_ResolveExternalLinkPath(LinkTo("sub/Bolt.CATPart"), product.get());
    const Base_UTF16String alone = CATBase_ResolveExternalLinkPath(LinkTo("sub/Bolt.CATPart"), nullptr);
    // The working folder belongs to the whole process, so it is put back as soon as both lookups
    // are done, before anything is checked.
    std::filesystem::current_path(previous);
    EXPECT_EQ(found.ToUTF8(), beside);
    EXPECT_TRUE(alone.IsEmpty());
}

} // namespace
} // namespace tovan::test
