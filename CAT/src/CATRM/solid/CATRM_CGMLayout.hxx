#pragma once

#include <tovan/base/Base_Flags.hxx>

#include <cstdint>
#include <string_view>

namespace tovan::internal {

//! The bits of the decoding flags, which the stream header holds from release 20 on.
enum class CATRM_CGMLayout : std::uint64_t
{
    TypeIndex = 0x1,               //!< A record names its type by an index into a table of types.
    ScalableIntegers = 0x2,        //!< Integers take as many bytes as their values need.
    RelativeReferences = 0x4,      //!< A reference is the difference from the record's own ID.
    ImpliedReferenceCounts = 0x10, //!< Kinds with a fixed number of references store no count.
    RelativeIDs = 0x20,            //!< An ID is the difference from the ID of the record before.
    CompressedPoles = 0x40,        //!< The poles of a NURBS surface are predicted and coded bit by bit.
    LinkedParameterCount = 0x80,   //!< A point on edge curves has one parameter for each reference.
    PackedLoops = 0x100,           //!< The senses of a loop are bits.
    FourEdgeLinks = 0x200,         //!< An edge has four references instead of five.
    PackedShells = 0x400,          //!< The senses of a shell are bits.
    CompactKnots = 0x1000,         //!< A knot vector may leave out its start and its multiplicities.
    CompactConics = 0x2000,        //!< Planes, cylinders and circles on surfaces leave out zeros and ones.
    CompactMapList = 0x4000,       //!< The maps of an edge curve open with a byte of flags.
    ScalableIntegersToo = 0x10000, //!< As ScalableIntegers.
    PackedPoleTail = 0x200000,     //!< The values after the poles of a NURBS surface are left out by a mask.
    CompactPoints = 0x400000,      //!< Points on edge curves, lines on surfaces and edge curve ranges reuse ends.
    UniformKnotBit = 0x1000000,    //!< A compact knot vector says in its flags whether it is uniform.
    MaskedPlanes = 0x2000000,      //!< A plane leaves out the values that a mask names.
    CompactPNURBS = 0x4000000,     //!< A NURBS on a surface opens with a byte of flags.
    PackedWeights = 0x8000000      //!< The weights of a NURBS surface are coded row by row.
};

using CATRM_CGMFlags = Base_Flags<CATRM_CGMLayout>;

//! The release levels at which the layout of the stream or of a record changes. A layout named here holds from its
//! level on.
namespace CATRM_CGMLevel {

constexpr std::uint16_t SharedVariant = 1112; //!< Release 17: the release string tells the variant.
constexpr std::uint16_t VariantField = 1120;  //!< Releases 18 and 19 store the variant.
constexpr std::uint16_t SecondString = 1131;  //!< A second string follows the release.
// Release 20.
constexpr std::uint16_t Flags = 1668;                    //!< The decoding flags follow the release strings.
constexpr std::uint16_t SplineOptionalValue = 1668;      //!< Splines and NURBS curves end with an optional value.
constexpr std::uint16_t NURBSSurfaceTailValues = 1668;   //!< The plain tail of a NURBS surface ends with two values.
constexpr std::uint16_t CodedPLines = 1668;              //!< A 2D line codes how its origin and direction are stored.
constexpr std::uint16_t ChamferTail = 1668;              //!< A chamfer ends with an integer and two doubles.
constexpr std::uint16_t FunctionMarker = 1670;           //!< A byte opens every function.
constexpr std::uint16_t LastTrailerCounts = 1670;        //!< The last level whose trailer holds four more integers.
constexpr std::uint16_t LastShortFlags = 1674;           //!< The last level whose flags take two bytes.
constexpr std::uint16_t CountFrame = 1680;               //!< Bytes around the record count.
constexpr std::uint16_t ShortPadding = 1696;             //!< 8 bytes after the flags.
constexpr std::uint16_t LongPadding = 1700;              //!< 18 bytes after the flags.
constexpr std::uint16_t NoLoopSpans = 1704;              //!< Loop boxes lose their spans.
constexpr std::uint16_t RecordsByte = 1704;              //!< A byte more before the records.
constexpr std::uint16_t GenericFilletTail = 1704;        //!< Generic fillets end with four bytes and some doubles.
constexpr std::uint16_t ShellMarker = 1708;              //!< A byte opens every shell.
constexpr std::uint16_t OptionalPairs = 1710;            //!< Splines end with an optional pair.
constexpr std::uint16_t GenericFilletThirdDouble = 1710; //!< The tail of a generic fillet holds three doubles.
constexpr std::uint16_t LongSweeps = 1715;               //!< Sweep segments grow.
constexpr std::uint16_t GenericFilletLastBytes = 1715;   //!< The tail of a generic fillet ends with two bytes.
constexpr std::uint16_t CountMarker = 1723;              //!< A byte more before the record count.

} // namespace CATRM_CGMLevel

//! The level of \a release, or 0 when it is none that is known.
std::uint16_t CATRM_CGMLevelFromString(std::string_view release);

} // namespace tovan::internal
