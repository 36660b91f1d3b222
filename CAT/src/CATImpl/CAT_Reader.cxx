#include "CATImpl/CATImpl_Reader.hxx"

#include <tovan/CAT_Reader.hxx>

namespace tovan {

using internal::CATImpl_Reader;

CAT_Reader::CAT_Reader() : Base_Reader(std::make_unique<CATImpl_Reader>()) {}

CAT_ReaderParameters& CAT_Reader::Parameters()
{
    return static_cast<CATImpl_Reader&>(Impl()).myParameters;
}

const CAT_ReaderParameters& CAT_Reader::Parameters() const
{
    return static_cast<const CATImpl_Reader&>(Impl()).myParameters;
}

} // namespace tovan
