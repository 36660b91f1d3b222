#pragma once

#include <tovan/base/Base_HandledObject.hxx>
#include <tovan/base/Base_Progress.hxx>
#include <tovan/reader/Base_Analytics.hxx>

#include <memory>
#include <unordered_map>
#include <vector>

namespace tovan {

class ModelData_Model;

//! For each ModelData_Instance that lacks its content, the files that could not be found or opened.
using Base_UnresolvedComponents = std::unordered_map<Base_Handle, std::vector<Base_UTF16String>, Base_HandleHash>;

//! What a plug-in implements to be a reader.
class TOVAN_CORE_API Base_Reader_Private : public Base_Allocated
{
public:
    virtual ~Base_Reader_Private();

    virtual bool ReadFile(const Base_UTF16String& path) = 0;
    virtual bool Transfer(ModelData_Model& model) = 0;

    //! The percentage of the progress that ReadFile takes; the transfer takes the rest.
    virtual float ReadProgressShare() const = 0;

    //! The SDK's numbers for the formats that the reader takes.
    virtual std::vector<int> FormatCodes() const = 0;

    Base_ProgressStatus myProgressStatus;
    Base_AnalyticsEventToken myAnalyticsToken;
    Base_UnresolvedComponents myUnresolvedComponents;
};

//! Reads a file and then transfers what it holds into a model. A reader serves one thread at a time.
class TOVAN_CORE_API Base_Reader : public Base_Allocated
{
public:
    virtual ~Base_Reader();

    //! Answers false when the file cannot be read, which is logged, or when the read was cancelled.
    //! \throws BaseError_UnsupportedVersion
    bool ReadFile(const Base_UTF16String& path);

    //! Adds what the last ReadFile found to \a model. Geometry is converted only when the host asks the model for it.
    bool Transfer(ModelData_Model& model);

    std::vector<int> FormatCodes() const { return myImpl->FormatCodes(); }
    Base_ProgressStatus& ProgressStatus() { return myImpl->myProgressStatus; }
    const Base_AnalyticsEventToken& AnalyticsToken() const { return myImpl->myAnalyticsToken; }

    //! What the last transfer missed.
    const Base_UnresolvedComponents& UnresolvedComponents() const { return myImpl->myUnresolvedComponents; }

protected:
    explicit Base_Reader(std::unique_ptr<Base_Reader_Private> impl) : myImpl(std::move(impl)) {}

    Base_Reader_Private& Impl() const { return *myImpl; }

private:
    std::unique_ptr<Base_Reader_Private> myImpl;
};

} // namespace tovan
