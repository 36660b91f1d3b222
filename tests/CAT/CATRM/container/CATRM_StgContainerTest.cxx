/*
 * Builds containers with ContainerWriter, reads them back, and damages some of them byte by byte
 * to see that each fault is refused with its own message. The tree that is read describes a stream
 * by its extents, pairs of offset and length, and CATRM_JoinStreamBlocks turns these into bytes.
 * The last tests give it extents directly, without a container around them.
 */
#include "CATRM/container/CATRM_StgContainer.hxx"
#include "support/ContainerWriter.hxx"
#include "support/Matchers.hxx"

#include <algorithm>

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;

constexpr ContainerWriter::Id Root = ContainerWriter::Root;

// The tree gives only extents for its streams, so a test that wants the contents must keep the
// file and make a view of it again.
std::unique_ptr<CATRM_StgStorage> ReadContainer(const Bytes& file)
{
    return CATRM_ReadStgContainer(CATRM_MakeView(file, "container"));
}

TEST(StgContainer, ReadsTheTreeOfEitherKind)
{
    for (const auto kind : {ContainerWriter::Kind::Kind2, ContainerWriter::Kind::Kind3}) {
        ContainerWriter writer(kind);
        // The control character in front is not part of the name by which the storage is found
        // below.
        const auto folder = writer.AddStorage(Root, "\x05Géométrie");
        writer.List(Root, writer.AddStream(folder, "Data", {1, 2, 3, 4, 5}));
        // No object has the id 99. It is passed over, so the four entries listed in the root give
        // three children.
        writer.List(Root, 99);
        writer.AddStream(Root, std::string(300, 'x'), {});
        const Bytes file = writer.Finish();

        const auto root = ReadContainer(file);
        ASSERT_EQ(root->myChildren.size(), 3U);
        const CATRM_StgStream& data = CATRM_GetChildStream(CATRM_GetChildStorage(*root, "Géométrie"), "Data");
        EXPECT_THAT(CATRM_JoinStreamBlocks(CATRM_MakeView(file, "container"), data.myExtents),
                    ElementsAre(1, 2, 3, 4, 5));
        EXPECT_EQ(root->myChildren[1]->myName, "Data");
        EXPECT_THAT(
            CATRM_JoinStreamBlocks(CATRM_MakeView(file, "container"), CATRM_GetChildStream(*root, "Data").myExtents),
            ElementsAre(1, 2, 3, 4, 5))
            << "a stream that two storages list is in both";
        // A storage of that name does not count as a stream.
        EXPECT_THAT([&] { CATRM_GetChildStream(*root, "Géométrie"); },
                    IsRefused("Missing stream Géométrie in storage Root"));
    }
}

// Of an odd length, the last byte is not stored: a name takes the even number of bytes below it.
TEST(StgContainer, ReadsNamesOfAnOddLength)
{
    ContainerWriter writer;
    writer.AddStream(Root, "Data", {1, 2});
    Bytes file = writer.Finish();
    // Finds the stored bytes and raises the last byte of the length that ends at lengthEnd. In the
    // first call the length 10 becomes 11, and the reader must still take ten bytes: Data in
    // two-byte characters and its closing zero.
    const auto lengthen = [&](const Bytes& stored, std::size_t lengthEnd) {
        const auto found = std::search(file.begin(), file.end(), stored.begin(), stored.end());
        ASSERT_NE(found, file.end());
        ++found[static_cast<std::ptrdiff_t>(lengthEnd) - 1];
    };
    lengthen({0, 0, 0, 10, 0, 'D', 0, 'a', 0, 't', 0, 'a', 0, 0}, 4); // in the stream's directory entry
    lengthen({0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0}, 10);               // in the root's child list

    const auto root = ReadContainer(file);
    ASSERT_EQ(root->myChildren.size(), 1U);
    const CATRM_StgStream& data = CATRM_GetChildStream(*root, "Data");
    EXPECT_THAT(CATRM_JoinStreamBlocks(CATRM_MakeView(file, "container"), data.myExtents), ElementsAre(1, 2));
}

