#pragma once

#include <Standard_Failure.hxx>

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace tovan::internal {

//! Runs \a work, and answers why it failed when it threw a failure that costs only this piece of work: one of the
//! standard library, a failed allocation among them, or one of Open CASCADE. Anything else leaves.
template <typename Work>
std::optional<std::string> CATBase_FailureOf(Work&& work)
{
    try {
        std::forward<Work>(work)();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const Standard_Failure& failure) {
        return std::string(failure.DynamicType()->Name()) + ": " + failure.GetMessageString();
    }
}

} // namespace tovan::internal
