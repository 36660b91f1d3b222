#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"

#include <tovan/reader/Base_Reader.hxx>

#include <deque>
#include <memory>
#include <unordered_map>

namespace tovan::internal {

//! The documents that one product transfer loads, each read once, and the files among them that could not be.
//! Names of missing files are collected for the instance whose content is being built, in a scope of its own.
class CATBase_ExternalReferencesRepository
{
public:
    //! \param missingReport where each closed scope that holds names ends up
    //! \param analyticsToken where the size of each file read is recorded; may be null
    CATBase_ExternalReferencesRepository(Base_UnresolvedComponents& missingReport,
                                         const Base_AnalyticsEventToken* analyticsToken)
        : myAnalyticsToken(analyticsToken), myMissingReport(missingReport)
    {}

    //! The document at \a path, read on the first request; null when it could not be read, which is logged then
    //! and recorded as missing in the open scope at every request.
    const std::shared_ptr<const CATBase_BaseModel>& GetModel(const Base_UTF16String& path);

    //! Records a file as missing in the open scope; nothing when no scope is open.
    void AddMissingComponent(const Base_UTF16String& path);

    //! Collects the files missing below \a instance until the matching CloseScope.
    void OpenScope(Base_Handle instance);

    //! Hands the names of the innermost scope to the report, unless the report has some for that instance already.
    void CloseScope();

private:
    struct Scope
    {
        Base_Handle myInstance;
        std::vector<Base_UTF16String> myMissing;
    };

    std::shared_ptr<const CATBase_BaseModel> Read(const Base_UTF16String& path) const;

    const Base_AnalyticsEventToken* myAnalyticsToken;
    std::deque<Scope> myMissingScopes;
    Base_UnresolvedComponents& myMissingReport;
    std::unordered_map<Base_UTF16String, std::shared_ptr<const CATBase_BaseModel>, Base_UTF16StringHash> myModels;
};

} // namespace tovan::internal
