#include "Totals.hxx"

namespace tovan::inspect {

void Measures::Add(const Measures& other, [[maybe_unused]] const ModelData_Transformation& placement)
{
    myPlacedParts += other.myPlacedParts;
}

std::ostream& operator<<(std::ostream& out, const Totals& totals)
{
    const Measures& measures = totals.myMeasures;
    out << "total";
    out << " placed=" << measures.myPlacedParts;
    out << " missing=" << totals.myMissingFiles.size();
    out << " read_seconds=" << totals.myReadSeconds;
    return out;
}

} // namespace tovan::inspect