TEST(StgContainer, RefusesADamagedDirectory)
{
    ContainerWriter writer;
    writer.AddStream(Root, "Data", {});
    const Bytes file = writer.Finish();
    // The positions are counted from the section tag, so they hold wherever the writer puts the
    // directory. The root's entry begins 33 bytes after the tag and its id 94 bytes later, at
    // directory + 127.
    const std::size_t directory = CATRM_MakeView(file, "container").AsString().find("CATIA_V5");
    const std::size_t rootEntry = directory + 33;
    const std::size_t rootId = rootEntry + 94;

    const std::tuple<std::size_t, std::uint8_t, const char*> cases[] = {
        {7, 'x', "Invalid file signature"}, {8, 0x7F, "more bytes"},
        {directory, 'x', "section tag"},    {directory + 23, 0xFF, "items cannot lie"},
        {directory + 24, 0, "is empty"},    {rootEntry, 1, "No root Stg object"},
        {rootId + 3, 1, "two objects"},     {rootId + 5, 2, "root is no storage"},
    };
    for (const auto& [position, value, problem] : cases) {
        // Each case starts from a fresh copy, so just one byte is wrong at a time.
        Bytes damaged = file;
        damaged[position] = value;
        EXPECT_THAT([&] { ReadContainer(damaged); }, IsRefused(problem));
    }
}

TEST(StgContainer, RefusesStoragesThatWouldNeverEnd)
{
    ContainerWriter cycle;
    cycle.AddStream(Root, "Padding", Bytes(10'000));
    const auto storage = cycle.AddStorage(Root, "Loop");
    cycle.List(storage, storage);
    EXPECT_THAT([&] { ReadContainer(cycle.Finish()); }, IsRefused("cycle"));

    ContainerWriter doubling;
    // AddStorage already lists the new storage in its parent and List does so again, so the number
    // of paths doubles with each level: 10 levels give 1024, though no storage contains itself.
    // The loop relies on ids being handed out one after another, which makes the next parent the
    // storage just added.
    for (ContainerWriter::Id parent = Root; parent < 50; ++parent)
        doubling.List(parent, doubling.AddStorage(parent, "Twice"));
    EXPECT_THAT([&] { ReadContainer(doubling.Finish()); }, IsRefused("over and over"));
}

TEST(StgContainer, JoinsOnlyExtentsThatTheContainerCanHold)
{
    const Bytes bytes = {0, 1, 2, 3, 4, 5};
    const Base_ByteView container = CATRM_MakeView(bytes, "container");
    // An empty extent at the very end, offset 6 of 6 bytes, is allowed, and so is reading byte 4
    // twice.
    EXPECT_THAT(CATRM_JoinStreamBlocks(container, {{4, 2}, {6, 0}, {4, 1}}), ElementsAre(4, 5, 4));
    // Offset 5 and length 2 would end at 7, past the 6 bytes.
    EXPECT_THAT([&] { CATRM_JoinStreamBlocks(container, {{5, 2}}); }, IsRefused("container"));
    // Each extent fits by itself, but together they ask for 12 bytes from a container of 6.
    EXPECT_THAT([&] { CATRM_JoinStreamBlocks(container, {{0, 6}, {0, 6}}); }, IsRefused("container"));
}

TEST(StgContainer, GivesTheContainersOwnBytesWhereTheExtentsFollowOneAnother)
{
    const Bytes bytes = {0, 1, 2, 3, 4, 5};
    const Base_ByteView container = CATRM_MakeView(bytes, "container");
    // Each extent starts where the one before it ends (1 + 2 = 3, 3 + 0 = 3), so the result points
    // into the container without a copy and is valid only as long as those bytes are.
    const CATRM_StreamBytes following = CATRM_JoinStreamBlocks(container, {{1, 2}, {3, 0}, {3, 2}});
    EXPECT_THAT(following, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(following.data(), &bytes[1]);
    EXPECT_TRUE(CATRM_JoinStreamBlocks(container, {}).empty());

    // Moved, a joined stream keeps its bytes.
    CATRM_StreamBytes joined = CATRM_JoinStreamBlocks(container, {{3, 2}, {1, 2}});
    const std::uint8_t* const place = joined.data();
    const CATRM_StreamBytes moved = std::move(joined);
    EXPECT_EQ(moved.data(), place);
    EXPECT_THAT(moved, ElementsAre(3, 4, 1, 2));
    // These extents run backwards, so the stream had to be put together in memory of its own.
    EXPECT_NE(place, &bytes[3]);
}

} // namespace
} // namespace tovan::test
