// Bytes as they trickle in from a port or a file, cut into frames by the
// decoder. However the bytes are split into chunks, the results are the
// same; what is held back is bounded, whatever the input's size.
#pragma once

#include "protocol/FrameDecoder.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zel {

class FrameStream {
public:
    // What the byte numbers in the results' errors count from: the start of
    // each frame, as the printer restarts, or the start of the input.
    enum class ByteNumbers { FromEachFrame, FromTheStart };

    explicit FrameStream(ByteNumbers numbers = ByteNumbers::FromEachFrame);

    // Adds bytes after those already held.
    void Append(std::span<const std::uint8_t> bytes);

    // The next frame or run of invalid bytes, taken out of the stream.
    // Nothing while the bytes held may still grow into a frame, or into a
    // longer invalid run (the run ends where a frame may start).
    std::optional<DecodeResult> Next();

    // True while bytes are held back, waiting for more.
    bool HasPending() const;

    // Stops waiting, once Next() has returned nothing: returns the bytes
    // held as an Incomplete frame or an Invalid run and drops them;
    // nothing when none are held.
    std::optional<DecodeResult> Flush();

private:
    std::span<const std::uint8_t> Held() const;
    std::size_t Origin() const;

    std::vector<std::uint8_t> bytes_; // bytes_[start_] on are held
    std::size_t start_ = 0;
    ByteNumbers numbers_;
    std::size_t taken_ = 0; // bytes taken out before bytes_[0]
};

} // namespace zel
