#include "tools/zel-virtual-printer/FrameStream.h"

namespace zel {

namespace {

// Beyond this an invalid run is reported in parts, so that a sender
// streaming garbage cannot make us hold ever more of it.
constexpr std::size_t kLongestHeldRun = 4096;

bool MayGrow(const DecodeResult& result, std::size_t held)
{
    if (result.status == DecodeResult::Status::Incomplete)
        return true;
    // A run that takes every byte held may go on in the next chunk.
    return result.status == DecodeResult::Status::Invalid && result.length == held && held < kLongestHeldRun;
}

} // namespace

void FrameStream::Append(std::span<const std::uint8_t> bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<DecodeResult> FrameStream::Next()
{
    if (bytes_.empty())
        return std::nullopt;
    DecodeResult result = DecodeFrame(bytes_);
    if (MayGrow(result, bytes_.size()))
        return std::nullopt;
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(result.length));
    return result;
}

bool FrameStream::HasPending() const
{
    return !bytes_.empty();
}

std::optional<DecodeResult> FrameStream::Flush()
{
    if (bytes_.empty())
        return std::nullopt;
    DecodeResult result = DecodeFrame(bytes_);
    bytes_.clear();
    return result;
}

} // namespace zel
