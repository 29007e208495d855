// Fuzzes the frame decoder with arbitrary bytes: it must never crash, and
// what it reports must hold together. A frame is described, and building
// its content through the frame table gives back exactly its bytes; an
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

using zel::BuildFrame;
using zel::CommandFrame;
using zel::DecodeFrame;
using zel::DecodeFrames;
using zel::DecodeResult;
using zel::Describe;

namespace {

[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "decoder: %s\n", what);
    std::abort();
}

void Check(const DecodeResult& result, std::span<const std::uint8_t> bytes)
{
    switch (result.status) {
    case DecodeResult::Status::Frame: {
        if (result.length > bytes.size())
            Broken("a frame longer than the input");
        if (Describe(result.content).empty())
            Broken("a frame without a description");
        const CommandFrame rebuilt = BuildFrame(result.content);
        if (rebuilt.empty())
            Broken("a content that does not fit its layout");
        if (!std::equal(rebuilt.begin(), rebuilt.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(result.length)))
            Broken("the frame built from the decoded content is not the decoded bytes");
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
