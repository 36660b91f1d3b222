#pragma once

#include "support/ByteWriter.hxx"

#include <array>
#include <initializer_list>
#include <string>

namespace tovan::test {

//! Writes the values of a solid-modeller record in the codings of its stream.
class CGMFieldWriter
{
public:
    //! \param isScalable whether the stream codes its 16- and 32-bit integers by their size
    CGMFieldWriter(std::endian order, bool isScalable) : myBytes(order), myIsScalable(isScalable) {}

    CGMFieldWriter& Byte(std::uint8_t value);
    CGMFieldWriter& U16(std::uint16_t value);
    CGMFieldWriter& U32(std::uint32_t value);
    CGMFieldWriter& Float(float value);
    CGMFieldWriter& Doubles(std::initializer_list<double> values);
    CGMFieldWriter& Raw(const Bytes& bytes);

    //! A lead byte with a value below 128 or the bytes of the value that are not zero.
    CGMFieldWriter& Compact(std::uint32_t value);

    //! Fixed-width, or scalable when the stream says so.
    CGMFieldWriter& Coded16(std::uint16_t value);
    CGMFieldWriter& Coded32(std::uint32_t value);

    //! As many bytes as the value needs; a negative value is stored complemented.
    CGMFieldWriter& Scalable(std::int64_t value);

    const Bytes& Data() const { return myBytes.Data(); }

private:
    ByteWriter myBytes;
    bool myIsScalable;
};

//! Writes bits into 64-bit words, the most significant first.
class CGMBitWriter
{
public:
    CGMBitWriter& Bits(std::uint64_t value, int count);

    //! The words, the last one padded with zeros.
    Bytes Words(std::endian order) const;

private:
    std::vector<std::uint64_t> myWords;
    int myUsed = 64;
};

//! A record of a solid-modeller stream.
struct CGMRecord
{
    std::uint16_t myType = 0;
    std::uint64_t myID = 0;
    std::vector<std::uint64_t> myReferences = {};
    Bytes myBody = {};
    bool myHasCount = true; //!< False for a kind of a fixed number of references, in a stream that leaves it out.
};

//! A release string and the level that it stands for.
struct CGMRelease
{
    std::string myText;
    std::uint16_t myLevel;
};

// Releases whose streams differ in their headers or their records.
inline const CGMRelease CGMRelease16{"  V5R16-???:??200?", 1108};
inline const CGMRelease CGMRelease17{"  V5R17-JMC:052006", 1112};
inline const CGMRelease CGMRelease19{"  V5R19-JMA:112007", 1130};
inline const CGMRelease CGMRelease20{"www.3ds.com/2009Fall", 1668};
inline const CGMRelease CGMRelease22{"2012Spring@xgm", 1680};
inline const CGMRelease CGMRelease29{"2019Fall@3DExperience", 1712};
inline const CGMRelease CGMRelease30{"2020Fall@3DExperience", 1715};
inline const CGMRelease CGMRelease32{"2022Fall@3DExperience", 1721};

//! The type numbers of the records that tests write.
namespace CGMType {
inline constexpr std::uint16_t CartesianPoint = 10;
inline constexpr std::uint16_t MacroPoint = 13;
inline constexpr std::uint16_t PointOnEdgeCurve = 14;
inline constexpr std::uint16_t Line = 100;
inline constexpr std::uint16_t Ellipse = 102;
inline constexpr std::uint16_t NURBSCurve = 130;
inline constexpr std::uint16_t PLine = 150;
inline constexpr std::uint16_t SkippedPCurve = 153;
inline constexpr std::uint16_t PCurveEquation = 155;
inline constexpr std::uint16_t IntCurve = 191;
inline constexpr std::uint16_t Plane = 200;
inline constexpr std::uint16_t Sphere = 203;
inline constexpr std::uint16_t OffsetSurface = 214;
inline constexpr std::uint16_t NURBSSurface = 231;
inline constexpr std::uint16_t SweepSegmentSurface = 247;
inline constexpr std::uint16_t ConstantLaw = 300;
inline constexpr std::uint16_t LinearLaw = 301;
inline constexpr std::uint16_t SplineLaw = 303;
inline constexpr std::uint16_t Body = 500;
inline constexpr std::uint16_t Vertex = 510;
inline constexpr std::uint16_t Edge = 511;
inline constexpr std::uint16_t Face = 512;
inline constexpr std::uint16_t Volume = 513;
inline constexpr std::uint16_t Shell = 520;
inline constexpr std::uint16_t Loop = 521;
inline constexpr std::uint16_t Lump = 525;
} // namespace CGMType

//! A solid-modeller stream. Its records name their types by number and their IDs in full.
struct CGMStream
{
    Bytes Write() const;

    //! A writer of record bodies in the codings of the stream.
    CGMFieldWriter Fields() const { return CGMFieldWriter(myOrder, IsScalable()); }

    bool IsScalable() const { return (myFlags & (ScalableIntegers | ScalableIntegersToo)) != 0; }

    static constexpr std::uint64_t ScalableIntegers = 0x2;
    static constexpr std::uint64_t RelativeReferences = 0x4;
    static constexpr std::uint64_t ScalableIntegersToo = 0x10000;

    CGMRelease myRelease = CGMRelease22;
    std::uint64_t myFlags = 0;   //!< Of release 20 on.
    std::uint16_t myVariant = 0; //!< Of releases 18 and 19.
    std::endian myOrder = std::endian::little;
    std::vector<CGMRecord> myRecords = {};
    std::array<double, 6> myTrailerValues = {0.0, 1e6, 0.001, 1e5, 0.0, 0.0};
};

} // namespace tovan::test
