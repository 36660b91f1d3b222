/*
 * Defines the destructor of the reader parameters' implementation out of line.
 */
#include <tovan/reader/Base_ReaderParameters.hxx>

namespace tovan {

Base_ReaderParametersImpl::~Base_ReaderParametersImpl() = default;

} // namespace tovan
