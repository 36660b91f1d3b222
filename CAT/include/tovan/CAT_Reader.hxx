#pragma once

#include <tovan/CAT_ReaderParameters.hxx>
#include <tovan/reader/Base_Reader.hxx>

namespace tovan {

//! Reads .CATPart, .CATProduct and .cgr files.
class TOVAN_CAT_API CAT_Reader : public Base_Reader
{
public:
    CAT_Reader();

    //! Assigning to it makes the reader share the assigned parameters.
    CAT_ReaderParameters& Parameters();
    const CAT_ReaderParameters& Parameters() const;
};

} // namespace tovan
