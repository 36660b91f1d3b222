#pragma once

#include "CATBase/CATBase_Exception.hxx"

#include <gmock/gmock.h>

namespace tovan::test {

//! Matches a function that throws a CATRM_InvalidSource whose text holds \a problem.
inline auto IsRefused(const std::string& problem)
{
    return testing::ThrowsMessage<internal::CATRM_InvalidSource>(testing::HasSubstr(problem));
}

//! Matches a function that throws a CATRM_InvalidSource whose text is \a text and nothing more.
inline auto IsRefusedWith(const std::string& text)
{
    return testing::ThrowsMessage<internal::CATRM_InvalidSource>(testing::StrEq(text));
}

} // namespace tovan::test
