// The builders' inverse: reads command frames from bytes, as the printer
// would, and says what each one asks for or what is wrong with the bytes.
#pragma once

#include "protocol/CommandFrames.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace zel {

struct DecodeResult {
    enum class Status { Frame, Incomplete, Invalid };

    Status status = Status::Incomplete;
    FrameContent content;   // Status::Frame
    std::size_t length = 0; // bytes taken: the frame, or the bad bytes to skip
    std::string error;      // Incomplete and Invalid: which byte, what was expected
};

// Reads one frame from the start of bytes. Incomplete when bytes end
// before the frame does (more may arrive); Invalid names the first byte
// that no frame allows and, in length, how many bytes to drop to resync.
// The error names bytes by their offset plus origin: the place of bytes[0]
// in a longer input, 0 to count from the frame's start.
DecodeResult DecodeFrame(std::span<const std::uint8_t> bytes, std::size_t origin = 0);

// Every frame in bytes, in order; a frame cut short at the end is
// reported as Incomplete.
std::vector<DecodeResult> DecodeFrames(std::span<const std::uint8_t> bytes);

} // namespace zel
