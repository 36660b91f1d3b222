#include "tessellation/records/CATCGRSchema_VertexBuffer.hxx"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

namespace tovan::internal {
namespace {

//! By position code, how many coordinates differ from those of the vertex before: the last so many of x, y and z.
constexpr std::array<std::size_t, 4> ChangedCoordinates = {3, 0, 1, 2};

// A normal code counts through +x, -x, +y, -y, +z and -z twice. In the first round that component follows from the
// other two, which the pool holds; in the second the normal is that very direction. Higher codes mean no normal.
constexpr unsigned DirectionCount = 6;
constexpr float ComponentScale = 1.0f / INT16_MAX;

unsigned CodeAt(const std::vector<std::uint8_t>& codes, std::size_t index, std::size_t codesPerByte)
{
    const std::size_t bits = CHAR_BIT / codesPerByte;
    return (codes[index / codesPerByte] >> (index % codesPerByte * bits)) & ((1U << bits) - 1);
}

//! The unit vector that leans towards a direction and has the two given components across it.
CATCGRSchema_Vector UnitVector(unsigned direction, float first, float second)
{
    const float size = std::sqrt(std::max(0.0f, 1.0f - first * first - second * second));
    const float along = direction % 2 == 0 ? size : -size;
    switch (direction / 2) {
    case 0:
        return {along, first, second};
    case 1:
        return {first, along, second};
    default:
        return {first, second, along};
    }
}

} // namespace

std::vector<CATCGRSchema_Point> CATCGRSchema_VertexBuffer::Positions() const
{
    std::vector<CATCGRSchema_Point> positions;
    positions.reserve(myPositions.myCount);
    std::span<const float> pool = myPositions.myPool;
    CATCGRSchema_Point position{};
    for (std::size_t index = 0; index < myPositions.myCount; ++index) {
        const std::size_t changed = ChangedCoordinates[CodeAt(myPositions.myCodes, index, PositionCodesPerByte)];
        if (changed > pool.size())
            break;
        std::copy_n(pool.begin(), changed, std::span(position).last(changed).begin());
        pool = pool.subspan(changed);
        positions.push_back(position);
    }
    return positions;
}

std::vector<CATCGRSchema_Vector> CATCGRSchema_VertexBuffer::Normals() const
{
    std::vector<CATCGRSchema_Vector> normals(myNormals.myCount);
    std::size_t taken = 0;
    const auto nextComponent = [&] {
        return taken < myNormals.myPool.size() ? static_cast<float>(myNormals.myPool[taken++]) * ComponentScale : 0.0f;
    };
    for (std::size_t index = 0; index < normals.size(); ++index) {
        const unsigned code = CodeAt(myNormals.myCodes, index, NormalCodesPerByte);
        if (code < DirectionCount) {
            const float first = nextComponent();
            normals[index] = UnitVector(code, first, nextComponent());
        } else if (code < 2 * DirectionCount) {
            normals[index] = UnitVector(code - DirectionCount, 0.0f, 0.0f);
        }
    }
    return normals;
}

} // namespace tovan::internal
