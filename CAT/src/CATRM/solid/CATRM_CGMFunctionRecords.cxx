/*
 * Reads mathematical functions, and the maps and parameter range of an edge curve. Functions and
 * maps both open with a type code from Decode16, and an unknown code yields null with nothing read
 * past it. Functions nest, so their reader calls itself through combinations and compositions with
 * a growing depth. The map list has a plain and a compact layout, chosen by the context's flags;
 * the compact one may borrow range ends from the first linked curve, whose body must therefore be
 * read before.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"

namespace tovan::internal {
namespace {

// The type codes of functions.
enum class FunctionType : std::int16_t
{
    Polynomial = 1,
    Combination = 4,
    ArctanCosine = 7,
    Composition = 11
};

// The type codes of maps. A sampled map is stored as 5; 4 has the same layout.
enum class MapType : std::uint16_t
{
    Identity = 0,
    Trivial = 1,
    IdentityWithRange = 2,
    Linear = 3,
    SetOfPoints = 4,
    SampledSetOfPoints = 5
};

//! Real functions nest a few levels at most.
constexpr int MaxFunctionDepth = 32;

// The flags byte of a compact map list.
enum class MapListField : std::uint8_t
{
    // Three of these bits mark a part as absent, so a flags byte of 0 announces every optional
    // part.
    NoThirdValue = 0x1,
    NoIndexPairs = 0x2,
    NoMaps = 0x4,
    SingleMap = 0x8
};

// The flags of a compact range.
constexpr std::uint32_t StartOfFirstLink = 0x1;
constexpr std::uint32_t EndOfFirstLink = 0x2;
constexpr int RangeMapCountShift = 2;

// Declared ahead because combinations and compositions read their parts through it.
std::unique_ptr<CATSchema_MathFunction> ReadFunction(CATRM_CGMFieldReader& fields, int depth);

std::unique_ptr<CATSchema_MathFunction> ReadPolynomial(CATRM_CGMFieldReader& fields)
{
    auto polynomial = std::make_unique<CATSchema_PolynomFunctionX>();
    // Held in 64 bits so that adding one to the largest 32-bit degree does not wrap to 0. A degree
    // of 2 means three coefficients and then one more double, which is read only to get past it.
    const std::uint64_t degree = fields.Compact();
    polynomial->myCoefficients = fields.Doubles(fields.Count(degree + 1, sizeof(double)));
    fields.Double();
    return polynomial;
}

std::unique_ptr<CATSchema_MathFunction> ReadCombination(CATRM_CGMFieldReader& fields, int depth)
{
    // The coefficients all come before the functions, so they are kept aside and paired by index.
    // A count of 2 means three doubles, then two functions.
    const std::size_t count = fields.Count(fields.Compact(), sizeof(double));
    const std::vector<double> coefficients = fields.Doubles(count + 1); // The last takes no part.
    auto combination = std::make_unique<CATSchema_CombinationFunctionX>();
    bool isKnown = true;
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<CATSchema_MathFunction> function = ReadFunction(fields, depth + 1);
        isKnown = isKnown && function;
        combination->myTerms.push_back({coefficients[i], std::move(function)});
    }
    // One term of an unknown type makes the whole combination null, so a caller never gets a sum
    // with a term missing.
    return isKnown ? std::move(combination) : nullptr;
}

std::unique_ptr<CATSchema_MathFunction> ReadArctanCosine(CATRM_CGMFieldReader& fields)
{
    auto function = std::make_unique<CATSchema_ArctanCosFunctionX>();
    fields.Read(function->myScale, function->myAmplitude, function->myFrequency, function->myPhase);
    fields.Double();
    return function;
}

std::unique_ptr<CATSchema_MathFunction> ReadComposition(CATRM_CGMFieldReader& fields, int depth)
{
    auto composition = std::make_unique<CATSchema_CompositionXbyXFunctionX>();
    // The outer function is stored first. The two reads are separate statements because their
    // order decides which is which.
    composition->myOuter = ReadFunction(fields, depth + 1);
    composition->myInner = ReadFunction(fields, depth + 1);
    return composition->myOuter && composition->myInner ? std::move(composition) : nullptr;
}

std::unique_ptr<CATSchema_MathFunction> ReadFunction(CATRM_CGMFieldReader& fields, int depth)
{
    // Checked before any byte is taken, so that a stream cannot drive the recursion on without
    // limit. The outermost function has depth 0, so depth 32 still passes and 33 fails.
    if (depth > MaxFunctionDepth)
        fields.Fail("functions nested deeper than " + std::to_string(MaxFunctionDepth));
    // Nested functions pass through here too, so from this level on each of them has its own
    // marker byte.
    if (fields.Level() >= CATRM_CGMLevel::FunctionMarker)
        fields.Byte();
    switch (static_cast<FunctionType>(fields.Decode16())) {
    case FunctionType::Polynomial:
        return ReadPolynomial(fields);
    case FunctionType::Combination:
        return ReadCombination(fields, depth);
    case FunctionType::ArctanCosine:
        return ReadArctanCosine(fields);
    case FunctionType::Composition:
        return ReadComposition(fields, depth);
    }
    return nullptr;
}

//! The two ends of the edge curve, and the tolerance on them.
void ReadTrivialPart(CATRM_CGMFieldReader& fields, CATSchema_SetOfPointsMapX::Range& edgeRange, double& tolerance)
{
    fields.Read(edgeRange[0], edgeRange[1], tolerance);
}

std::unique_ptr<CATSchema_MapX> ReadSampledMap(CATRM_CGMFieldReader& fields)
{
    auto map = std::make_unique<CATSchema_SetOfPointsMapX>();
    ReadTrivialPart(fields, map->myEdgeRange, map->myTolerance);
    fields.Read(map->myLinkRange[0], map->myLinkRange[1]);
    // Each sample takes one double for the edge and one for the link, hence 16 bytes an item. All
    // the edge samples are stored before the first link sample.
    const std::size_t count = fields.Count(fields.Compact(), 2 * sizeof(double));
    map->myEdgeSamples = fields.Doubles(count);
    map->myLinkSamples = fields.Doubles(count);
    return map;
}

//! Null for a map of an unknown kind.
std::unique_ptr<CATSchema_MapX> ReadMap(CATRM_CGMFieldReader& fields)
{
    // For the kinds that keep neither, these only receive values that must be read to reach the
    // next field.
    CATSchema_SetOfPointsMapX::Range range;
    double tolerance = 0.0;
    switch (static_cast<MapType>(fields.Decode16())) {
    case MapType::Identity:
        return std::make_unique<CATSchema_MapX>();
    case MapType::Trivial:
        ReadTrivialPart(fields, range, tolerance);
        return std::make_unique<CATSchema_MapX>();
    case MapType::IdentityWithRange:
        ReadTrivialPart(fields, range, tolerance);
        fields.Read(range[0], range[1]);
        return std::make_unique<CATSchema_MapX>();
    case MapType::Linear: {
        // A linear map is seven doubles: two edge ends, the tolerance, two more range values that
        // overwrite the first two, then scale and shift.
        ReadTrivialPart(fields, range, tolerance);
        fields.Read(range[0], range[1]);
        auto map = std::make_unique<CATSchema_LinearMapX>();
        fields.Read(map->myScale, map->myShift);
        return map;
    }
    case MapType::SetOfPoints:
    case MapType::SampledSetOfPoints:
        return ReadSampledMap(fields);
    }
    return nullptr;
}

//! The stream stores a map for each stored link from the second on, whether or not that link is read.
void ReadMaps(CATRM_CGMFieldReader& fields, CATSchema_EdgeCurve& curve, std::size_t count)
{
    // Each map has at least its type code, so one byte is the least it can take. Null maps are
    // stored as well, which keeps map i beside stored link i + 1.
    curve.myMaps.reserve(fields.Count(count, 1));
    for (std::size_t i = 0; i < count; ++i)
        curve.myMaps.push_back(ReadMap(fields));
}

void SkipIndexPairs(CATRM_CGMFieldReader& fields)
{
    // A pair is two integers of at least one byte each. A count of 3 skips six integers.
    const std::size_t count = fields.Count(fields.DecodeSigned(), 2);
    fields.SkipDecoded16(2 * count);
}

//! An end of the range may be that of the curve that the edge curve links first.
void ReadCompactRange(CATRM_CGMFieldReader& fields, CATSchema_EdgeCurve& curve, bool hasMaps)
{
    // The two low bits tell which ends are borrowed and the six above them count the maps. Flags
    // of 0x0D mean three maps, a start taken from the first link and an end stored as a double.
    // Without maps the count is ignored.
    const std::uint32_t flags = fields.Compact() & 0xFF;
    if (hasMaps)
        ReadMaps(fields, curve, flags >> RangeMapCountShift);
    // EntityBuilder reads a body after those of its links, so the first curve already has its
    // parameters here. When there is no such curve, a borrowed end keeps the value it had.
    const auto* first = curve.StoredLink<CATSchema_Curve>(0);
    if (!(flags & StartOfFirstLink))
        curve.myStartParameter = fields.Double();
    else if (first)
        curve.myStartParameter = first->FirstParameterValue();
    if (!(flags & EndOfFirstLink))
        curve.myEndParameter = fields.Double();
    else if (first)
        curve.myEndParameter = first->LastParameterValue();
}

void ReadCompactMapList(CATRM_CGMFieldReader& fields, CATSchema_EdgeCurve& curve)
{
    const Base_Flags<MapListField> flags(fields.Byte());
    const bool hasMaps = !flags.Has(MapListField::NoMaps);
    if (fields.Has(CATRM_CGMLayout::CompactPoints)) {
        ReadCompactRange(fields, curve, hasMaps);
    } else {
        // A single map has no stored count, and Compact is then not called. Flags of 0x0B mean one
        // map and the two range ends, with nothing after them.
        if (hasMaps)
            ReadMaps(fields, curve, flags.Has(MapListField::SingleMap) ? 1 : fields.Compact());
        fields.Read(curve.myStartParameter, curve.myEndParameter);
    }
    if (!flags.Has(MapListField::NoThirdValue))
        fields.Double();
    if (!flags.Has(MapListField::NoIndexPairs))
        SkipIndexPairs(fields);
}

} // namespace

std::unique_ptr<CATSchema_MathFunction> CATRM_ReadMathFunction(CATRM_CGMFieldReader& fields)
{
    return ReadFunction(fields, 0);
}

void CATRM_ReadMapList(CATRM_CGMFieldReader& fields, CATSchema_EdgeCurve& curve)
{
    if (fields.Has(CATRM_CGMLayout::CompactMapList))
        return ReadCompactMapList(fields, curve);
    // The plain layout has no flags: the map count, the maps, three doubles and the index pairs
    // are all present. The third double is dropped.
    ReadMaps(fields, curve, fields.Compact());
    double third = 0.0;
    fields.Read(curve.myStartParameter, curve.myEndParameter, third);
    SkipIndexPairs(fields);
}

} // namespace tovan::internal
