// What a window sends its frames through: one frame to the destination the
// user chose, with the whole outcome of the send. CPrintOut is the real one;
// a program hands it to the window's behaviour.
#pragma once

#include "output/OutputDestination.h"
#include "output/SendResult.h"

#include <cstdint>
#include <span>

namespace zel {

class FrameWriter {
public:
    virtual ~FrameWriter() = default;

    // Returns when the frame went out whole, or when the send failed.
    virtual SendResult Send(std::span<const std::uint8_t> frame, const OutputDestination& destination) = 0;
};

} // namespace zel
