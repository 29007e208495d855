/*
 * Pins the exact bytes of the command frames and the refusal of content that does not fit its
 * frame. One table compares complete frames with literal bytes, a second test cuts the static
 * address frame into head, octets and tail, and the last one gives BuildFrame and Describe
 * arguments of the wrong number.
 */
#include "protocol/CommandFrames.h"

#include "tests/fixtures/SampleFrames.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

struct GoldenFrame {
    const char* name;
    CommandFrame actual;
    CommandFrame expected;
};

TEST(CommandFrames, BuildExactlyThePrintersBytes)
{
    // The expected bytes are written out, not computed, so a change in the builders cannot change
    // them too. In the output type frame the last byte is 0x00 for true (buzzer) and 0x01 for
    // false (sound). The 0x11 of the static frame is a fixed byte: it does not equal the 19 bytes
    // that follow the first three.
    const GoldenFrame cases[] = {
        {"display", MakeDisplayFrame(), {0x01, 0x03, 0x00, 0x1B, 0x1B, 0x50}},
        {"dhcp", MakeDhcpFrame(), {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}},
        {"buzzer", MakeOutputTypeFrame(true), {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x53, 0x00}},
        {"sound", MakeOutputTypeFrame(false), {0x01, 0x04, 0x00, 0x1B, 0x1B, 0x53, 0x01}},
        {"static 192.168.0.10/255.255.255.0/192.168.0.1",
         MakeStaticAddressFrame(Octets({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})),
         {0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x00,
          0xC0, 0xA8, 0x00, 0x01, 0x1B, 0x1B, 0x4E, 0x00}},
        {"static all zero", MakeStaticAddressFrame(NetworkOctets{}),
         {0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1B, 0x1B, 0x4E, 0x00}},
        // An octet of 27 is a raw 0x1B: no escaping, no doubling.
        {"static 27.27.27.27", MakeStaticAddressFrame(Octets({27, 27, 27, 27, 1, 2, 3, 4, 5, 6, 7, 8})),
         {0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0x1B, 0x1B, 0x1B, 0x1B, 1, 2, 3, 4, 5, 6, 7, 8,
          0x1B, 0x1B, 0x4E, 0x00}},
    };
    for (const GoldenFrame& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(CommandFrames, StaticAddressKeepsItsFixedHeadAndTailAndOctetOrder)
{
    NetworkOctets octets{};
    // Gives 0xF0 to 0xFB: twelve different values, none of which occurs in the head or tail, so a
    // swapped or shifted octet shows.
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<std::uint8_t>(0xF0 + i);
    const CommandFrame frame = MakeStaticAddressFrame(octets);

    // Must be fatal, since the slices below need 6 + 12 + 4 = 22 bytes and would otherwise run
    // past the end.
    ASSERT_EQ(frame.size(), kLongestFrameLength);
    EXPECT_EQ(CommandFrame(frame.begin(), frame.begin() + 6), (CommandFrame{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C}));
    EXPECT_EQ(CommandFrame(frame.begin() + 6, frame.begin() + 18), CommandFrame(octets.begin(), octets.end()));
    EXPECT_EQ(CommandFrame(frame.begin() + 18, frame.end()), (CommandFrame{0x1B, 0x1B, 0x4E, 0x00}));
}

TEST(CommandFrames, ContentThatDoesNotFitItsLayoutBuildsNothing)
{
    // The arguments are what the caller supplies. DHCP's closing 0x01 belongs to the layout, so
    // passing it is one argument too many. The static rows sit on either side of the twelve octets
    // required.
    const struct {
        const char* name;
        FrameContent content;
    } cases[] = {
        {"display with an argument", {FrameKind::Display, {0x00}}},
        {"DHCP with its fixed argument given", {FrameKind::Dhcp, {0x01}}},
        {"static address with 11 octets", {FrameKind::StaticAddress, std::vector<std::uint8_t>(11, 1)}},
        {"static address with 13 octets", {FrameKind::StaticAddress, std::vector<std::uint8_t>(13, 1)}},
        {"output type without its choice", {FrameKind::OutputType, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty result is the sign of refusal, for the frame as for its description, and no
        // partial frame is returned.
        EXPECT_TRUE(BuildFrame(c.content).empty());
        EXPECT_TRUE(Describe(c.content).empty());
    }
}

} // namespace

} // namespace zel::test
