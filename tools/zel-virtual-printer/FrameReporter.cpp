#include "tools/zel-virtual-printer/FrameReporter.h"

#include <utility>

namespace {

std::string ResultText(const DecodeResult& result)
{
    switch (result.status) {
    case DecodeResult::Status::Frame:
        return Describe(result.frame);
    case DecodeResult::Status::Invalid:
        return "invalid: " + result.error;
    case DecodeResult::Status::Incomplete:
        return "incomplete: " + result.error;
    }
    return {};
}

} // namespace

FrameReporter::FrameReporter(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

void FrameReporter::Report(const DecodeResult& result, const std::optional<LineSettings>& settings)
{
    if (settings) {
        std::string description = settings->Describe();
        if (description != lastSettings_) {
            WriteLine("line: " + description);
            lastSettings_ = std::move(description);
        }
    }
    WriteLine(ResultText(result));
    ++reported_;
    allValid_ = allValid_ && result.status == DecodeResult::Status::Frame;
}

std::size_t FrameReporter::Reported() const
{
    return reported_;
}

bool FrameReporter::AllValid() const
{
    return allValid_;
}

void FrameReporter::WriteLine(const std::string& text)
{
    out_ << prefix_ << text << '\n' << std::flush;
}
