/*
 * Checks the way back from bytes to frame content. Frames from the builders must decode to the
 * content they were made from and to a fixed description. Damaged frames must yield an error that
 * names the first wrong position and the bytes allowed there. DecodeFrame handles one frame at the
 * start of its input, while DecodeFrames splits a whole stream into frames, garbage and a cut-off
 * end.
 */
#include "protocol/FrameDecoder.h"

#include "tests/fixtures/SampleFrames.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(FrameDecoder, UndoesEveryBuilder)
{
    const struct {
        CommandFrame frame;
        FrameContent content;
        const char* description;
    } cases[] = {
        {MakeDisplayFrame(), DisplayContent(), "display: network information"},
        {MakeDhcpFrame(), DhcpContent(), "network: DHCP"},
        {MakeOutputTypeFrame(true), OutputTypeContent(true), "output type: buzzer"},
        {MakeOutputTypeFrame(false), OutputTypeContent(false), "output type: sound"},
        {MakeStaticAddressFrame(Octets({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})),
         StaticAddressContent(Octets({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})),
         "network: static 192.168.0.10 netmask 255.255.255.0 gateway 192.168.0.1"},
        {MakeStaticAddressFrame(Octets({27, 27, 27, 27, 1, 1, 1, 1, 0, 0, 0, 0})),
         StaticAddressContent(Octets({27, 27, 27, 27, 1, 1, 1, 1, 0, 0, 0, 0})),
         "network: static 27.27.27.27 netmask 1.1.1.1 gateway 0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const DecodeResult result = DecodeFrame(c.frame);
        ASSERT_EQ(result.status, DecodeResult::Status::Frame) << result.error;
        // The length tells how many bytes the frame took, which for a lone frame is its full size.
        EXPECT_EQ(result.length, c.frame.size());
        EXPECT_EQ(result.content, c.content);
        EXPECT_EQ(Describe(result.content), c.description);
        EXPECT_EQ(Describe(c.content), c.description);
    }
}

TEST(FrameDecoder, NamesTheFirstWrongByteAndWhatWasExpected)
{
    // The expected bytes are those of the layouts that still match. After 0x01 there are three
    // counts for four kinds of frame, as DHCP and output type share 0x04, and byte 5 then has to
    // tell these two apart. {0x01, 0x13} is also too short, but a wrong byte makes it invalid, not
    // incomplete.
    const struct {
        CommandFrame bytes;
        const char* error;
    } cases[] = {
        {{0x02}, "byte 0 is 0x02, expected 0x01 (start of frame)"},
        {{0x01, 0x13}, "byte 1 is 0x13, expected 0x03 (count), 0x04 (count) or 0x11 (count)"},
        {{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x50}, "byte 5 is 0x50, expected 0x4E ('N', DHCP switch) or 0x53 ('S', output type)"},
        {{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x53, 0x02}, "byte 6 is 0x02, expected 0x00 (buzzer) or 0x01 (sound)"},
        {{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x1B, 0x1B, 0x4E, 0x01},
         "byte 21 is 0x01, expected 0x00 (do not use DHCP)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const DecodeResult result = DecodeFrame(c.bytes);
        EXPECT_EQ(result.status, DecodeResult::Status::Invalid);
        EXPECT_EQ(result.error, c.error);
        // With a length of at least 1, a caller that skips the bad bytes and tries again moves
        // forward.
        EXPECT_GE(result.length, 1u);
    }
}

TEST(FrameDecoder, CountsTheBytesItNamesFromTheOriginGiven)
{
    const CommandFrame wrong{0x01, 0x03, 0x00, 0x1B, 0x1B, 0x51};
    // The wrong byte has index 5, and origin 100 makes it 105.
    EXPECT_EQ(DecodeFrame(wrong, 100).error, "byte 105 is 0x51, expected 0x50 ('P', display)");
    // The origin shifts positions, not amounts: it is still "after 2 bytes", while the missing
    // byte at index 2 becomes 102.
    EXPECT_EQ(DecodeFrame(CommandFrame{0x01, 0x03}, 100).error,
              "frame ends after 2 bytes, expected 0x00 (count, high byte) at byte 102");
}

TEST(FrameDecoder, SplitsAStreamAndResyncsAfterGarbage)
{
    CommandFrame stream = MakeDhcpFrame();
    stream.insert(stream.end(), {0xFF, 0x41});
    const CommandFrame display = MakeDisplayFrame();
    stream.insert(stream.end(), display.begin(), display.end());
    stream.insert(stream.end(), {0x01, 0x11, 0x00}); // cut short

    const std::vector<DecodeResult> results = DecodeFrames(stream);
    // The 18 bytes fall into 7 of DHCP, 2 of garbage, 6 of display and 3 of a cut frame. Must be
    // fatal, as the lines below index the results.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(Describe(results[0].content), "network: DHCP");
    EXPECT_EQ(results[1].status, DecodeResult::Status::Invalid);
    // The two garbage bytes form one result, not one each, and end where the next frame begins.
    EXPECT_EQ(results[1].length, 2u);
    EXPECT_EQ(Describe(results[2].content), "display: network information");
    EXPECT_EQ(results[3].status, DecodeResult::Status::Incomplete);
    // Byte 3 counts from the start of the cut frame, although that frame begins at byte 15 of the
    // stream.
    EXPECT_EQ(results[3].error, "frame ends after 3 bytes, expected 0x1B (ESC) at byte 3");
}

} // namespace

} // namespace zel::test
