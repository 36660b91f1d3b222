/*
 * Surfaces without limits of their own fetch them here through their first link: from a surface,
 * or, for u, from the basis of the linked curve.
 */
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {

CATSchema_Limits CATSchema_DerivedSurface::Limits() const
{
    const auto* basis = StoredLink<CATSchema_Surface>(0);
    return basis ? basis->Limits() : CATSchema_Limits{};
}

CATSchema_Limits CATSchema_ProfileSurface::Limits() const
{
    const auto* profile = StoredLink<CATSchema_Curve>(0);
    const CATSchema_Curve* basis = profile ? profile->Basis() : nullptr;
    // Without a basis, u keeps its local values.
    if (!basis)
        return {myUStart.myLocal, myUEnd.myLocal, myVMin, myVMax};
    return {basis->ParameterValue(myUStart), basis->ParameterValue(myUEnd), myVMin, myVMax};
}

} // namespace tovan::internal
