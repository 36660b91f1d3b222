#pragma once

#include <tovan/base/Base_Export.hxx>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace tovan {

//! Each channel goes from 0 to 1; an alpha of 1 is opaque.
struct ModelData_Color
{
    static constexpr ModelData_Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        constexpr float full = 255.0f;
        return {static_cast<float>(red) / full, static_cast<float>(green) / full, static_cast<float>(blue) / full};
    }

    auto operator<=>(const ModelData_Color&) const = default;

    float myRed = 0.0f;
    float myGreen = 0.0f;
    float myBlue = 0.0f;
    float myAlpha = 1.0f;
};

enum class ModelData_LinePattern
{
    Solid = 1,
    Dashed = 2,
    Dotted = 3,
    DashDotted = 4,
    DashDotDotted = 5
};

struct ModelData_LineProperties
{
    auto operator<=>(const ModelData_LineProperties&) const = default;

    float myWidth = 1.0f; //!< Millimetres.
    ModelData_LinePattern myPattern = ModelData_LinePattern::Solid;
};

struct ModelData_Appearance
{
    auto operator<=>(const ModelData_Appearance&) const = default;

    ModelData_Color myColor;
    std::optional<ModelData_LineProperties> myLineProperties = std::nullopt;
};

//! Null stands for the default appearance.
using ModelData_AppearanceHandle = std::shared_ptr<const ModelData_Appearance>;

//! The appearances of one model, each stored once, so that equal ones have equal handles.
//! The providers of different parts may use it at the same time.
class TOVAN_CORE_API ModelData_AppearanceRepository
{
public:
    ModelData_AppearanceHandle Insert(const ModelData_Appearance& appearance);

private:
    std::mutex myMutex;
    std::map<ModelData_Appearance, ModelData_AppearanceHandle> myAppearances;
};

} // namespace tovan
