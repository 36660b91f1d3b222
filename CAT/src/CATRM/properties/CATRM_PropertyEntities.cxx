/*
 * Derives product, mechanical and custom properties from spec objects that have already been read.
 * The product comes from the attributes of one object, the other two from literals, whose type
 * name serves as the property's name. Small word tables tie stored names to fields and kinds. A
 * known property with an unusable value is logged and left out, and the rest are still read.
 */
#include "CATRM/properties/CATRM_PropertyEntities.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <algorithm>
#include <charconv>

namespace tovan::internal {
namespace {

using Product = CATPropSchema_Product;
using Mechanical = CATPropSchema_Mechanical;

// Size must equal the number of entries: a spare one would be value-initialised and carry an empty
// word.
template <typename Meaning, std::size_t Size>
using Vocabulary = std::array<std::pair<std::string_view, Meaning>, Size>;

constexpr std::string_view PartNumberAttribute = "_PartNumber";
constexpr std::string_view SourceAttribute = "_Source";

// The meaning is a pointer to a member, so one lookup finds the field to assign, and a further
// text attribute needs only an entry and a larger size.
constexpr Vocabulary<CATSchema_SharedString Product::*, 5> TextAttributes = {{
    {PartNumberAttribute, &Product::myPartNumber},
    {"_Revision", &Product::myRevision},
    {"_Definition", &Product::myDefinition},
    {"_Nomenclature", &Product::myNomenclature},
    {"_DescriptionRef", &Product::myDescription},
}};

// A text that is not listed here becomes Source::Unknown.
constexpr Vocabulary<Product::Source, 3> SourceWords = {{
    {"made", Product::Source::Made},
    {"bought", Product::Source::Bought},
    {"Bought", Product::Source::Bought}, // No document has confirmed it.
}};

constexpr Vocabulary<Mechanical::Kind, 3> MechanicalLiterals = {{
    {"Volume", Mechanical::Kind::Volume},
    {"WetArea", Mechanical::Kind::SurfaceArea},
    {"Mass", Mechanical::Kind::Mass},
}};

// Searches in table order and answers the first match.
template <typename Meaning, std::size_t Size>
std::optional<Meaning> LookUp(const Vocabulary<Meaning, Size>& vocabulary, const CATSchema_SharedString& word)
{
    for (const auto& [text, meaning] : vocabulary) {
        if (word == text)
            return meaning;
    }
    return std::nullopt;
}

const CATSchema_SpecLiteral* AsLiteral(const CATSchema_SpecObject& object)
{
    return dynamic_cast<const CATSchema_SpecLiteral*>(&object);
}

void ReportUnusable(const CATSchema_SharedString& name, std::string_view expected)
{
    Base_LogError("The property " + std::string(name.View()) + " is left out: it is not " + std::string(expected));
}

void ReadProductAttribute(const CATSchema_SpecAttributeWithValue& attribute, Product& product)
{
    const auto field = LookUp(TextAttributes, attribute.myName);
    // Attributes of other names are ordinary and pass without a log line.
    if (!field && attribute.myName != SourceAttribute)
        return;
    const auto* text = attribute.myValue.As<CATSchema_SharedString>();
    // The field then keeps the value it had.
    if (!text)
        ReportUnusable(attribute.myName, "a text");
    else if (field)
        product.*(*field) = *text;
    else
        product.mySource = LookUp(SourceWords, *text).value_or(Product::Source::Unknown);
}

std::optional<Product> ReadProductEntity(const CATSchema_SpecObjects& objects)
{
    // The first object with a part number wins. Literals are excluded even if they have that
    // attribute, because they are read as custom properties.
    const auto object = std::ranges::find_if(objects, [](const auto& candidate) {
        return candidate->FindAttribute(PartNumberAttribute) && !AsLiteral(*candidate);
    });
    if (object == objects.end())
        return std::nullopt;

    Product product;
    // Attributes without a value are skipped; if a name occurs twice, the later text replaces the
    // earlier.
    for (const auto& attribute : (*object)->myAttributes) {
        if (const auto* withValue = dynamic_cast<const CATSchema_SpecAttributeWithValue*>(attribute.get()))
            ReadProductAttribute(*withValue, product);
    }
    return product;
}

//! The number with which \a text begins, written with a decimal point or a decimal comma. A unit may follow it.
std::optional<double> ParseNumber(std::string_view text)
{
    // std::from_chars accepts neither leading blanks nor a plus sign. For a text of nothing else
    // the search gives npos, which substr would answer with an exception, so the start is held to
    // the text's size and the digits are empty.
    std::string digits(text.substr(std::min(text.find_first_not_of(" \t\r\n+"), text.size())));
    // std::from_chars knows only the decimal point. " +2,5 kg" becomes "2.5 kg" and gives 2.5.
    std::ranges::replace(digits, ',', '.');
    double number = 0.0;
    // Parsing stops at the first character that does not fit, which is how a unit is tolerated.
    // Empty digits, a text without a leading number and a number out of range all give no value.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

// A stored number is taken as it is, a text is parsed, and a value of any other type gives
// nothing.
std::optional<double> MechanicalValue(const CATSchema_SpecValue& value)
{
    if (const auto* number = value.As<double>())
        return *number;
    if (const auto* text = value.As<CATSchema_SharedString>())
        return ParseNumber(text->View());
    return std::nullopt;
}

std::vector<Mechanical> ReadMechanicalEntities(const CATSchema_SpecObjects& objects)
{
    std::vector<Mechanical> entities;
    for (const auto& object : objects) {
        // The name is looked up first, so the cast is tried only for known kinds; an object with
        // such a name that is no literal is passed over silently.
        const auto kind = LookUp(MechanicalLiterals, object->myHeader.myTypeName);
        const CATSchema_SpecLiteral* literal = kind ? AsLiteral(*object) : nullptr;
        if (!literal)
            continue;
        // Each usable literal adds an entry, so a kind that occurs twice is listed twice.
        if (const auto value = MechanicalValue(literal->myValue))
            entities.push_back({*kind, *value});
        else
            ReportUnusable(object->myHeader.myTypeName, "a number");
    }
    return entities;
}

// Takes every literal, whatever its name or value type, and does not convert the value.
std::vector<CATPropSchema_Custom> ReadCustomEntities(const CATSchema_SpecObjects& objects)
{
    std::vector<CATPropSchema_Custom> entities;
    for (const auto& object : objects) {
        if (const CATSchema_SpecLiteral* literal = AsLiteral(*object))
            entities.push_back({literal->myHeader.myTypeName, literal->myValue});
    }
    return entities;
}

} // namespace

// For a part, productObjects come from its product-feature storage and partObjects from its main
// feature storage.
std::shared_ptr<const CATPropSchema_Entities> CATRM_ReadPropertyEntities(const CATSchema_SpecObjects& productObjects,
                                                                         const CATSchema_SpecObjects& partObjects)
{
    CATPropSchema_Entities entities{ReadProductEntity(productObjects), ReadMechanicalEntities(partObjects),
                                    ReadCustomEntities(productObjects)};
    // Callers get null, not an empty set, when no property was found.
    if (!entities.myProduct && entities.myMechanical.empty() && entities.myCustom.empty())
        return nullptr;
    return std::make_shared<const CATPropSchema_Entities>(std::move(entities));
}

} // namespace tovan::internal
