// One port as CPrintOut drives it: opened by its name, written once,
// closed. Each platform makes its own (OutputPlatform::NewPortWriter).
#pragma once

#include "output/SendResult.h"

#include <cstdint>
#include <span>
#include <string>

namespace zel {

class PortWriter {
public:
    virtual ~PortWriter() = default;

    // Opens the port for our use alone without creating anything and, when
    // it is a serial line, sets the printer's line settings. Whatever is no
    // port is refused before anything is written. On failure nothing stays
    // open.
    virtual SendFailure Open(const std::string& name) = 0;

    // Writes every byte of frame and waits until a serial line has sent
    // them, all within kPortSendTimeout.
    virtual SendFailure Write(std::span<const std::uint8_t> frame) = 0;

    // Gives the port up; nothing happens when none is open.
    virtual void Close() = 0;
};

} // namespace zel
