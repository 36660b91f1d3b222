/*
 * Moves a byte view over six fixed bytes, checking what it reads and that overstepping calls end
 * in the view's own error handler.
 */
#include <tovan/base/Base_ByteView.hxx>

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace tovan::test {
namespace {

constexpr std::array<std::uint8_t, 6> Sample = {1, 2, 'a', 0, 'b', 'c'};

// The handler throws a type of its own, which shows that errors go through it.
Base_ByteView SampleView()
{
    return {Sample, "sample", [](const std::string& message) { throw std::domain_error(message); }};
}

TEST(ByteView, ReadsNumbersInEitherOrderAndTexts)
{
    Base_ByteView view = SampleView();
    EXPECT_EQ(view.Read<std::uint16_t>(), 0x0201);
    EXPECT_EQ(view.GetString(), "a");
    EXPECT_EQ(view.AsString(), "bc");

    view.Seek(0);
    view.SetSwapped(true);
    // The smaller view takes over the swapping, and the outer one moves past its two bytes.
    EXPECT_EQ(view.GetView(2).Read<std::uint16_t>(), 0x0102);
    EXPECT_EQ(view.Remaining(), 4U);
}

TEST(ByteView, CannotPassItsEnd)
{
    const std::function<void(Base_ByteView&)> oversteps[] = {
        [](auto& view) { view.template Read<std::uint32_t>(); },
        [](auto& view) { view.Skip(~0ULL); },
        [](auto& view) { view.Seek(7); },
        [](auto& view) { view.GetString(); },
        [](auto& view) { view.GetView(0).Peek(); },
        [](auto& view) { view.CheckCount(2, 2); },
        [](auto& view) { view.CheckCount(-1); },
    };
    for (const auto& overstep : oversteps) {
        Base_ByteView view = SampleView();
        // Two bytes without a terminator remain. Two items of two bytes need four, so
        // CheckCount(2, 2) fails, and the message names the unmoved position 4.
        view.Skip(4);
        EXPECT_THAT([&] { overstep(view); },
                    testing::ThrowsMessage<std::domain_error>(testing::StartsWith("Malformed sample at byte 4: ")));
    }
}

} // namespace
} // namespace tovan::test
