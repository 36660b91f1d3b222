#include "tessellation/reading/CATRM_CGRDrivers.hxx"

namespace tovan::internal {
namespace {

// What the arrays that are not kept take for each position.
constexpr std::uint64_t TextureCoordinatesSize = 2 * sizeof(float);
constexpr std::uint64_t TrailingArraySize = 6 * sizeof(float);

std::uint64_t CodeByteCount(std::uint64_t codeCount, std::size_t codesPerByte)
{
    return (codeCount + codesPerByte - 1) / codesPerByte;
}

CATCGRSchema_PackedTriples<float> ReadPlainPositions(CATRM_CGRRecordCursor& cursor, std::uint64_t count)
{
    CATCGRSchema_PackedTriples<float> positions;
    positions.myCount = count;
    positions.myPool = cursor.ReadNumbers<float>(3 * count);
    positions.myCodes.resize(CodeByteCount(count, CATCGRSchema_VertexBuffer::PositionCodesPerByte));
    return positions;
}

CATCGRSchema_PackedTriples<float> ReadCompressedPositions(CATRM_CGRRecordCursor& cursor, std::uint64_t count)
{
    if (count == 0)
        return {};
    CATCGRSchema_PackedTriples<float> positions;
    positions.myCount = count;
    positions.myCodes =
        cursor.ReadNumbers<std::uint8_t>(CodeByteCount(count, CATCGRSchema_VertexBuffer::PositionCodesPerByte));
    positions.myPool = cursor.ReadNumbers<float>(cursor.ReadCompact());
    return positions;
}

CATCGRSchema_PackedTriples<std::int16_t> ReadNormals(CATRM_CGRRecordCursor& cursor, std::uint64_t count)
{
    if (count == 0)
        return {};
    CATCGRSchema_PackedTriples<std::int16_t> normals;
    normals.myCount = count;
    normals.myPool = cursor.ReadNumbers<std::int16_t>(cursor.ReadCompact());
    normals.myCodes =
        cursor.ReadNumbers<std::uint8_t>(CodeByteCount(count, CATCGRSchema_VertexBuffer::NormalCodesPerByte));
    return normals;
}

} // namespace

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_VertexBuffer& buffer, CATRM_CGRDriverContext&)
{
    const std::uint64_t positionCount = cursor.ReadCompact();
    const std::uint64_t normalCount = cursor.ReadCompact();
    const bool hasExtraArray = cursor.ReadFlag();
    const bool hasTextureCoordinates = cursor.ReadFlag();
    const bool hasTrailingArray = cursor.ReadFlag();
    if (hasExtraArray)
        cursor.Skip(positionCount * cursor.ReadByte() * sizeof(float));

    const bool isPlain = cursor.ReadFlag();
    buffer.myPositions =
        isPlain ? ReadPlainPositions(cursor, positionCount) : ReadCompressedPositions(cursor, positionCount);
    buffer.myNormals = ReadNormals(cursor, normalCount);

    if (hasTextureCoordinates)
        cursor.Skip(positionCount * TextureCoordinatesSize);
    if (hasTrailingArray)
        cursor.Skip(positionCount * TrailingArraySize);
}

} // namespace tovan::internal
