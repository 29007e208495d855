/*
 * Checks how a byte stream is split into frames, invalid runs and an incomplete tail. The first
 * test goes through FrameReporter and compares report lines; the others drive FrameStream
 * directly, appending bytes, calling Next until it yields nothing, and flushing what is left. Byte
 * numbers in the expected messages count from the start of the frame or run concerned, not from
 * the start of the stream.
 */
#include "tests/fixtures/SampleFrames.h"
#include "tools/zel-virtual-printer/FrameReporter.h"
#include "protocol/FrameStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zel::test {

namespace {

// The newline that ends the last report does not produce an extra empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Feeds bytes in chunks of chunkSize and returns the report of every
// result, the incomplete tail last.
std::vector<std::string> Feed(const CommandFrame& bytes, std::size_t chunkSize)
{
    std::ostringstream out;
    FrameReporter reporter(out, "");
    // The last chunk may be smaller: 10 bytes in chunks of 4 are fed as 4, 4 and 2.
    for (std::size_t offset = 0; offset < bytes.size(); offset += chunkSize)
        reporter.Feed(std::span(bytes).subspan(offset, std::min(chunkSize, bytes.size() - offset)));
    // An unfinished frame is held back in case more bytes come, so its report needs this flush.
    reporter.Flush();
    return Lines(out.str());
}

// 27 is 0x1B, the ESC byte of the frames, and 1 is their start byte. Address octets with these
// values must still be read as data.
const NetworkOctets kEscOctets{27, 27, 27, 27, 255, 255, 0, 0, 27, 1, 1, 27};

// A run of garbage gives one result that names its first byte: 0x41 0x42 0x43 is reported once,
// for 0x41. In the frame cut short, the 0x01 at byte 4 breaks the old frame and also starts the
// next one, so it must not be thrown away.
TEST(FrameStream, YieldsTheSameResultsWhateverTheChunkBoundaries)
{
    const struct {
        const char* name;
        CommandFrame bytes;
        std::vector<std::string> expected;
    } cases[] = {
        {"every frame back to back",
         Join({MakeDisplayFrame(), MakeDhcpFrame(), MakeStaticAddressFrame(kEscOctets), MakeOutputTypeFrame(true),
               MakeOutputTypeFrame(false)}),
         {"display: network information", "network: DHCP",
          "network: static 27.27.27.27 netmask 255.255.0.0 gateway 27.1.1.27", "output type: buzzer",
          "output type: sound"}},
        {"garbage before, between and after frames",
         Join({{0xFF, 0x1B}, MakeDhcpFrame(), {0x41, 0x42, 0x43}, MakeDisplayFrame(), {0x0D, 0x0A}}),
         {"invalid: byte 0 is 0xFF, expected 0x01 (start of frame)", "network: DHCP",
          "invalid: byte 0 is 0x41, expected 0x01 (start of frame)", "display: network information",
          "invalid: byte 0 is 0x0D, expected 0x01 (start of frame)"}},
        {"a frame cut short by the start of the next",
         Join({{0x01, 0x11, 0x00, 0x1B}, MakeOutputTypeFrame(false)}),
         {"invalid: byte 4 is 0x01, expected 0x1B (ESC)", "output type: sound"}},
        {"an incomplete tail",
         Join({MakeDisplayFrame(), {0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 192, 168}}),
         {"display: network information",
          "incomplete: frame ends after 8 bytes, expected an octet at byte 8"}},
    };
    for (const auto& c : cases) {
        // Size 1 splits the input at every position, and the largest size feeds it whole. The
        // expected lines are the same for all sizes.
        for (std::size_t chunkSize = 1; chunkSize <= c.bytes.size(); ++chunkSize) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
            EXPECT_EQ(Feed(c.bytes, chunkSize), c.expected);
        }
    }
}

TEST(FrameStream, HoldsAFrameCutShortUntilItsRestArrives)
{
    const CommandFrame frame = MakeStaticAddressFrame(kEscOctets);
    FrameStream stream;
    // The static frame has 22 bytes, so 21 leave out just the last one. Next must yield nothing
    // yet, and the bytes must remain pending.
    stream.Append(std::span(frame).first(21));
    EXPECT_FALSE(stream.Next());
    EXPECT_TRUE(stream.HasPending());

    stream.Append(std::span(frame).last(1));
    const std::optional<DecodeResult> result = stream.Next();
    ASSERT_TRUE(result);
    EXPECT_EQ(Describe(result->content), "network: static 27.27.27.27 netmask 255.255.0.0 gateway 27.1.1.27");
    EXPECT_FALSE(stream.HasPending());
    // With nothing pending, a flush has no result to give.
    EXPECT_FALSE(stream.Flush());
}

TEST(FrameStream, StartsAfreshOnceAnIncompleteFrameIsFlushed)
{
    const CommandFrame display = MakeDisplayFrame();
    FrameStream stream;
    // Three of the six bytes of the display frame are there, enough to start a frame but not to
    // finish it.
    stream.Append(std::span(display).first(3));
    const std::optional<DecodeResult> flushed = stream.Flush();
    ASSERT_TRUE(flushed);
    EXPECT_EQ(flushed->status, DecodeResult::Status::Incomplete);
    EXPECT_FALSE(stream.HasPending());

    // The rest of the old frame is now garbage, and the next frame stands on its own.
    stream.Append(std::span(display).subspan(3));
    stream.Append(MakeDhcpFrame());
    const std::optional<DecodeResult> garbage = stream.Next();
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->error, "byte 0 is 0x1B, expected 0x01 (start of frame)");
    // The three bytes left of the display frame form one run, which ends where the DHCP frame
    // starts.
    EXPECT_EQ(garbage->length, 3u);
    const std::optional<DecodeResult> frame = stream.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Describe(frame->content), "network: DHCP");
    EXPECT_FALSE(stream.Next());
    EXPECT_FALSE(stream.HasPending());
}

// Zeros contain no start byte, so the run would not end by itself. The stream must hand it out in
// parts of at most 4096 bytes instead of collecting it without limit.
TEST(FrameStream, ReportsAnEndlessInvalidRunInBoundedParts)
{
    FrameStream stream;
    const CommandFrame zeros(1024, 0x00);
    std::size_t reported = 0;
    for (int chunk = 0; chunk < 10; ++chunk) {
        stream.Append(zeros);
        while (const std::optional<DecodeResult> result = stream.Next()) {
            EXPECT_EQ(result->status, DecodeResult::Status::Invalid);
            EXPECT_LE(result->length, 4096u);
            reported += result->length;
        }
    }
    // Of the 10240 bytes appended, up to 4096 may still be held back, so at least 6144 must have
    // been reported.
    EXPECT_GE(reported, 10u * 1024 - 4096);
}

} // namespace

} // namespace zel::test
