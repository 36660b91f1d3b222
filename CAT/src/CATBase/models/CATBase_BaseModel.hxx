#pragma once

#include <tovan/base/Base_UTF16String.hxx>

namespace tovan::internal {

//! A parsed document. Nothing changes it after the parse.
class CATBase_BaseModel
{
public:
    CATBase_BaseModel() = default;
    CATBase_BaseModel(const CATBase_BaseModel&) = delete;
    CATBase_BaseModel& operator=(const CATBase_BaseModel&) = delete;
    virtual ~CATBase_BaseModel() = default;

    Base_UTF16String myFileName; //!< The path as it was given to the read.
};

} // namespace tovan::internal
