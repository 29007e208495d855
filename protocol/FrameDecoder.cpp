/*
 * Recognises frames by elimination. Each layout of the frame table is unrolled into a pattern with
 * one entry per byte, and DecodeFrame drops, offset by offset, the patterns that the input
 * contradicts, until one is complete or none is left. DecodeFrames repeats this over a whole
 * buffer, moving on by the bytes each result has used. The patterns are built once and shared by
 * all calls.
 */
#include "protocol/FrameDecoder.h"

#include <algorithm>
#include <cstdio>

namespace zel {

namespace {

// What one byte of a frame may be.
struct Expect {
    // Both bounds are allowed values; a fixed byte has them equal.
    std::uint8_t low;
    std::uint8_t high;
    std::string label;
    bool chosen = false; // an argument byte left to the sender

    bool Accepts(std::uint8_t byte) const { return byte >= low && byte <= high; }
};

// The number of entries is the frame's full length: 6 for the display frame, 22 for the static
// address.
struct FramePattern {
    FrameKind kind;
    std::vector<Expect> bytes;
};

std::string Hex(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

Expect Exactly(std::uint8_t value, const std::string& meaning)
{
    return {value, value, Hex(value) + " (" + meaning + ")"};
}

void AppendCommand(std::vector<Expect>& bytes, const FrameCommand& command)
{
    const CommandLayout& layout = *command.command;
    bytes.push_back(Exactly(kEscape, "ESC"));
    bytes.push_back(Exactly(kEscape, "ESC"));
    bytes.push_back(Exactly(static_cast<std::uint8_t>(layout.letter),
                            std::string("'") + layout.letter + "', " + layout.name));
    const ArgumentRule& rule = command.arguments;
    // One equal entry per argument byte, and none for a command without arguments. The chosen mark
    // follows the same Fixed() test that BuildFrame uses, so decoding collects just the bytes that
    // building would take from the content.
    bytes.insert(bytes.end(), layout.argumentCount, {rule.low, rule.high, rule.label, !rule.Fixed()});
}

FramePattern PatternOf(const FrameLayout& layout)
{
    FramePattern pattern{layout.kind,
                         {Exactly(kStartOfFrame, "start of frame"), Exactly(layout.count, "count"),
                          Exactly(kCountHighByte, "count, high byte")}};
    for (const FrameCommand& command : layout.commands)
        AppendCommand(pattern.bytes, command);
    return pattern;
}

const std::vector<FramePattern>& Patterns()
{
    // Filled on the first call and constant from then on, which DecodeFrame needs, as its
    // candidates are pointers into this vector.
    static const std::vector<FramePattern> patterns = [] {
        std::vector<FramePattern> all;
        for (const FrameLayout& layout : FrameLayouts())
            all.push_back(PatternOf(layout));
        return all;
    }();
    return patterns;
}

// The distinct labels of what the candidates allow at offset, joined.
std::string Expected(const std::vector<const FramePattern*>& candidates, std::size_t offset)
{
    std::vector<std::string> labels;
    for (const FramePattern* pattern : candidates) {
        // Needs an entry at offset in every candidate; DecodeFrame returns complete patterns
        // before it asks. At offset 1 all four patterns remain but two share a count, so the text
        // is "0x03 (count), 0x04 (count) or 0x11 (count)".
        const std::string& label = pattern->bytes[offset].label;
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    std::string joined;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Appended apart, as `"" + std::string` makes GCC 12 at -O3 warn
        // of an overlapping copy that cannot happen (-Wrestrict).
        joined += i == 0 ? "" : i + 1 == labels.size() ? " or " : ", ";
        joined += labels[i];
    }
    return joined;
}

// The input must hold at least as many bytes as the pattern; bytes after the frame are ignored.
FrameContent ContentOf(const FramePattern& pattern, std::span<const std::uint8_t> bytes)
{
    FrameContent content{pattern.kind, {}};
    for (std::size_t offset = 0; offset < pattern.bytes.size(); ++offset) {
        if (pattern.bytes[offset].chosen)
            content.chosen.push_back(bytes[offset]);
    }
    return content;
}

// Skip to the next possible start of a frame after the first byte.
std::size_t ResyncLength(std::span<const std::uint8_t> bytes)
{
    // The search starts at the second byte so that at least one is dropped, even if the first was
    // a start byte. For 01 07 01 03 the result is 2; with no later start byte it is the whole
    // length. The input must not be empty.
    const auto next = std::find(bytes.begin() + 1, bytes.end(), kStartOfFrame);
    return static_cast<std::size_t>(next - bytes.begin());
}

} // namespace

DecodeResult DecodeFrame(std::span<const std::uint8_t> bytes, std::size_t origin)
{
    std::vector<const FramePattern*> candidates;
    for (const FramePattern& pattern : Patterns())
        candidates.push_back(&pattern);

    for (std::size_t offset = 0;; ++offset) {
        for (const FramePattern* pattern : candidates) {
            // Tested before the end of input, so that a frame filling the input exactly counts as
            // complete, and before any entry at offset is read.
            if (pattern->bytes.size() == offset)
                return {DecodeResult::Status::Frame, ContentOf(*pattern, bytes), offset, {}};
        }
        if (offset == bytes.size()) {
            return {DecodeResult::Status::Incomplete, {}, offset,
                    "frame ends after " + std::to_string(offset) + " bytes, expected " +
                        Expected(candidates, offset) + " at byte " + std::to_string(origin + offset)};
        }
        std::vector<const FramePattern*> matching;
        for (const FramePattern* pattern : candidates) {
            if (pattern->bytes[offset].Accepts(bytes[offset]))
                matching.push_back(pattern);
        }
        if (matching.empty()) {
            return {DecodeResult::Status::Invalid, {}, ResyncLength(bytes),
                    "byte " + std::to_string(origin + offset) + " is " + Hex(bytes[offset]) + ", expected " +
                        Expected(candidates, offset)};
        }
        // Never empty here. After 01 04 00 1B 1B both the DHCP and the output type pattern remain,
        // and the letter N or S decides.
        candidates = std::move(matching);
    }
}

std::vector<DecodeResult> DecodeFrames(std::span<const std::uint8_t> bytes)
{
    std::vector<DecodeResult> results;
    while (!bytes.empty()) {
        // Without an origin, byte numbers in the errors count from the start of each piece, not of
        // the buffer.
        DecodeResult result = DecodeFrame(bytes);
        // An incomplete frame has used up the input and ends the loop. The other results take at
        // least one byte, so the loop always advances.
        const std::size_t taken = result.status == DecodeResult::Status::Incomplete ? bytes.size() : result.length;
        results.push_back(std::move(result));
        bytes = bytes.subspan(taken);
    }
    return results;
}

} // namespace zel
