/*
 * Gives the byte cursors of CATRM_MakeView a plain function that throws CATRM_InvalidSource.
 */
#include "CATBase/CATBase_Exception.hxx"

namespace tovan::internal {

void CATRM_ThrowInvalidSource(const std::string& message)
{
    throw CATRM_InvalidSource(message);
}

} // namespace tovan::internal
