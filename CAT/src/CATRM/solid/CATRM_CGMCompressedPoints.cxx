#include "CATRM/solid/CATRM_CGMBlocks.hxx"

#include <bit>

// A grid of poles is coded row by row. Its first row and its first column are plain doubles; each other point is
// predicted as P(i, j - 1) + P(i - 1, j) - P(i - 1, j - 1), coordinate by coordinate, and only how the bits of the
// double differ from those of the prediction is stored, in a stream of bits. The prediction is computed on the
// significands at the largest of the three exponents, as the writer computes it, so that it is exact to the bit.

namespace tovan::internal {
namespace {

constexpr int ExponentBias = 1023;
constexpr int ZeroExponent = -ExponentBias;
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 52;
constexpr int CodeBits = 6;
constexpr std::uint64_t SameAsPrediction = 0;
constexpr std::uint64_t PlainDouble = 63;

//! A double as sign, unbiased exponent and significand; zero has the exponent ZeroExponent.
struct Decomposed
{
    std::uint32_t mySign = 0;
    int myExponent = ZeroExponent;
    std::uint64_t mySignificand = 0; //!< With its leading 1 at bit 61, or at bit 63 in a prediction.
};

Decomposed Decompose(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Decomposed result;
    result.mySign = static_cast<std::uint32_t>(bits >> 63);
    result.myExponent = static_cast<int>((bits >> 52) & 0x7FF) - ExponentBias;
    result.mySignificand = result.myExponent == ZeroExponent ? 0 : ((bits & FractionMask) + HiddenBit) << 9;
    return result;
}

std::uint64_t Compose(const Decomposed& value)
{
    const std::uint64_t exponent =
        static_cast<std::uint64_t>(value.myExponent + ExponentBias) + 2048 * std::uint64_t{value.mySign};
    return (exponent << 52) + ((value.mySignificand >> 11) & FractionMask);
}

std::uint64_t Align(std::uint64_t significand, int shift)
{
    return shift >= 64 ? 0 : significand >> shift;
}

//! c + b - a.
Decomposed Predict(const Decomposed& a, const Decomposed& b, const Decomposed& c)
{
    const int exponent = std::max({a.myExponent, b.myExponent, c.myExponent});
    const std::uint64_t ma = Align(a.mySignificand, exponent - a.myExponent);
    const std::uint64_t mb = Align(b.mySignificand, exponent - b.myExponent);
    const std::uint64_t mc = Align(c.mySignificand, exponent - c.myExponent);
    std::uint64_t sum = 0;
    std::uint32_t sign = c.mySign;
    if (b.mySign == c.mySign) {
        sum = a.mySign != b.mySign ? mc + mb + ma : mc + mb - ma;
    } else if (a.mySign != b.mySign) {
        sum = ma + mb - mc;
        sign = b.mySign;
    } else {
        sum = mc - mb + ma;
    }
    if (static_cast<std::int64_t>(sum) < 0) {
        sum = ~sum;
        sign ^= 1;
    }
    Decomposed result;
    result.mySign = sign;
    if (sum == 0)
        return result;
    const int top = 63 - std::countl_zero(sum);
    if (top >= 11 && exponent + top - 61 > ZeroExponent) {
        result.myExponent = exponent + top - 61;
        result.mySignificand = sum << (63 - top);
    }
    return result;
}

//! Bits taken from 64-bit words, the most significant first.
class BitReader
{
public:
    explicit BitReader(Base_ByteView& view) : myView(view), myWord(view.Read<std::uint64_t>()) {}

    std::uint64_t Read(int count)
    {
        if (count == 0)
            return 0;
        if (myTaken == 64)
            NextWord();
        const int left = 64 - myTaken;
        if (count <= left)
            return Take(count);
        const std::uint64_t high = Take(left);
        NextWord();
        return high << (count - left) | Take(count - left);
    }

private:
    void NextWord()
    {
        myWord = myView.Read<std::uint64_t>();
        myTaken = 0;
    }

    std::uint64_t Take(int count)
    {
        const std::uint64_t bits = (myWord << myTaken) >> (64 - count);
        myTaken += count;
        return bits;
    }

    Base_ByteView& myView;
    std::uint64_t myWord;
    int myTaken = 0;
};

double DecodeCoordinate(BitReader& bits, const Decomposed& prediction)
{
    if (prediction.myExponent < 0)
        return std::bit_cast<double>(bits.Read(64));
    const std::uint64_t code = bits.Read(CodeBits);
    if (code == SameAsPrediction)
        return std::bit_cast<double>(Compose(prediction));
    if (code == PlainDouble)
        return std::bit_cast<double>(bits.Read(64));
    const bool isBelow = bits.Read(1) != 0;
    const int size = static_cast<int>(code) - 1;
    const std::uint64_t difference = bits.Read(size) | std::uint64_t{1} << size;
    const std::uint64_t predicted = Compose(prediction);
    return std::bit_cast<double>(isBelow ? predicted - difference : predicted + difference);
}

using DecomposedPoint = std::array<Decomposed, 3>;

DecomposedPoint DecomposePoint(const gp_XYZ& point)
{
    return {Decompose(point.X()), Decompose(point.Y()), Decompose(point.Z())};
}

gp_XYZ ReadPlainPoint(Base_ByteView& view)
{
    const double x = view.Read<double>();
    const double y = view.Read<double>();
    return {x, y, view.Read<double>()};
}

} // namespace

std::vector<gp_XYZ> CATRM_DecodeCompressedPoints(Base_ByteView block, std::size_t rows, std::size_t columns)
{
    if (rows == 0 || columns == 0)
        return {};
    // The first row and column are plain points; every other point takes at least three codes of 6 bits.
    block.CheckCount(rows, 1);
    block.CheckCount(columns, 1);
    block.CheckCount((rows + columns - 1) * 3 * sizeof(double) + (rows - 1) * (columns - 1) * 2, 1);
    std::vector<gp_XYZ> points(rows * columns);
    std::vector<DecomposedPoint> decomposed(rows * columns);
    const auto set = [&](std::size_t i, std::size_t j, const gp_XYZ& point) {
        points[i * columns + j] = point;
        decomposed[i * columns + j] = DecomposePoint(point);
    };
    for (std::size_t j = 0; j < columns; ++j)
        set(0, j, ReadPlainPoint(block));
    for (std::size_t i = 1; i < rows; ++i)
        set(i, 0, ReadPlainPoint(block));

    BitReader bits(block);
    for (std::size_t i = 1; i < rows; ++i) {
        for (std::size_t j = 1; j < columns; ++j) {
            const DecomposedPoint& diagonal = decomposed[(i - 1) * columns + j - 1];
            const DecomposedPoint& above = decomposed[(i - 1) * columns + j];
            const DecomposedPoint& before = decomposed[i * columns + j - 1];
            gp_XYZ point;
            for (int k = 0; k < 3; ++k)
                point.SetCoord(k + 1, DecodeCoordinate(bits, Predict(diagonal[k], above[k], before[k])));
            set(i, j, point);
        }
    }
    return points;
}

} // namespace tovan::internal
