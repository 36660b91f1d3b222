#pragma once

#include "schema/CATSchema_SpecValue.hxx"

#include <memory_resource>
#include <span>

namespace tovan::internal {

class CATSchema_SpecAttributeBase
{
public:
    CATSchema_SpecAttributeBase() = default;
    CATSchema_SpecAttributeBase(const CATSchema_SpecAttributeBase&) = default;
    CATSchema_SpecAttributeBase(CATSchema_SpecAttributeBase&&) noexcept = default;
    CATSchema_SpecAttributeBase& operator=(const CATSchema_SpecAttributeBase&) = default;
    CATSchema_SpecAttributeBase& operator=(CATSchema_SpecAttributeBase&&) noexcept = default;
    virtual ~CATSchema_SpecAttributeBase() = default;

    std::uint32_t myNumber = 0;
    CATSchema_SharedString myName;
};

//! The type codes that decide how a value or a link is stored.
enum class CATSchema_SpecType : std::uint8_t
{
    Real = 7,
    Integer = 8,
    Octet = 10,
    NamedLink = 11,
    Boolean = 17,
    String = 18,
    OtherReal = 21,
    ExternalLink = 24,
    SecondString = 26,
    OtherInteger = 28,
    ThirdString = 29
};

//! How an attribute's value is stored.
struct CATSchema_SpecDescriptor
{
    static constexpr std::uint8_t ListFlag = 0x20;
    static constexpr std::uint8_t TrailingBlockExtra = 0x01;

    CATSchema_SpecType Type() const { return static_cast<CATSchema_SpecType>(myTypeCode); }
    bool IsList() const { return (myFlags & ListFlag) != 0; }
    bool HasTrailingBlock() const { return (myExtra & TrailingBlockExtra) != 0; }

    std::uint8_t myFlags = 0;
    std::uint8_t myTypeCode = 0;
    std::uint8_t myExtra = 0;
};

//! An attribute of a feature object or of a literal.
class CATSchema_SpecAttribute : public CATSchema_SpecAttributeBase
{
public:
    CATSchema_SpecAttribute() = default;

    //! One whose links take their memory from \a memory, which must outlive them.
    explicit CATSchema_SpecAttribute(std::pmr::memory_resource* memory) : myLinks(memory) {}

    std::pmr::vector<CATSchema_SpecLink> myLinks;
    CATSchema_SpecDescriptor myDescriptor;
};

class CATSchema_SpecAttributeWithValue final : public CATSchema_SpecAttribute
{
public:
    using CATSchema_SpecAttribute::CATSchema_SpecAttribute;

    CATSchema_SpecValue myValue; //!< Never empty.
};

//! An attribute of an early object: a block of links and of values of each type.
class CATSchema_SpecAttributeEarly final : public CATSchema_SpecAttributeBase
{
public:
    std::vector<CATSchema_SpecLink> myFirstLinks;
    std::vector<CATSchema_SpecLink> mySecondLinks;
    std::vector<double> myReals;
    std::vector<int> myFirstIntegers;
    std::vector<int> mySecondIntegers;
    std::vector<CATSchema_SharedString> myStrings;
};

struct CATSchema_SpecNamedValue
{
    CATSchema_SharedString myName;
    CATSchema_SpecValue myValue; //!< Never empty.
};

//! From stream version 31 on, a feature object or literal has its own name ("Part1") in myTypeName and its type
//! ("MechanicalPart") in mySecondName. Early objects have them the other way round; old headers lack the second.
struct CATSchema_SpecHeader
{
    static constexpr std::uint32_t NoNumber = 0xFFFFFFFF;

    std::uint32_t myIdentifier = 0; //!< Unique in the stream; links refer to it.
    std::uint32_t myKey = 0;
    std::uint32_t myNumber = NoNumber;
    CATSchema_SharedString myTypeName;
    CATSchema_SharedString mySecondName;
};

//! A node of a document's feature tree.
class CATSchema_SpecObject
{
public:
    explicit CATSchema_SpecObject(CATSchema_SpecHeader header) : myHeader(std::move(header)) {}
    virtual ~CATSchema_SpecObject() = default;

    //! The first attribute of that name, or null.
    CATSchema_SpecAttributeBase* FindAttribute(std::string_view name) const;

    //! Keeps the search by name fast however many attributes there are. They must not change afterwards.
    void IndexAttributes();

    CATSchema_SpecHeader myHeader;
    CATSchema_SpecLink myHeaderLink;
    CATSchema_SpecLink myFirstContentLink;  //!< The object's reference: what an instance places.
    CATSchema_SpecLink mySecondContentLink; //!< The object's owner.
    //! They may share their memory with the attributes of other objects of the stream.
    std::vector<std::shared_ptr<CATSchema_SpecAttributeBase>> myAttributes;
    std::vector<CATSchema_SpecNamedValue> myNamedValues;

private:
    std::vector<CATSchema_SpecAttributeBase*> myAttributesByName; //!< Empty while there are only a few.
};

//! An object whose attributes are all CATSchema_SpecAttributeEarly.
class CATSchema_SpecEarly final : public CATSchema_SpecObject
{
public:
    using CATSchema_SpecObject::CATSchema_SpecObject;
};

//! A parameter.
class CATSchema_SpecLiteral final : public CATSchema_SpecObject
{
public:
    using CATSchema_SpecObject::CATSchema_SpecObject;

    CATSchema_SharedString myLiteralText; //!< The magnitude, such as "VOLUME".
    CATSchema_SpecValue myValue;
};

//! The objects of one feature stream, in stream order.
using CATSchema_SpecObjects = std::vector<std::unique_ptr<CATSchema_SpecObject>>;

//! The first attribute of that name, or null.
const CATSchema_SpecAttributeBase* CATRM_FindSpecAttributeByName(const CATSchema_SpecObject& object,
                                                                 std::string_view name);

//! The first attribute of that name, or null when there is none or it is of another kind.
template <typename Attribute>
const Attribute* CATRM_FindSpecAttribute(const CATSchema_SpecObject& object, std::string_view name)
{
    return dynamic_cast<const Attribute*>(CATRM_FindSpecAttributeByName(object, name));
}

//! The value of the first attribute of that name, or null when there is none or it is of another type.
template <typename T>
const T* CATRM_FindSpecValue(const CATSchema_SpecObject& object, std::string_view name)
{
    const auto* attribute = CATRM_FindSpecAttribute<CATSchema_SpecAttributeWithValue>(object, name);
    return attribute ? attribute->myValue.As<T>() : nullptr;
}

//! The links of the first attribute of that name; none when it is missing or an early attribute.
std::span<const CATSchema_SpecLink> CATRM_FindSpecLinks(const CATSchema_SpecObject& object, std::string_view name);

//! The target of the first of those links, or null.
const CATSchema_SpecObject* CATRM_FindLinkedObject(const CATSchema_SpecObject& object, std::string_view name);

//! The first named value of that name, or null.
const CATSchema_SpecValue* CATRM_FindNamedValue(const CATSchema_SpecObject& object, std::string_view name);

} // namespace tovan::internal
