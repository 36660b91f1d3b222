/*
 * Writes tessellation records field by field, with chained calls that append to one byte buffer.
 * Functions ending in Body leave out the record tag, so that they can be nested in other records.
 * A mesh runs from MeshHead through its levels and sets to MeshTail, and in between myIndexWidth
 * holds the index size that follows from the vertex count. Counts of children are written without
 * the children, which the caller adds next. TessellationDocument wraps finished records in a
 * container that also states their level and byte order.
 */
#include "support/TessellationWriter.hxx"

#include "support/ContainerWriter.hxx"

#include <climits>

namespace tovan::test {
namespace {

// Marks a compact number that goes on with 32 bits. It can't stand for the value 255 itself.
constexpr std::uint8_t CompactEscape = 0xFF;
constexpr std::uint32_t FirstLevelWithCompactCounts = 1101910;
constexpr std::size_t CompactWidth = 4;

// The bytes that the vertex count needs: 255 gives 1, 256 gives 2, and 0 gives 0.
std::size_t IndexWidth(std::uint32_t vertexCount)
{
    return (std::bit_width(vertexCount) + CHAR_BIT - 1) / CHAR_BIT;
}

//! How a compressed point is made from the one before.
std::uint8_t PositionCode(const Point3& point, const Point3& previous)
{
    // Equality is tested first, as an equal point would also pass the tests below. Code 2 means
    // that z alone changed, 3 that x stayed and y changed, 0 that x changed.
    if (point == previous)
        return 1;
    if (point[0] == previous[0] && point[1] == previous[1])
        return 2;
    return point[0] == previous[0] ? 3 : 0;
}

// The first code takes the lowest bits of a byte: {1, 2, 3} at two bits each gives 1 + 8 + 48 =
// 0x39. The size is rounded up, and the bits left over stay 0. The number of bits must divide 8.
Bytes PackCodes(const std::vector<std::uint8_t>& codes, std::size_t bits)
{
    const std::size_t perByte = CHAR_BIT / bits;
    Bytes packed((codes.size() + perByte - 1) / perByte);
    for (std::size_t index = 0; index < codes.size(); ++index)
        packed[index / perByte] |= codes[index] << (index % perByte * bits);
    return packed;
}

} // namespace

TessellationWriter::TessellationWriter(std::endian order, std::uint32_t level) : myBytes(order), myLevel(level) {}

TessellationWriter& TessellationWriter::U8(std::uint64_t value)
{
    myBytes.U8(value);
    return *this;
}

TessellationWriter& TessellationWriter::U16(std::uint64_t value)
{
    myBytes.U16(value);
    return *this;
}

TessellationWriter& TessellationWriter::U32(std::uint64_t value)
{
    myBytes.U32(value);
    return *this;
}

TessellationWriter& TessellationWriter::F32(float value)
{
    myBytes.F32(value);
    return *this;
}

TessellationWriter& TessellationWriter::Point(const Point3& point)
{
    return F32(point[0]).F32(point[1]).F32(point[2]);
}

TessellationWriter& TessellationWriter::Zeros(std::size_t count)
{
    myBytes.Zeros(count);
    return *this;
}

TessellationWriter& TessellationWriter::Raw(std::span<const std::uint8_t> bytes)
{
    myBytes.Raw(bytes);
    return *this;
}

// 254 takes one byte, while 255 takes the escape and four more. With isLong a small value gets the
// long form too, which a reader has to accept as well.
TessellationWriter& TessellationWriter::Compact(std::uint32_t value, bool isLong)
{
    if (value < CompactEscape && !isLong)
        return U8(value);
    return U8(CompactEscape).U32(value);
}

TessellationWriter& TessellationWriter::Narrow(std::uint32_t value, std::size_t width)
{
    if (width >= CompactWidth)
        return Compact(value);
    // The highest byte comes first whatever the byte order of the stream, so 0x0102 at width 2 is
    // 01 02. A width of 0 writes nothing.
    for (std::size_t byte = width; byte > 0; --byte)
        U8(value >> ((byte - 1) * CHAR_BIT));
    return *this;
}

TessellationWriter& TessellationWriter::VersionedCount(std::uint32_t value)
{
    // Below that level a count is written in the same way as a vertex index, so it depends on the
    // mesh being written.
    return myLevel >= FirstLevelWithCompactCounts ? Compact(value) : Index(value);
}

TessellationWriter& TessellationWriter::Attributes(const GraphicAttributes& attributes)
{
    return U32(attributes.myFlags).U32(attributes.myColor);
}

TessellationWriter& TessellationWriter::Header(const RepresentationHeader& header)
{
    Compact(0).Attributes(header.myAttributes).Compact(0).Compact(0).Zeros(20).U32(header.myIdentifier);
    Zeros(3).U8(header.myBlock.has_value());
    // Without a block the header ends at the flag just written; the closing compact 0 belongs to
    // the block.
    if (!header.myBlock)
        return *this;
    const SharedBlock& block = *header.myBlock;
    if (block.myIndex)
        Shared(*block.myIndex);
    else
        U8(0);
    // The body is left out when the index refers to a block that was written earlier. A block
    // without an index has no other place for its body, so it follows in any case.
    if (!block.myIndex || block.myIsNew)
        SharedBlockBody(block);
    return Compact(0);
}

TessellationWriter& TessellationWriter::SharedBlockBody(const SharedBlock& block)
{
    Compact(0).Zeros(60).U8(block.myInnerIndex.has_value());
    if (block.myInnerIndex) {
        Compact(0).Compact(*block.myInnerIndex);
        if (block.myInnerIsNew) {
            constexpr std::uint8_t firstSize = 3;
            constexpr std::uint8_t secondSize = 2;
            // The zeros after each size must agree with it: eight and three bytes after the first,
            // two after the second.
            Zeros(4).Compact(firstSize).Zeros(2).Zeros(8 + firstSize).Compact(secondSize).Zeros(secondSize);
        }
    }
    return Zeros(8).Zeros(76);
}

TessellationWriter& TessellationWriter::GPHeader(std::uint16_t blockSize)
{
    Zeros(4).U16(blockSize);
    // The sizes 0, 1 and 65535 have no bytes after them; a size of 5 is followed by five zeros.
    return blockSize > 1 && blockSize < UINT16_MAX ? Zeros(blockSize) : *this;
}

TessellationWriter& TessellationWriter::Bag(std::size_t childCount, const std::optional<std::array<float, 16>>& matrix,
                                            const RepresentationHeader& header)
{
    return Tag(RecordTag::Bag).BagBody(childCount, matrix, header);
}

TessellationWriter& TessellationWriter::BagBody(std::size_t childCount,
                                                const std::optional<std::array<float, 16>>& matrix,
                                                const RepresentationHeader& header)
{
    Header(header).U8(matrix.has_value());
    if (matrix) {
        for (const float value : *matrix)
            F32(value);
    }
    return Compact(static_cast<std::uint32_t>(childCount));
}

TessellationWriter& TessellationWriter::Custom(std::size_t childCount, const RepresentationHeader& header)
{
    return Tag(RecordTag::Custom3DRep).Compact(0).Header(header).Compact(static_cast<std::uint32_t>(childCount));
}

TessellationWriter& TessellationWriter::Cylinder(const std::vector<Point3>& circle, const Point3& axis,
                                                 std::uint32_t valueCount, const RepresentationHeader& header)
{
    Tag(RecordTag::Cylinder3DRep).Compact(0).Header(header).Compact(valueCount).Zeros(valueCount * sizeof(float));
    // A valueCount of 4 gives 16 zero bytes above and 4 / 2 + 1 = 3 cylinder bodies here, closed
    // by an empty line body.
    for (std::uint32_t left = valueCount / 2 + 1; left > 0; --left)
        CylinderGP3DBody(circle, axis);
    return Line3DGPBody({});
}

TessellationWriter& TessellationWriter::Line3DGPBody(const std::vector<Point3>& points)
{
    GPHeader().Compact(static_cast<std::uint32_t>(points.size())).Compact(0);
    for (const Point3& point : points)
        Point(point);
    return *this;
}

TessellationWriter& TessellationWriter::Marker3DGPBody(const Point3& point)
{
    return GPHeader().Compact(0).Compact(0).Point(point);
}

TessellationWriter& TessellationWriter::CylinderGP3DBody(const std::vector<Point3>& circle, const Point3& axis)
{
    GPHeader().Zeros(40).Compact(static_cast<std::uint32_t>(circle.size())).Compact(0).Point(axis);
    for (const Point3& point : circle)
        Point(point);
    return Point({}).Point({});
}

TessellationWriter& TessellationWriter::Mesh(const MeshRecord& mesh)
{
    return MeshHead(mesh.myHeader, mesh.myVertices).LevelCount(0).SetCount(1).ExtendedSet(mesh.myFaces).MeshTail();
}

TessellationWriter& TessellationWriter::MeshHead(const RepresentationHeader& header,
                                                 const std::optional<VertexBuffer>& vertices)
{
    Tag(RecordTag::PolygonalRep).Compact(0).Header(header).U8(vertices.has_value());
    // Set before any face is written, since the faces of the mesh take their index size from it.
    // Without a vertex buffer it is 0, and levels then bring their own vertex count.
    myIndexWidth = vertices ? IndexWidth(static_cast<std::uint32_t>(vertices->myPositions.size())) : 0;
    return vertices ? VertexBufferBody(*vertices) : *this;
}

TessellationWriter& TessellationWriter::MeshHeadAtOrigin(std::uint32_t count)
{
    // Writes the same layout as MeshHead with a compressed buffer, but needs no list of points, so
    // a test can ask for a great many vertices cheaply.
    Tag(RecordTag::PolygonalRep).Compact(0).Header().U8(1);
    Compact(count).Compact(0).Zeros(3).U8(0);
    // Four two-bit codes of 1, each for a point equal to the one before. The first is compared
    // with the origin, so no coordinates are stored and the pool size is 0. Five vertices take (5
    // + 3) / 4 = 2 bytes.
    constexpr std::uint8_t allRepeated = 0x55;
    if (count > 0)
        Raw(Bytes((count + 3) / 4, allRepeated)).Compact(0);
    myIndexWidth = IndexWidth(count);
    return *this;
}

TessellationWriter& TessellationWriter::VertexBufferBody(const VertexBuffer& vertices)
{
    const auto count = static_cast<std::uint32_t>(vertices.myPositions.size());
    Compact(count).Compact(static_cast<std::uint32_t>(vertices.myNormalCodes.size()));
    U8(vertices.myExtraWidth != 0).U8(vertices.myHasTexture).U8(vertices.myHasTrailingArray);
    if (vertices.myExtraWidth != 0)
        U8(vertices.myExtraWidth).Zeros(std::size_t{vertices.myExtraWidth} * count * sizeof(float));

    U8(!vertices.myIsCompressed);
    if (!vertices.myIsCompressed) {
        for (const Point3& point : vertices.myPositions)
            Point(point);
    } else if (count > 0) {
        std::vector<std::uint8_t> codes;
        std::vector<float> pool;
        // The first point is compared with the origin.
        Point3 previous{};
        for (const Point3& point : vertices.myPositions) {
            codes.push_back(PositionCode(point, previous));
            // How many trailing coordinates each code stores, indexed by the code. The points (0,
            // 0, 0), (0, 0, 5), (0, 2, 5) get the codes 1, 2, 3 and leave 5, 2, 5 in the pool.
            constexpr std::array<std::size_t, 4> changed = {3, 0, 1, 2};
            pool.insert(pool.end(), point.end() - changed[codes.back()], point.end());
            previous = point;
        }
        // The codes have no count of their own, as there is one for each vertex; the pool does,
        // because its size depends on the codes.
        Raw(PackCodes(codes, 2)).Compact(static_cast<std::uint32_t>(pool.size()));
        for (const float value : pool)
            F32(value);
    }

    if (!vertices.myNormalCodes.empty()) {
        Compact(static_cast<std::uint32_t>(vertices.myNormalComponents.size()));
        for (const std::int16_t component : vertices.myNormalComponents)
            myBytes.Number(component);
        // Normal codes take four bits, so two share a byte.
        Raw(PackCodes(vertices.myNormalCodes, 4));
    }
    if (vertices.myHasTexture)
        Zeros(2 * sizeof(float) * count);
    if (vertices.myHasTrailingArray)
        Zeros(6 * sizeof(float) * count);
    return *this;
}

TessellationWriter& TessellationWriter::Level(const FaceRecord& face, float value,
                                              std::optional<std::uint32_t> ownVertexCount,
                                              const GraphicAttributes& attributes)
{
    // The flag is 1 when the level uses the vertices of the mesh, and 0 when its own count
    // follows.
    U8(!ownVertexCount.has_value());
    const std::size_t outerWidth = myIndexWidth;
    if (ownVertexCount) {
        VersionedCount(*ownVertexCount);
        // Comes after the count, which at older levels is still written with the width of the
        // mesh. The outer width is put back after the face, so that later levels and sets aren't
        // affected.
        myIndexWidth = IndexWidth(*ownVertexCount);
    }
    FaceBody(face);
    myIndexWidth = outerWidth;
    return F32(value).Attributes(attributes);
}

TessellationWriter& TessellationWriter::ExtendedSet(const std::vector<ColoredFace>& faces)
{
    U8(2).Compact(0).Compact(static_cast<std::uint32_t>(faces.size()));
    for (const ColoredFace& face : faces)
        Face(face.myFace);
    // The attributes follow in a second pass, after all the faces and in the same order.
    for (const ColoredFace& face : faces)
        Attributes(face.myAttributes);
    return *this;
}

TessellationWriter& TessellationWriter::SimpleSetHead(std::size_t childCount)
{
    return U8(1).Compact(0).Compact(static_cast<std::uint32_t>(childCount));
}

TessellationWriter& TessellationWriter::MeshTail()
{
    myIndexWidth = 0;
    return Compact(0);
}

TessellationWriter& TessellationWriter::Face(const FaceRecord& face)
{
    return Tag(RecordTag::Face).FaceBody(face);
}

TessellationWriter& TessellationWriter::FaceBody(const FaceRecord& face)
{
    const bool hasTriangles = !face.myTriangles.empty();
    // Each bit announces a part that is otherwise absent: triangles, strips, fans and a normal
    // common to the face.
    std::uint8_t flags = hasTriangles ? 0x01 : 0;
    flags |= face.myStrips.empty() ? 0 : 0x02;
    flags |= face.myFans.empty() ? 0 : 0x04;
    flags |= face.myNormal ? 0x08 : 0;
    U8(flags);
    std::size_t indexCount = face.myTriangles.size();
    // Triangles are counted in threes, so the list should hold a multiple of three indices.
    if (hasTriangles)
        Compact(static_cast<std::uint32_t>(face.myTriangles.size() / 3));
    for (const auto* lists : {&face.myStrips, &face.myFans}) {
        if (!lists->empty())
            Compact(static_cast<std::uint32_t>(lists->size()));
        for (const auto& list : *lists)
            indexCount += list.size();
    }
    // The total over all three kinds. Two triangles and one strip of four give the flags 0x03, the
    // counts 2 and 1, the total 6 + 4 = 10, the strip length 4, and then the ten indices,
    // triangles first.
    Compact(static_cast<std::uint32_t>(indexCount));
    if (face.myNormal)
        Point(*face.myNormal);
    for (const auto* lists : {&face.myStrips, &face.myFans}) {
        for (const auto& list : *lists)
            VersionedCount(static_cast<std::uint32_t>(list.size()));
    }
    for (const std::uint32_t index : face.myTriangles)
        Index(index);
    for (const auto* lists : {&face.myStrips, &face.myFans}) {
        for (const auto& list : *lists) {
            for (const std::uint32_t index : list)
                Index(index);
        }
    }
    return *this;
}

TessellationWriter& TessellationWriter::MeshGP(const FaceRecord& face, const VertexBuffer& vertices)
{
    Tag(RecordTag::MeshGP).GPHeader().Zeros(40);
    // The face comes before its vertices here, so the width can't be taken from their count. At
    // this width indices are written as compact numbers.
    myIndexWidth = CompactWidth;
    FaceBody(face).U8(1).VertexBufferBody(vertices);
    myIndexWidth = 0;
    return Zeros(1);
}

// The level and order should be those that the records were written with, as the bytes are stored
// unchanged.
Bytes TessellationDocument(const Bytes& records, std::uint32_t level, std::endian order)
{
    ContainerWriter container;
    const auto header = container.AddStorage(ContainerWriter::Root, "Describe");
    container.AddStream(header, "Describe", {order == std::endian::little});
    container.AddStream(header, "MainDataStream", ByteWriter(order).U32(level).Data());
    const auto scene = container.AddStorage(ContainerWriter::Root, "SceneGraph");
    container.AddStream(scene, "MainDataStream", records);
    return container.Finish();
}

} // namespace tovan::test
