#pragma once

#include "schema/CATSchema_SpecValue.hxx"

#include <tovan/base/Base_ByteView.hxx>

#include <utility>

namespace tovan::internal {

//! Reads the codings of which a feature stream is made, and keeps its string table.
//!
//! The stream has two layouts. In the framed one (release 18 on) every section and entry opens with a frame, which
//! holds its length, and the string table is a section of its own. In the plain one everything follows in sequence and
//! the table grows as strings are met.
class CATRM_SpecDecoder
{
public:
    //! Stands for an absent string, value, link or list element, and ends most sequences.
    static constexpr std::uint8_t Absent = 0xFE;

    //! Leads a byte string whose length takes four bytes.
    static constexpr std::uint8_t LongBytes = 0xE5;

    //! Reads the header and the string table of the stream that begins at the first byte of \a view.
    explicit CATRM_SpecDecoder(Base_ByteView view);

    std::uint32_t Version() const { return myVersion; }
    bool IsFramed() const { return myIsFramed; }

    //! Whether old object headers carry one more byte.
    bool HasUpdateVersions() const { return myHasUpdateVersions; }

    std::uint8_t Peek() const { return myView.Peek(); }
    std::uint8_t PeekSecond() const;
    std::uint8_t ReadByte() { return myView.Read<std::uint8_t>(); }
    void SkipBytes(std::size_t count) { myView.Skip(count); }
    Base_ByteView::Bytes TakeBytes(std::size_t count) { return myView.GetBytes(count); }

    //! Moves past the next byte if it is \a marker.
    bool Accept(std::uint8_t marker)
    {
        if (Peek() != marker)
            return false;
        SkipBytes(1);
        return true;
    }

    std::uint32_t ReadUnsigned() { return ReadCompact<0x80, 80>(); }
    int ReadSigned() { return static_cast<int>(ReadUnsigned()); }
    void SkipUnsigned(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            ReadUnsigned();
    }

    //! An integer in the coding of string numbers.
    std::uint32_t ReadIndex() { return ReadCompact<LongIndex, 203>(); }

    Base_ByteView ReadBytes();
    double ReadReal();

    CATSchema_SharedString ReadString() { return NextString(true); }
    void SkipString() { NextString(false); }

    //! The number of items in a list that is kept; a negative one is malformed.
    std::size_t ReadSize() { return myView.CheckCount(ReadSigned()); }

    //! The number of items in any other list; a negative one means none.
    std::size_t ReadCount() { return myView.CheckCount(std::max(ReadSigned(), 0)); }

    //! The size of an attribute's list, which a capacity follows unless it is empty.
    std::size_t ReadListSize();

    //! Calls \a readElement for each of \a count slots that is not marked absent.
    template <typename Read>
    void ReadSlots(std::size_t count, Read readElement)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (!Accept(Absent))
                readElement();
        }
    }

    //! The elements that \a readElement answers for those slots.
    template <typename Read>
    auto CollectSlots(std::size_t count, Read readElement)
    {
        std::vector<decltype(readElement())> elements;
        elements.reserve(count);
        ReadSlots(count, [&] { elements.push_back(readElement()); });
        return elements;
    }

    //! Moves past the integer that follows each link of a list in the framed layout.
    void SkipLinkSuffix() { SkipUnsigned(myIsFramed ? 1 : 0); }

    //! Moves past a frame, if the layout has them, to what it opens.
    void SkipFrame() { SkipBytes(myIsFramed ? FrameSize : 0); }

    //! Moves past a frame and all that it opens.
    void SkipEntry() { NextEntry(); }

    //! Calls \a read for an entry. In the framed layout it sees the entry's bytes alone, and the stream goes on at the
    //! entry's end however much it reads.
    template <typename Read>
    void ReadEntry(Read read)
    {
        if (!myIsFramed)
            return read();
        const Base_ByteView entry = NextEntry();
        const Base_ByteView rest = std::exchange(myView, entry);
        read();
        myView = rest;
    }

    [[noreturn]] void Fail(std::string_view problem) const { myView.Fail(problem); }

private:
    static constexpr std::size_t FrameSize = 6;
    static constexpr std::uint8_t LongIndex = 0x32;

    //! Every variable-length integer has one of three forms, told apart by its lead byte: \a Long and four bytes; one
    //! of the \a ShortCount bytes after \a Long, counted from 0; or any further byte, wrapping around, and a low byte.
    template <std::uint8_t Long, unsigned ShortCount>
    std::uint32_t ReadCompact()
    {
        const std::uint8_t lead = ReadByte();
        const auto rank = static_cast<std::uint8_t>(lead - Long - 1);
        if (rank < ShortCount)
            return rank;
        if (lead == Long)
            return myView.Read<std::uint32_t>();
        return (rank - ShortCount) << 8 | ReadByte();
    }

    void ReadHeader();
    void ReadStringTable();
    Base_ByteView NextEntry();

    //! Valid until the next string is read. A text that the stream spells out here and does not add to its table is
    //! kept only if it is \a wanted.
    const CATSchema_SharedString& NextString(bool wanted);
    const CATSchema_SharedString& ReadNewString(bool wanted);
    //! Kept out of NextString, whose common path then needs no room for building the message.
    [[noreturn]] void FailMissingString(std::uint32_t number) const;
    //! A text that the stream spells out, which begins with a byte below LongIndex.
    std::string_view ReadText();

    Base_ByteView myView;
    std::uint32_t myVersion = 0;
    bool myIsFramed = false;
    bool myHasUpdateVersions = false;
    std::vector<CATSchema_SharedString> myStrings;
    CATSchema_SharedStringPool myTexts;
    CATSchema_SharedString myUnlistedString;
    const CATSchema_SharedString myAbsentString;
    std::size_t myTextBudget; //!< How much more text the references to the table may stand for.
};

} // namespace tovan::internal
