/*
 * Loads the documents that a product refers to and remembers the outcome by path, failures
 * included. Scopes form a stack around these requests: a missing file is noted in the innermost
 * one, and closing it moves its names to the report. Each OpenScope therefore needs one
 * CloseScope, in reverse order.
 */
#include "CATBase/references/CATBase_ExternalReferencesRepository.hxx"

#include "CATRM/parsers/CATRM_ParseFile.hxx"

#include <tovan/base/Base_Exception.hxx>
#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {

const std::shared_ptr<const CATBase_BaseModel>&
CATBase_ExternalReferencesRepository::GetModel(const Base_UTF16String& path)
{
    // The new entry starts as null and stays so after a failed read, so the file is not tried
    // again.
    auto [entry, isNew] = myModels.try_emplace(path);
    if (isNew)
        entry->second = Read(path);
    // Outside the isNew test on purpose: a second instance that needs the same missing file must
    // list it too.
    if (!entry->second)
        AddMissingComponent(path);
    // References to elements of an unordered_map survive later insertions, so this one stays valid
    // while further models are loaded.
    return entry->second;
}

std::shared_ptr<const CATBase_BaseModel> CATBase_ExternalReferencesRepository::Read(const Base_UTF16String& path) const
{
    try {
        std::shared_ptr<const CATBase_BaseModel> model = CATRM_ParseFile(path, Base_ProgressStatus());
        if (model && myAnalyticsToken)
            Base_AnalyticsCollector::GlobalInstance().AddFileSize(*myAnalyticsToken, path);
        return model;
    } catch (const Base_Exception& error) {
        Base_LogError("Failed to open the component file " + path + " : " + error.What());
        return nullptr;
    }
}

void CATBase_ExternalReferencesRepository::AddMissingComponent(const Base_UTF16String& path)
{
    if (!myMissingScopes.empty())
        myMissingScopes.back().myMissing.push_back(path);
}

void CATBase_ExternalReferencesRepository::OpenScope(Base_Handle instance)
{
    myMissingScopes.push_back({std::move(instance), {}});
}

void CATBase_ExternalReferencesRepository::CloseScope()
{
    // Needs an open scope, as back() of an empty deque is undefined.
    Scope& scope = myMissingScopes.back();
    // A scope without names leaves no entry in the report. The names are not passed on to the
    // enclosing scope.
    if (!scope.myMissing.empty())
        myMissingReport.try_emplace(std::move(scope.myInstance), std::move(scope.myMissing));
    myMissingScopes.pop_back();
}

} // namespace tovan::internal
