#pragma once

#include "CATBase/CATBase_Exception.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::fuzz {

//! Takes the next stream from an input that holds several, each after its u32 size.
inline Base_ByteView::Bytes NextStream(Base_ByteView& input)
{
    const std::size_t size = input.Read<std::uint32_t>();
    return input.GetBytes(std::min(size, input.Remaining()));
}

//! Runs \a read on the input, without logging. Refusing the input is no finding; any other exception is one.
template <typename Read>
int Run(const std::uint8_t* data, std::size_t size, Read read)
{
    Base_Logger::GlobalInstance().Redirect(nullptr);
    try {
        read(internal::CATRM_MakeView({data, size}, "input"));
    } catch (const internal::CATBase_Exception&) {
    } catch (const BaseError_UnsupportedVersion&) {
    }
    return 0;
}

} // namespace tovan::fuzz
