#pragma once

#include <tovan/base/Base_Progress.hxx>

namespace tovan::ModelG_ReaderHelper {

//! Ends a transfer. The model's content stays with its providers, so all that is left is to complete the progress.
inline void FinalizeImport(const Base_ProgressStatus& progress)
{
    const Base_ProgressScope rest(progress, Base_ProgressScope::Rest);
}

} // namespace tovan::ModelG_ReaderHelper
