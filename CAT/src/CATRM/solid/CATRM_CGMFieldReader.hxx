#pragma once

#include "CATRM/solid/CATRM_CGMLayout.hxx"

#include <tovan/base/Base_ByteView.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <string>
#include <vector>

namespace tovan::internal {

//! What the header of a solid-modeller stream says about the layout of its records.
struct CATRM_CGMContext
{
    std::uint16_t myLevel = 0;   //!< 0 for a release that is not known, which is read as the oldest.
    std::uint16_t myVariant = 0; //!< Of releases 17 to 19.
    CATRM_CGMFlags myFlags;
    double myExtent = 0.0;     //!< The limit of unbounded surfaces, mm.
    bool myIsScalable = false; //!< Whether the integers of the records are scalable rather than of fixed width.
};

//! Reads the codings of which solid-modeller records are made.
//!
//! Fixed-width numbers follow the byte order of the stream. A compact integer is a lead byte that holds a value below
//! 128 or names which of four bytes follow. A scalable integer is a lead byte that holds a value below 64 or the number
//! of bytes that follow, and may be stored complemented. Decode16 and Decode32 read the integers of the stream's
//! choice: scalable ones, or fixed-width ones.
class CATRM_CGMFieldReader
{
public:
    CATRM_CGMFieldReader(Base_ByteView& view, const CATRM_CGMContext& context) : myView(view), myContext(context) {}

    bool Has(CATRM_CGMLayout bit) const { return myContext.myFlags.Has(bit); }
    std::uint16_t Level() const { return myContext.myLevel; }
    const CATRM_CGMContext& Context() const { return myContext; }
    Base_ByteView& View() { return myView; }
    std::size_t Remaining() const { return myView.Remaining(); }

    std::uint8_t Byte() { return myView.Read<std::uint8_t>(); }
    bool Flag() { return Byte() != 0; }
    std::uint16_t U16() { return myView.Read<std::uint16_t>(); }
    std::uint32_t U32() { return myView.Read<std::uint32_t>(); }
    float Float() { return myView.Read<float>(); }
    double Double() { return myView.Read<double>(); }
    void Skip(std::size_t size) { myView.Skip(size); }

    //! Doubles into each of \a destinations, in order.
    template <typename... Doubles>
    void Read(Doubles&... destinations)
    {
        ((destinations = Double()), ...);
    }

    gp_XYZ Vector3d();
    gp_XY Vector2d();

    std::uint32_t Compact();
    void SkipCompacts(std::size_t count);
    //! A compact count, and that many compact integers.
    void SkipCompactList();

    std::uint16_t Decode16();
    std::uint32_t Decode32();
    //! Skips \a count integers of the width named, in the stream's choice of coding.
    void SkipDecoded16(std::size_t count);
    void SkipDecoded32(std::size_t count);
    std::int32_t DecodeSigned() { return static_cast<std::int32_t>(Decode32()); }
    bool DecodeIsOne() { return Decode16() == 1; }

    std::uint32_t Scalable32();
    std::uint64_t Scalable64();

    //! A u32 length and that many characters.
    std::string String();

    //! A stored \a count of items of at least \a itemSize bytes each that what remains can hold.
    template <typename Integer>
    std::size_t Count(Integer count, std::size_t itemSize)
    {
        return myView.CheckCount(count, itemSize);
    }

    //! \a count doubles, as many as the vector has been given.
    std::vector<double> Doubles(std::size_t count);

    //! \a count values, x for each, then y for each and then z for each.
    std::vector<gp_XYZ> Vector3dList(std::size_t count);
    std::vector<gp_XY> Vector2dList(std::size_t count);

    [[noreturn]] void Fail(std::string_view problem) const { myView.Fail(problem); }

private:
    std::uint64_t ScalableBytes(std::uint8_t lead, std::size_t width);

    Base_ByteView& myView;
    const CATRM_CGMContext& myContext;
};

} // namespace tovan::internal
