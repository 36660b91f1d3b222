/*
 * Turns a stream of typed settings into one property tree for each standard. Read passes through
 * four blocks in fixed order: string pairs, enumerations, type definitions and values. Just the
 * enumerations and the values are kept, the former because a value can name an enumeration and a
 * number in it. ReadNode and ReadComposite recurse through nested settings, with Descend mapping
 * dotted names to branches and limiting the depth. Names are held as views, so the stream's bytes
 * must stay in place while it is read.
 */
#include "CATRM/features/CATRM_StdStream.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/features/CATRM_FeatureNames.hxx"

#include <charconv>
#include <limits>
#include <map>

namespace tovan::internal {
namespace {

using boost::property_tree::ptree;

constexpr std::size_t TagSize = 4;
constexpr std::size_t ReservedSize = 4;

//! The bounds of an integer: its kind and two values.
constexpr std::size_t BoundsSize = 9;
constexpr std::uint8_t HasBounds = 0x80;
constexpr std::uint8_t KindMask = 0x3F;

// Names and items of unknown kinds are repeated without taking up bytes, so the stream's size does not bound them.
constexpr std::size_t MaxNameSize = 1024;
constexpr std::uint32_t MaxUnknownItems = 256;
constexpr std::size_t MaxDepth = 32;

enum class Kind : std::uint8_t
{
    Unsigned = 3,
    Real = 7,
    Composite = 14,
    Enumeration = 17,
    String = 18,
    OtherString = 24
};

std::string ToFixedText(double value)
{
    constexpr int Decimals = 6;
    // The longest result is a sign, 309 digits, a point and 6 decimals, 317 characters in all; the
    // buffer has 308 + 12 = 320.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * Decimals> text;
    return {text.data(),
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, Decimals).ptr};
}

//! A node of the tree being built.
struct Branch
{
    ptree& myTree;
    std::size_t myDepth = 0;
};

class StdReader
{
public:
    explicit StdReader(Base_ByteView view) : myView(view) {}

    ptree Read()
    {
        SkipStringPairs();
        ReadEnumerations();
        SkipTypeDefinitions();
        ptree values = ReadValues();
        myView.Skip(TagSize);
        return values;
    }

private:
    std::size_t ReadCount() { return myView.CheckCount(myView.Read<std::uint32_t>()); }
    std::string_view ReadString() { return myView.GetString(myView.Read<std::uint32_t>()); }

    std::string_view ReadName()
    {
        const std::string_view name = ReadString();
        if (name.size() > MaxNameSize)
            myView.Fail("a name is too long");
        return name;
    }

    void SkipStringPairs()
    {
        myView.Skip(TagSize + ReservedSize);
        for (std::size_t count = 2 * ReadCount(); count > 0; --count)
            ReadString();
    }

    void ReadEnumerations()
    {
        myView.Skip(TagSize);
        for (std::size_t count = ReadCount(); count > 0; --count) {
            const std::string_view name = ReadName();
            myView.Skip(ReservedSize);
            // Each name takes at least its four-byte length, so the count is checked against that
            // before memory is set aside.
            std::vector<std::string_view> values(myView.CheckCount(ReadCount(), sizeof(std::uint32_t)));
            std::ranges::generate(values, [this] { return ReadName(); });
            // Of two enumerations with one name the first is kept.
            myEnumerations.try_emplace(name, std::move(values));
        }
    }

    void SkipTypeDefinitions()
    {
        myView.Skip(TagSize);
        for (std::size_t count = ReadCount(); count > 0; --count) {
            ReadName();
            myView.Skip(ReservedSize);
            // Members share the coding of nodes, so reading them into a tree that is then dropped
            // is how their end is found.
            ptree members;
            for (std::size_t memberCount = ReadCount(); memberCount > 0; --memberCount) {
                ReadNode({members}, {});
                if (static_cast<Kind>(myView.Peek()) == Kind::Unsigned)
                    myView.Skip(BoundsSize);
            }
        }
    }

    ptree ReadValues()
    {
        myView.Skip(TagSize);
        ptree root;
        for (std::size_t count = ReadCount(); count > 0; --count)
            ReadNode({root}, ReadName());
        return root;
    }

    //! The node of that name, made if need be; each dot in the name leads one level further down, and an empty
    //! name between two dots leads nowhere.
    Branch Descend(Branch parent, std::string_view name) const
    {
        // Every call adds a level, even for an empty name, so unnamed composites cannot recurse
        // without end. Below the root, A.B has depth 2.
        const std::size_t depth = parent.myDepth + 1 + std::ranges::count(name, '.');
        if (depth > MaxDepth)
            myView.Fail("settings are nested too deeply");
        ptree* node = &parent.myTree;
        // An empty name returns the parent itself. "Line Width.Unit" leads to Line_Width and then
        // Unit, reusing nodes that exist.
        for (std::size_t start = 0; start <= name.size();) {
            const std::size_t end = std::min(name.find('.', start), name.size());
            if (end > start) {
                std::string key(name.substr(start, end - start));
                std::ranges::replace(key, ' ', '_');
                const auto existing = node->find(key);
                node = existing != node->not_found() ? &existing->second : &node->push_back({key, ptree()})->second;
            }
            start = end + 1;
        }
        return {*node, depth};
    }

