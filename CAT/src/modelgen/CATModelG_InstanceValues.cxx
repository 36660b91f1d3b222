/*
 * Reads visibility, name, colour and placement from the object of a product instance. Each reader
 * looks its value up afresh and keeps no state, so they can be called in any order. An absent
 * value gives a default silently, while a value of the wrong type is logged first and then gives
 * the same default.
 */
#include "modelgen/CATModelG_InstanceValues.hxx"

#include "CATRM/properties/CATRM_MarshalNames.hxx"
#include "modelgen/CATModelG_ProductNames.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <algorithm>
#include <array>

namespace tovan::internal {
namespace {

namespace Names = CATModelG_ProductNames;

//! Three columns of a rotation and then a translation.
using StoredPlacement = std::array<double, 12>;

constexpr StoredPlacement IdentityPlacement = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

//! Placements are written as decimal texts; a difference below this is no difference.
constexpr double IdentityTolerance = 1e-12;

void ReportUnusable(const CATSchema_SpecObject& instance, std::string_view value, std::string_view problem)
{
    Base_LogError("The " + std::string(value) + " of the instance " + std::string(instance.myHeader.myTypeName.View()) +
                  " is left out: " + std::string(problem));
}

bool IsIdentity(const StoredPlacement& placement)
{
    // Each of the twelve numbers is compared on its own with an absolute tolerance, so a
    // translation of 1e-9 already makes a placement that is kept.
    return std::ranges::equal(placement, IdentityPlacement, [](double value, double identity) {
        return std::abs(value - identity) <= IdentityTolerance;
    });
}

std::optional<StoredPlacement> ReadPlacement(const CATSchema_SpecObject& object)
{
    // The numbers are not on the object itself but on another object that it links to. Without
    // that object or its attribute there is no placement, and nothing is logged.
    const CATSchema_SpecObject* bag = CATRM_FindLinkedObject(object, Names::RepresentationBag);
    const auto* attribute =
        bag ? CATRM_FindSpecAttribute<CATSchema_SpecAttributeWithValue>(*bag, Names::Position) : nullptr;
    if (!attribute)
        return std::nullopt;
    const auto* values = attribute->myValue.As<std::vector<double>>();
    // A longer list is accepted, and its first twelve numbers are used.
    if (!values || values->size() < StoredPlacement().size()) {
        ReportUnusable(object, "position", "it is not a list of twelve numbers");
        return std::nullopt;
    }
    StoredPlacement placement;
    std::copy_n(values->begin(), placement.size(), placement.begin());
    return placement;
}

} // namespace

bool CATModelG_IsInstanceVisible(const CATSchema_SpecObject& instance)
{
    const CATSchema_SpecValue* value = CATRM_FindNamedValue(instance, CATRM_MarshalNames::VisibilityValue);
    if (!value)
        return true;
    // The test is on the pointer, not on the value behind it, so a stored false is returned as
    // false and not taken for a missing value.
    if (const bool* visible = value->As<bool>())
        return *visible;
    ReportUnusable(instance, "visibility", "it is not a truth value");
    return true;
}

Base_UTF16String CATModelG_InstanceName(const CATSchema_SpecObject& instance)
{
    if (const auto* name = CATRM_FindSpecValue<CATSchema_SharedString>(instance, Names::InstanceName))
        return Base_UTF16String(name->View());
    // Reached only when no text was found. The second lookup ignores the type, which tells a name
    // of the wrong type, worth a log entry, from no name at all.
    if (CATRM_FindSpecAttributeByName(instance, Names::InstanceName))
        ReportUnusable(instance, "name", "it is not a text");
    return {};
}

ModelData_AppearanceHandle CATModelG_InstanceAppearance(const CATSchema_SpecObject& instance,
                                                        ModelData_AppearanceRepository& appearances)
{
    const CATSchema_SpecValue* value = CATRM_FindNamedValue(instance, CATRM_MarshalNames::InstanceAppearanceValue);
    const auto* visual = value ? value->As<CATSchema_VisualProperty>() : nullptr;
    // A colour counts only when the second option is not zero; otherwise the instance gives no
    // appearance.
    if (!visual || visual->mySecondOption == std::uint8_t(0) || !visual->myColor)
        return nullptr;
    const auto& [red, green, blue] = *visual->myColor;
    return appearances.Insert({ModelData_Color::FromBytes(red, green, blue)});
}

std::optional<ModelData_Transformation> CATModelG_InstanceTransformation(const CATSchema_SpecObject& object)
{
    const std::optional<StoredPlacement> stored = ReadPlacement(object);
    if (!stored || IsIdentity(*stored))
        return std::nullopt;
    const StoredPlacement& m = *stored;
    ModelData_Transformation placement;
    try {
        // SetValues takes rows, while the stored numbers are columns, hence the steps of three. If
        // 0 1 0, -1 0 0, 0 0 1 and 10 20 30 are stored, the first row becomes 0 -1 0 10 and the
        // second 1 0 0 20, so the point (1, 0, 0) goes to (10, 21, 30).
        placement.SetValues(m[0], m[3], m[6], m[9], m[1], m[4], m[7], m[10], m[2], m[5], m[8], m[11]);
    } catch (const Standard_Failure&) {
        ReportUnusable(object, "position", "its rotation is singular");
        return std::nullopt;
    }
    return placement;
}

} // namespace tovan::internal
