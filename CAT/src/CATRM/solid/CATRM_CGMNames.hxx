#pragma once

#include <cstdint>
#include <string_view>

namespace tovan::internal::CATRM_CGMNames {

//! A release string, and the level of the modeller that writes it.
struct Release
{
    std::string_view myText;
    std::uint16_t myLevel;
    //! Only the text up to and including its '@' is compared; the rest may be any characters of the same count.
    bool myHasFreeSuffix = false;
};

// Releases 16 to 19 open with two blanks. The question marks of release 16 are part of the text.
constexpr std::string_view Release17A = "  V5R17-JMA:052006"; // Not seen in a document.
constexpr std::string_view Release17C = "  V5R17-JMC:052006"; // Not seen in a document.

constexpr Release Releases[] = {
    {"  V5R16-???:??200?", 1108},
    {Release17A, 1112},
    {Release17C, 1112},
    {"  V5R18-FDN:102006", 1120},
    {"  V5R19-JMA:112007", 1130},
    {"www.3ds.com/2009Fall", 1668},
    {"2011Spring@3ds.com", 1672},
    {"2011Fall@3ds.com", 1675},
    {"2012Spring@xgm", 1680},
    {"2013Fall@ifwe", 1694},
    {"2014Fall@????????????", 1696, true},
    {"2015Fall@Prototype", 1700},
    {"2016Fall@????????????", 1704, true},
    {"2017Fall@????????????", 1708, true},
    {"2018Fall@????????????", 1710, true},
    {"2019Fall@????????????", 1712, true},
    {"2020Fall@????????????", 1715, true},
    {"2021Fall@????????????", 1718, true},
    {"2022Fall@????????????", 1721, true},
    {"2023Fall@????????????", 1723, true},
};

} // namespace tovan::internal::CATRM_CGMNames
