/*
 * Saves product documents with chosen data streams to a temporary folder and parses them from
 * disk. The data stream is a row of records, and the tests check which record supplies the objects
 * and that parsing fails when none can.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/parsers/CATRM_ProductParser.hxx"
#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/TemporaryFolder.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

// Records of this kind are not taken as feature containers, unlike those left at the writer's
// default kind.
constexpr std::uint16_t OtherKind = 247;

Bytes StreamOf(const std::string& objectName)
{
    FeatureStreamWriter stream;
    stream.AddLiteral(objectName, 1);
    return stream.Data();
}

TEST(ProductParser, ReadsTheObjectsOfTheFirstContainerRecord)
{
    const TemporaryFolder folder;
    ProductDocument document;
    // The first container is the second of three records, so neither the first nor the last
    // position leads to it, and its object name tells it from the other container.
    document.myDataStream =
        ProductDataStream({{OtherKind, Bytes(16)}, {.myBody = StreamOf("First")}, {.myBody = StreamOf("Second")}});
    const std::string path = folder.Save("Product.CATProduct", document.Write());

    const auto product = CATRM_ProductParser::Parse(path);

    EXPECT_EQ(product->myFileName.ToUTF8(), path);
    ASSERT_EQ(product->myObjects.size(), 1U);
    EXPECT_EQ(product->myObjects[0]->myHeader.myTypeName.View(), "First");
    ASSERT_TRUE(product->myPropertyEntities);
    EXPECT_EQ(product->myPropertyEntities->myCustom.size(), 1U);
    EXPECT_EQ(product->myStorageProperties.myEntries.at(0).myStoredPath, document.mySavedPath);
}

TEST(ProductParser, RefusesADataStreamWithoutContainerRecord)
{
    const TemporaryFolder folder;
    ProductDocument document;
    document.myDataStream = ProductDataStream({{OtherKind, Bytes(16)}});
    const std::string path = folder.Save("Product.CATProduct", document.Write());

    EXPECT_THAT([&] { CATRM_ProductParser::Parse(path); },
                testing::ThrowsMessage<CATRM_InvalidSource>(testing::HasSubstr("no feature container")));
}

} // namespace
} // namespace tovan::test
