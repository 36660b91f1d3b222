/*
 * Replaces the class identifier at the start of an entity's name with a readable kind name.
 * CATPMIG_ConvertName sends a visitor to the entity, the visitor picks the table for that kind of
 * entity, and the lookup compares the first 32 characters with its keys. A name that is too short
 * or not in the table comes back unchanged.
 */
#include "pmi/graphics/CATPMIG_Drawing.hxx"

#include <unordered_map>

namespace tovan::internal {
namespace {

using NameTable = std::unordered_map<std::string_view, std::string_view>;

//! A name starts with a class identifier of this many hexadecimal digits, and has at least two more characters.
constexpr std::size_t IdentifierLength = 32;
constexpr std::size_t ShortestName = IdentifierLength + 2;
//! Datum features of this code and above are of the newer kind.
constexpr std::int32_t NewerDatumCode = 62190;

// Built on the first call and shared afterwards. Keys and values are views of string literals, so
// they stay valid for the whole run. Keys are compared exactly, so a new one must be written in
// the letter case that the names use, here lower case. A repeated key would be dropped without an
// error.
const NameTable& ToleranceNames()
{
    static const NameTable names{
        {"75a60f81400611d3a92c006094b99c4b", "Straightness"},
        {"7c122933e8b011d586080010a4899d8f", "Axis Straightness"},
        {"75a60f82400611d3a92c006094b99c4b", "Flatness"},
        {"75a60f83400611d3a92c006094b99c4b", "Circularity"},
        {"75a60f84400611d3a92c006094b99c4b", "Cylindricity"},
        {"75a60f85400611d3a92c006094b99c4b", "Profile tolerance of any line"},
        {"75a60f86400611d3a92c006094b99c4b", "Profile tolerance of any surface"},
        {"75a60f87400611d3a92c006094b99c4b", "Pattern Location"},
        {"75a60f88400611d3a92c006094b99c4b", "Parallelism"},
        {"75a60f89400611d3a92c006094b99c4b", "Perpendicularity"},
        {"75a60f8a400611d3a92c006094b99c4b", "Angularity"},
        {"75a60f8b400611d3a92c006094b99c4b", "Position"},
        {"75a60f8c400611d3a92c006094b99c4b", "Concentricity"},
        {"75a60f8d400611d3a92c006094b99c4b", "Symmetry"},
        {"10bdbb717a3611d3a93f006094b99c4b", "Position linear profile"},
        {"10bdbb707a3611d3a93f006094b99c4b", "Position surfacic profile"},
        {"75a60f8e400611d3a92c006094b99c4b", "Total Runout"},
        {"75a60f8f400611d3a92c006094b99c4b", "Circular Runout"},
        {"75a60f80400611d3a92c006094b99c4b", "Geometrical Tolerance"},
    };
    return names;
}

const NameTable& TextNames()
{
    static const NameTable names{
        {"f4a2d3943ddc11d3a929006094b99c4b", "Text"},
        {"75a60f98400611d3a92c006094b99c4b", "Flag Note"},
    };
    return names;
}

const NameTable& RoughnessNames()
{
    static const NameTable names{{"75a60f9a400611d3a92c006094b99c4b", "Roughness"}};
    return names;
}

// Different identifiers may share a name, as with "Linear Size", so a converted name cannot be
// turned back into its identifier.
const NameTable& DimensionNames()
{
    static const NameTable names{
        {"75a60f90400611d3a92c006094b99c4b", "Linear Size"},
        {"75a60f91400611d3a92c006094b99c4b", "Angular Size"},
        {"75a60f94400611d3a92c006094b99c4b", "Linear Size"},
        {"75a60f99400611d3a92c006094b99c4b", "Basic Dimension"},
        {"75a60f92400611d3a92c006094b99c4b", "Second Linear Size"},
        {"17f49a80ec074a8a875dccac19a5cda9", "Oriented Linear Dimension"},
        {"e41043ae361041eb81dcfff3ce045be4", "Oriented Angular Dimension"},
        {"53ce38e693b911d4907c0004ac96df1d", "Dimension"},
        {"ea0e21c47f38456da94cb0c32cd3cead", "Coordinate Dimension"},
    };
    return names;
}

const NameTable& DatumTargetNames()
{
    static const NameTable names{
        {"75a60f96400611d3a92c006094b99c4b", "Datum Target"},
        {"a78a75cb3c8811d494b10004ac96129f", "Datum Target"},
    };
    return names;
}

//! The first names; the newer kind of either is a "Datum Feature".
const NameTable& DatumFeatureNames()
{
    static const NameTable names{
        {"75a60f95400611d3a92c006094b99c4b", "Simple Datum"},
        {"7cecb0fca0ed11d3a94e006094b99c4b", "Datum"},
    };
    return names;
}

// Takes the place of either table name, but the identifier must still be in the table for the name
// to be converted.
constexpr std::string_view NewerDatumName = "Datum Feature";

//! The kind's name of the identifier that \a name starts with, or null.
const std::string_view* LookUp(const NameTable& table, const std::string& name)
{
    // A name of 32 or 33 characters counts as having no identifier, even if its digits match a
    // key.
    if (name.size() < ShortestName)
        return nullptr;
    const auto found = table.find(std::string_view(name).substr(0, IdentifierLength));
    // The pointer leads into a static table, not into the name, so it stays valid after the name
    // is gone.
    return found == table.end() ? nullptr : &found->second;
}

// Keeps all that follows the identifier, separator included: "75a60f82400611d3a92c006094b99c4b.3"
// becomes "Flatness.3".
std::string Converted(const NameTable& table, const std::string& name)
{
    const std::string_view* kind = LookUp(table, name);
    return kind ? std::string(*kind) + name.substr(IdentifierLength) : name;
}

// Carries the converted name out of the double dispatch. The using declaration keeps the base's
// other Visit overloads from being hidden by those declared here. A kind without an override here
// leaves the result empty rather than set to the entity's own name, so a new kind with names to
// show needs its own Visit.
class NameConverter final : public CATBase_PMIVoidEntityVisitor<true>
{
public:
    using CATBase_PMIVoidEntityVisitor<true>::Visit;

