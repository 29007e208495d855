#include "protocol/FrameStream.h"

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

FrameStream::FrameStream(ByteNumbers numbers) : numbers_(numbers) {}

void FrameStream::Append(std::span<const std::uint8_t> bytes)
{
    // What was taken out goes here, once per chunk rather than per result.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<DecodeResult> FrameStream::Next()
{
    const std::span<const std::uint8_t> held = Held();
    if (held.empty())
        return std::nullopt;
    DecodeResult result = DecodeFrame(held, Origin());
    if (MayGrow(result, held.size()))
        return std::nullopt;
    start_ += result.length;
    taken_ += result.length;
    return result;
}

bool FrameStream::HasPending() const
{
    return !Held().empty();
}

std::optional<DecodeResult> FrameStream::Flush()
{
    const std::span<const std::uint8_t> held = Held();
    if (held.empty())
        return std::nullopt;
    DecodeResult result = DecodeFrame(held, Origin());
    taken_ += held.size();
    bytes_.clear();
    start_ = 0;
    return result;
}

std::span<const std::uint8_t> FrameStream::Held() const
{
    return std::span<const std::uint8_t>(bytes_).subspan(start_);
}

std::size_t FrameStream::Origin() const
{
    return numbers_ == ByteNumbers::FromTheStart ? taken_ : 0;
}

} // namespace zel
