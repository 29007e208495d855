// Turns the bytes that reach the printer into report lines: one line per
// frame, saying what the printer would do, or what was wrong with the
// bytes; and keeps count.
#pragma once

#include "protocol/FrameStream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <termios.h>

namespace zel {

class FrameReporter {
public:
    // Every line goes to out, flushed, after prefix (e.g. "INFO: ").
    // frameLimit: nothing more is reported once that many frames are.
    FrameReporter(std::ostream& out, std::string prefix, std::optional<std::size_t> frameLimit = std::nullopt);

    // Takes bytes as they arrive and reports each frame or invalid run that
    // they complete: "network: DHCP", "invalid: ...". Before it, "line: ..."
    // when the line settings differ from those last reported.
    void Feed(std::span<const std::uint8_t> bytes, const std::optional<termios>& line = std::nullopt);

    // Stops waiting for the rest of a frame: reports the bytes held back as
    // "incomplete: ..." or "invalid: ...".
    void Flush(const std::optional<termios>& line = std::nullopt);

    // True while bytes are held back, waiting for more.
    bool HasPending() const;

    // True once frameLimit frames are reported.
    bool LimitReached() const;

    // True while no invalid or incomplete frame has been reported.
    bool AllValid() const;

private:
    void Report(const DecodeResult& result, const std::optional<termios>& line);
    void WriteLine(const std::string& text);

    std::ostream& out_;
    std::string prefix_;
    std::optional<std::size_t> frameLimit_;
    FrameStream stream_;
    std::string lastLine_;
    std::size_t reported_ = 0;
    bool allValid_ = true;
};

} // namespace zel
