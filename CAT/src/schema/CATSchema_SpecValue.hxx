#pragma once

#include "schema/CATSchema_MarshalledObject.hxx"

#include <memory>
#include <string_view>

namespace tovan::internal {

class CATSchema_SpecObject;

//! A text of a feature stream, stored once however often the stream names it. An absent text reads as empty.
class CATSchema_SharedString
{
public:
    CATSchema_SharedString() = default;

    //! A copy of \a text of its own.
    explicit CATSchema_SharedString(std::string_view text);

    //! \a text, which lies in memory that \a owner keeps.
    template <typename Owner>
    CATSchema_SharedString(const std::shared_ptr<Owner>& owner, std::string_view text)
        : myText(owner, text.data()), mySize(text.size())
    {}

    bool IsNull() const { return !myText; }
    std::string_view View() const { return {myText.get(), mySize}; }

    //! An absent text equals nothing, not even the empty text.
    bool operator==(std::string_view text) const { return myText && View() == text; }

private:
    std::shared_ptr<const char> myText;
    std::size_t mySize = 0;
};

//! Copies texts into shared blocks, so that the many short texts of a stream cost a few allocations.
class CATSchema_SharedStringPool
{
public:
    //! \param blockSize the size of the blocks, apart from those of longer texts
    explicit CATSchema_SharedStringPool(std::size_t blockSize = 4096) : myBlockSize(blockSize) {}

    CATSchema_SharedString Keep(std::string_view text);

private:
    std::size_t myBlockSize;
    std::shared_ptr<char[]> myBlock;
    std::size_t myUsed = 0;
    std::size_t myCapacity = 0;
};

//! A link to an object of the same stream.
struct CATSchema_SpecObjectLink
{
    const CATSchema_SpecObject* myTarget = nullptr;
};

//! A link into another stream, of this document or of another.
struct CATSchema_SpecExternalLink
{
    std::uint32_t myObjectNumber = 0;                     //!< The target's identifier, when it lies in this document.
    const CATSchema_SymbolProperty* myDocument = nullptr; //!< Null when the document property does not list it.
};

//! A link of either kind, or none.
class CATSchema_SpecLink
{
public:
    CATSchema_SpecLink() = default;
    CATSchema_SpecLink(CATSchema_SpecObjectLink link) : myLink(link) {}
    CATSchema_SpecLink(CATSchema_SpecExternalLink link) : myLink(link) {}

    //! The target of an object link; otherwise null.
    const CATSchema_SpecObject* Object() const
    {
        const auto* link = std::get_if<CATSchema_SpecObjectLink>(&myLink);
        return link ? link->myTarget : nullptr;
    }

    //! Null unless this is an external link.
    const CATSchema_SpecExternalLink* External() const { return std::get_if<CATSchema_SpecExternalLink>(&myLink); }

private:
    std::variant<std::monostate, CATSchema_SpecObjectLink, CATSchema_SpecExternalLink> myLink;
};

//! The value of an attribute, of a literal or of a named value.
struct CATSchema_SpecValue
{
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(myContent); }

    //! Null when the value is of another type.
    template <typename T>
    const T* As() const
    {
        return std::get_if<T>(&myContent);
    }

    std::variant<std::monostate, bool, std::uint8_t, int, double, CATSchema_SharedString, CATSchema_SpecExternalLink,
                 CATSchema_VisualProperty, std::vector<std::uint8_t>, std::vector<int>, std::vector<double>,
                 std::vector<CATSchema_SharedString>, std::vector<CATSchema_SpecExternalLink>,
                 std::vector<CATSchema_SpecValue>>
        myContent;
};

} // namespace tovan::internal
