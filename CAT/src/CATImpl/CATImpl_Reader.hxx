#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"

#include <tovan/CAT_ReaderParameters.hxx>
#include <tovan/reader/Base_Reader.hxx>

namespace tovan::internal {

class CATImpl_Reader final : public Base_Reader_Private
{
public:
    bool ReadFile(const Base_UTF16String& path) override;
    bool Transfer(ModelData_Model& model) override;
    float ReadProgressShare() const override;
    std::vector<int> FormatCodes() const override;

    CAT_ReaderParameters myParameters;

private:
    std::shared_ptr<const CATBase_BaseModel> myModel; //!< Null unless the last read succeeded.
};

} // namespace tovan::internal
