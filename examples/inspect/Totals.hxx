#pragma once

#include <tovan/model/ModelData_SceneGraph.hxx>

#include <ostream>
#include <unordered_set>

namespace tovan::inspect {

//! The figures of an element that count once for each time it is placed.
struct Measures
{
    void Add(const Measures& other, const ModelData_Transformation& placement);

    std::uint64_t myPlacedParts = 0;
};

//! The figures of the report's last line.
struct Totals
{
    Measures myMeasures;
    std::unordered_set<Base_UTF16String, Base_UTF16StringHash> myMissingFiles;
    double myReadSeconds = 0.0;
};

std::ostream& operator<<(std::ostream& out, const Totals& totals);

} // namespace tovan::inspect
