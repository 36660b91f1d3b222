#pragma once

namespace tovan::internal {

//! What the reader's parameters ask of a transfer, as they are when it starts.
struct CATModelG_TransferOptions
{
    bool myReadPMI = true;
    bool myImportHiddenObjects = false;
    bool myImportCurvesAndPoints = false;
};

} // namespace tovan::internal
