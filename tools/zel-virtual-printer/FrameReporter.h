// Writes one line per decode result, saying what the printer would do or
// what was wrong with the bytes, and keeps count.
#pragma once

#include "protocol/FrameDecoder.h"
#include "tools/zel-virtual-printer/LineSettings.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

class FrameReporter {
public:
    // Every line goes to out, flushed, after prefix (e.g. "INFO: ").
    FrameReporter(std::ostream& out, std::string prefix);

    // Writes "line: ..." first when settings differ from the last ones
    // written, then the frame ("network: DHCP"), "invalid: ..." or
    // "incomplete: ...".
    void Report(const DecodeResult& result, const std::optional<LineSettings>& settings);

    // Frames reported so far, valid or not.
    std::size_t Reported() const;

    // True while no invalid or incomplete frame has been reported.
    bool AllValid() const;

private:
    void WriteLine(const std::string& text);

    std::ostream& out_;
    std::string prefix_;
    std::string lastSettings_;
    std::size_t reported_ = 0;
    bool allValid_ = true;
};