    //! A node whose items have a name keeps the last of their values in a child of that name; any other keeps them all.
    void ReadNode(Branch parent, std::string_view name)
    {
        const bool hasItemName = myView.Read<std::uint8_t>() != 0;
        const std::string_view itemName = hasItemName ? ReadName() : std::string_view();
        myView.Skip(ReservedSize + 1);
        // The top bit announces bounds and the low six bits give the kind: 0x83 is an unsigned
        // integer with bounds.
        const auto kindByte = myView.Read<std::uint8_t>();
        const auto kind = static_cast<Kind>(kindByte & KindMask);
        const auto count = myView.Read<std::uint32_t>();

        const Branch node = Descend(parent, name.empty() ? itemName : name);
        // A repeated setting replaces the earlier text, while its children stay to be merged with
        // the new ones.
        node.myTree.data().clear();
        if (count == 0)
            return;
        if (kind == Kind::Composite) {
            // Items with a name are a level of that name; those without one are the node itself.
            const Branch composite = Descend(node, itemName);
            for (std::uint32_t i = 0; i < count; ++i) {
                // All items write to the same branch, so where they have a child in common the
                // last item's value remains.
                composite.myTree.data().clear();
                ReadComposite(composite);
            }
        } else if (hasItemName) {
            std::string& data = Descend(node, itemName).myTree.data();
            // Each value is read, though just the last one stays, to move past its bytes.
            for (std::uint32_t i = 0; i < count; ++i)
                data = ReadValue(kind, count);
        } else {
            // Items without a name are joined by blanks: 1, 2 and 3 give "1 2 3".
            for (std::uint32_t i = 0; i < count; ++i)
                node.myTree.data().append(i == 0 ? "" : " ").append(ReadValue(kind, count));
        }
        if (kind == Kind::Unsigned && (kindByte & HasBounds) != 0)
            myView.Skip(BoundsSize);
    }

    void ReadComposite(Branch parent)
    {
        const std::string_view elementName = ReadName();
        // The element name is shared by all nodes of the composite; if it is empty, ReadNode takes
        // the node's item name.
        for (std::size_t count = ReadCount(); count > 0; --count)
            ReadNode(parent, elementName);
    }

    std::string ReadValue(Kind kind, std::uint32_t count)
    {
        switch (kind) {
        case Kind::Unsigned:
            return std::to_string(myView.Read<std::uint32_t>());
        case Kind::Real:
            return ToFixedText(myView.Read<double>());
        case Kind::Enumeration:
            return std::string(ReadEnumerationValue());
        case Kind::String:
        case Kind::OtherString:
            return std::string(ReadString());
        default:
            // Nothing is read for an unknown kind, so the stream's end cannot stop a large count;
            // this limit does.
            if (count > MaxUnknownItems)
                myView.Fail("too many items of an unknown kind");
            return {};
        }
    }

    std::string_view ReadEnumerationValue()
    {
        // Name and number are both read before either is judged, which keeps the position right
        // when the enumeration is unknown. Numbers start at 1, and one out of range gives an empty
        // text.
        const auto enumeration = myEnumerations.find(ReadName());
        const auto number = myView.Read<std::uint32_t>();
        if (enumeration == myEnumerations.end() || number == 0 || number > enumeration->second.size())
            return {};
        return enumeration->second[number - 1];
    }

    Base_ByteView myView;
    std::map<std::string_view, std::vector<std::string_view>> myEnumerations;
};

} // namespace

std::unordered_map<std::string, ptree> CATRM_BuildStdPtree(Base_ByteView::Bytes stream)
{
    std::unordered_map<std::string, ptree> standards;
    for (auto& [key, settings] : StdReader(CATRM_MakeView(stream, "type definitions")).Read()) {
        if (key.find(CATRM_FeatureNames::StandardMarker) == std::string::npos)
            continue;
        // The part after the first colon names the standard: "A:B" gives "B". If two keys give the
        // same name, the first keeps its settings.
        const std::size_t colon = key.find(':');
        const auto [standard, isNew] = standards.try_emplace(colon == std::string::npos ? key : key.substr(colon + 1));
        // The tree being walked is a temporary that is dropped after the loop, so its branches can
        // be swapped out rather than copied.
        if (isNew)
            standard->second.swap(settings);
    }
    return standards;
}

} // namespace tovan::internal
