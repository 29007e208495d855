// Fuzzes the frame decoder with arbitrary bytes: it must never crash, and
// what it reports must hold together. A frame is as long as its kind's
// frame, is described, and the builders make exactly its bytes again; an
// invalid stretch is at least one byte and no longer than the input; the
// frames and stretches of DecodeFrames cover the input exactly once.
#include "protocol/CommandFrames.h"
#include "protocol/FrameDecoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "decoder: %s\n", what);
    std::abort();
}

CommandFrame Rebuilt(const DecodedFrame& frame)
{
    switch (frame.kind) {
    case FrameKind::Display:
        return MakeDisplayFrame();
    case FrameKind::Dhcp:
        return MakeDhcpFrame();
    case FrameKind::StaticAddress:
        return MakeStaticAddressFrame(frame.octets);
    case FrameKind::OutputType:
        return MakeOutputTypeFrame(frame.buzzer);
    }
    Broken("a frame of no kind");
}

std::size_t LengthOfKind(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Display:
        return 6;
    case FrameKind::StaticAddress:
        return 22;
    case FrameKind::Dhcp:
    case FrameKind::OutputType:
        return 7;
    }
    Broken("a frame of no kind");
}

void Check(const DecodeResult& result, std::span<const std::uint8_t> bytes)
{
    switch (result.status) {
    case DecodeResult::Status::Frame: {
        if (result.length != LengthOfKind(result.frame.kind) || result.length > bytes.size())
            Broken("a frame of the wrong length");
        if (Describe(result.frame).empty())
            Broken("a frame without a description");
        const CommandFrame rebuilt = Rebuilt(result.frame);
        if (!std::equal(rebuilt.begin(), rebuilt.end(), bytes.begin(), bytes.begin() + result.length))
            Broken("the builders do not give back the decoded bytes");
        break;
    }
    case DecodeResult::Status::Invalid:
        if (result.length < 1 || result.length > bytes.size())
            Broken("an invalid stretch of impossible length");
        if (result.error.empty())
            Broken("an invalid stretch without a reason");
        break;
    case DecodeResult::Status::Incomplete:
        if (result.length != bytes.size() || result.error.empty())
            Broken("an incomplete frame that is not the rest of the input");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    Check(DecodeFrame(bytes), bytes);

    std::size_t offset = 0;
    const std::vector<DecodeResult> results = DecodeFrames(bytes);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const DecodeResult& result = results[i];
        if (result.status == DecodeResult::Status::Incomplete && i + 1 != results.size())
            Broken("an incomplete frame before the end");
        Check(result, bytes.subspan(offset));
        offset += result.length;
    }
    if (offset != size)
        Broken("DecodeFrames does not cover the input exactly");
    return 0;
}
