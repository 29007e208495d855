#include "protocol/FrameDecoder.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct Expect {
    std::uint8_t low;
    std::uint8_t high;
    const char* label;

    bool Accepts(std::uint8_t byte) const { return byte >= low && byte <= high; }
};

struct FramePattern {
    FrameKind kind;
    std::vector<Expect> bytes;
};

constexpr Expect kSoh{0x01, 0x01, "0x01 (start of frame)"};
constexpr Expect kCountHigh{0x00, 0x00, "0x00 (count, high byte)"};
constexpr Expect kEsc{0x1B, 0x1B, "0x1B (ESC)"};
constexpr Expect kOctet{0x00, 0xFF, "an octet"};

std::vector<Expect> Header(Expect count, Expect letter)
{
    return {kSoh, count, kCountHigh, kEsc, kEsc, letter};
}

const std::vector<FramePattern>& Patterns()
{
    static const std::vector<FramePattern> patterns = [] {
        std::vector<FramePattern> all;
        all.push_back({FrameKind::Display,
                       Header({0x03, 0x03, "0x03 (count)"}, {0x50, 0x50, "0x50 ('P', display)"})});

        auto dhcp = Header({0x04, 0x04, "0x04 (count)"}, {0x4E, 0x4E, "0x4E ('N', DHCP switch)"});
        dhcp.push_back({0x01, 0x01, "0x01 (use DHCP)"});
        all.push_back({FrameKind::Dhcp, dhcp});

        auto address = Header({0x11, 0x11, "0x11 (count)"}, {0x4C, 0x4C, "0x4C ('L', static address)"});
        address.insert(address.end(), 12, kOctet);
        address.insert(address.end(), {kEsc, kEsc, {0x4E, 0x4E, "0x4E ('N', DHCP switch)"},
                                       {0x00, 0x00, "0x00 (do not use DHCP)"}});
        all.push_back({FrameKind::StaticAddress, address});

        auto output = Header({0x04, 0x04, "0x04 (count)"}, {0x53, 0x53, "0x53 ('S', output type)"});
        output.push_back({0x00, 0x01, "0x00 (buzzer) or 0x01 (sound)"});
        all.push_back({FrameKind::OutputType, output});
        return all;
    }();
    return patterns;
}

std::string Hex(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// The distinct labels of what the candidates allow at offset, joined.
std::string Expected(const std::vector<const FramePattern*>& candidates, std::size_t offset)
{
    std::vector<std::string> labels;
    for (const FramePattern* pattern : candidates) {
        const std::string label = pattern->bytes[offset].label;
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    std::string joined;
    for (std::size_t i = 0; i < labels.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == labels.size() ? " or " : ", ") + labels[i];
    return joined;
}

DecodedFrame Fill(FrameKind kind, std::span<const std::uint8_t> bytes)
{
    DecodedFrame frame;
    frame.kind = kind;
    if (kind == FrameKind::StaticAddress)
        std::copy_n(bytes.begin() + 6, frame.octets.size(), frame.octets.begin());
    if (kind == FrameKind::OutputType)
        frame.buzzer = bytes[6] == 0x00;
    return frame;
}

// Skip to the next possible start of a frame after the first byte.
std::size_t ResyncLength(std::span<const std::uint8_t> bytes)
{
    const auto next = std::find(bytes.begin() + 1, bytes.end(), kSoh.low);
    return static_cast<std::size_t>(next - bytes.begin());
}

std::string Address(const NetworkOctets& octets, std::size_t first)
{
    return std::to_string(octets[first]) + "." + std::to_string(octets[first + 1]) + "." +
           std::to_string(octets[first + 2]) + "." + std::to_string(octets[first + 3]);
}

} // namespace

DecodeResult DecodeFrame(std::span<const std::uint8_t> bytes)
{
    std::vector<const FramePattern*> candidates;
    for (const FramePattern& pattern : Patterns())
        candidates.push_back(&pattern);

    for (std::size_t offset = 0;; ++offset) {
        for (const FramePattern* pattern : candidates) {
            if (pattern->bytes.size() == offset)
                return {DecodeResult::Status::Frame, Fill(pattern->kind, bytes), offset, {}};
        }
        if (offset == bytes.size()) {
            return {DecodeResult::Status::Incomplete, {}, offset,
                    "frame ends after " + std::to_string(offset) + " bytes, expected " +
                        Expected(candidates, offset) + " at byte " + std::to_string(offset)};
        }
        std::vector<const FramePattern*> matching;
        for (const FramePattern* pattern : candidates) {
            if (pattern->bytes[offset].Accepts(bytes[offset]))
                matching.push_back(pattern);
        }
        if (matching.empty()) {
            return {DecodeResult::Status::Invalid, {}, ResyncLength(bytes),
                    "byte " + std::to_string(offset) + " is " + Hex(bytes[offset]) + ", expected " +
                        Expected(candidates, offset)};
        }
        candidates = std::move(matching);
    }
}

std::vector<DecodeResult> DecodeFrames(std::span<const std::uint8_t> bytes)
{
    std::vector<DecodeResult> results;
    while (!bytes.empty()) {
        DecodeResult result = DecodeFrame(bytes);
        const std::size_t taken = result.status == DecodeResult::Status::Incomplete ? bytes.size() : result.length;
        results.push_back(std::move(result));
        bytes = bytes.subspan(taken);
    }
    return results;
}

std::string Describe(const DecodedFrame& frame)
{
    switch (frame.kind) {
    case FrameKind::Display:
        return "display: network information";
    case FrameKind::Dhcp:
        return "network: DHCP";
    case FrameKind::StaticAddress:
        return "network: static " + Address(frame.octets, 0) + " netmask " + Address(frame.octets, 4) +
               " gateway " + Address(frame.octets, 8);
    case FrameKind::OutputType:
        return frame.buzzer ? "output type: buzzer" : "output type: sound";
    }
    return {};
}
