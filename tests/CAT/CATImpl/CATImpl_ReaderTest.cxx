/*
 * Reads small documents made on the spot and checks the return value, the log lines and the number
 * of roots that a transfer gives. An ordinary failure comes back as false with one log line, while
 * an unsupported release is both logged and thrown. The log capture has to exist before the read
 * whose lines it is to hold. The later tests cover a reader used again, cancelling, and the
 * progress after a read.
 */
#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/TemporaryFolder.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Exception.hxx>
#include <tovan/model/ModelData_Model.hxx>

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes Product()
{
    FeatureStreamWriter stream;
    stream.AddFeature("Product1", "ASMPRODUCT");
    return ProductDocument{.myFeatureStream = stream.Data()}.Write();
}

// A transfer succeeds even when the reader holds no document, so the count of roots, and not the
// return value, tells whether one is left.
std::size_t TransferredRoots(CAT_Reader& reader)
{
    ModelData_Model model;
    EXPECT_TRUE(reader.Transfer(model));
    return model.Roots().size();
}

TEST(Reader, LogsWhyAFileCannotBeRead)
{
    const TemporaryFolder folder;
    const std::string product = folder.Save("a.CATPRODUCT", Product());
    // The extension is a known one, so this file passes the first check and fails only at its
    // signature.
    const std::string damaged = folder.Save("b.catproduct", Bytes(100, 7));
    // The extension is judged before the file is opened: a.stp does not exist, yet its type is
    // what gets reported. A name that is nothing but .cgr counts as having the extension, while
    // CATPart without a dot does not.
    const std::pair<std::string, std::string> cases[] = {
        {"a.stp", "Unrecognized file type"},
        {"a.CATPart.bak", "Unrecognized file type"},
        {product + ".bak", "Unrecognized file type"},
        {"CATPart", "Unrecognized file type"},
        {"missing.CatPart", "Failed to map file due to: "},
        {folder.Path().string() + "/.cgr", "Failed to map file due to: "},
        {damaged, "Invalid file signature"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // A new capture for each case, so that exactly one line can be demanded.
        const LogCapture log;
        CAT_Reader reader;
        EXPECT_FALSE(reader.ReadFile(path));
        EXPECT_THAT(log.Lines(),
                    ElementsAre(testing::StartsWith(
                        std::string("Failed to parse file ").append(path).append(" due to: ").append(reason))));
    }
}

// A reader that is used again must not answer for the file before.
TEST(Reader, DropsTheEarlierDocumentWhenAReadFails)
{
    const TemporaryFolder folder;
    const std::string product = folder.Save("a.CATProduct", Product());
    CAT_Reader reader;
    ASSERT_TRUE(reader.ReadFile(product));

    const LogCapture log;
    // The file has the right extension and ten bytes, so the read gets as far as the contents
    // before it fails.
    EXPECT_FALSE(reader.ReadFile(folder.Save("b.CATProduct", Bytes(10))));
    EXPECT_EQ(TransferredRoots(reader), 0U);
}

TEST(Reader, LetsAnUnsupportedReleasePass)
{
    const TemporaryFolder folder;
    const LogCapture log;
    // The nearest releases on either side of the supported range.
    for (const std::uint32_t release : {15, 35}) {
        CAT_Reader reader;
        const std::string path =
            folder.Save("old.CATProduct", ProductDocument{.myFeatureStream = {}, .myRelease = release}.Write());
        EXPECT_THROW(reader.ReadFile(path), BaseError_UnsupportedVersion);
        EXPECT_THAT(log.Lines().back(), HasSubstr("has unsupported version"));
    }
}

// A product is read whole, whereas a part or a .cgr file is given up once the reader is cancelled.
TEST(Reader, GivesUpOnlyPartsAndGraphicsWhenCancelled)
{
    const TemporaryFolder folder;
    const LogCapture log;
    CAT_Reader reader;
    // The reader is cancelled before its first read and stays so for all that follows.
    reader.ProgressStatus().Cancel();
    EXPECT_TRUE(reader.ReadFile(folder.Save("a.CATProduct", Product())));
    EXPECT_FALSE(reader.ReadFile("missing.cgr"));
    EXPECT_EQ(TransferredRoots(reader), 0U);
    EXPECT_THAT(log.Lines(), testing::IsEmpty()) << "a cancelled .cgr file is not even opened";
}

TEST(Reader, TakesItsShareOfTheProgress)
{
    const TemporaryFolder folder;
    const std::string product = folder.Save("a.CATProduct", Product());
    for (const bool isDelayed : {false, true}) {
        CAT_Reader reader;
        reader.Parameters().DelayedConversion() = isDelayed;
        ASSERT_TRUE(reader.ReadFile(product));
        // Only the read has run at this point. It accounts for 80 with delayed conversion and 20
        // without, which leaves the larger part to the later steps when conversion is not delayed.
        EXPECT_EQ(reader.ProgressStatus().Value(), isDelayed ? 80.0f : 20.0f);
        EXPECT_THAT(reader.FormatCodes(), ElementsAre(112));
    }
}

} // namespace
} // namespace tovan::test
