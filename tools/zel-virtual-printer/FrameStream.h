// Bytes as they trickle in from a port, cut into frames by the decoder.
// However the bytes are split into chunks, the results are the same.
#pragma once

#include "protocol/FrameDecoder.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zel {

class FrameStream {
public:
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
    std::vector<std::uint8_t> bytes_;
};

} // namespace zel