    bool Visit(const CATPMISchema_Tolerance& entity) override { return Convert(ToleranceNames(), entity); }
    bool Visit(const CATPMISchema_Text& entity) override { return Convert(TextNames(), entity); }
    bool Visit(const CATPMISchema_Roughness& entity) override { return Convert(RoughnessNames(), entity); }
    bool Visit(const CATPMISchema_Dimension& entity) override { return Convert(DimensionNames(), entity); }
    bool Visit(const CATPMISchema_DatumTarget& entity) override { return Convert(DatumTargetNames(), entity); }

    // Cannot go through Convert, because the name depends on the type code as well: for a known
    // identifier, code 62189 gives the table's name and 62190 gives "Datum Feature".
    bool Visit(const CATPMISchema_DatumFeature& entity) override
    {
        const std::string_view* kind = LookUp(DatumFeatureNames(), entity.myName);
        if (!kind)
            myResult = entity.myName;
        else
            myResult = std::string(entity.myTypeCode < NewerDatumCode ? *kind : NewerDatumName) +
                       entity.myName.substr(IdentifierLength);
        return false;
    }

    std::string myResult;

private:
    // Looks only in the given table, so an identifier that belongs to another kind of entity is
    // not replaced.
    bool Convert(const NameTable& table, const CATPMISchema_Entity& entity)
    {
        myResult = Converted(table, entity.myName);
        return false;
    }
};

} // namespace

// Each call uses a fresh converter, so no result of an earlier entity can remain when no override
// runs.
std::string CATPMIG_ConvertName(const CATPMISchema_Entity& entity)
{
    NameConverter converter;
    entity.Accept(converter);
    return converter.myResult;
}

} // namespace tovan::internal
