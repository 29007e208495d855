/*
 * Feeds incoming bytes to a FrameStream and writes one line for each result it gives back. Feed
 * reports what is complete, and Flush reports what is still held when no more will come. Both go
 * through Report, which updates the count and the validity that LimitReached and AllValid read.
 */
#include "tools/zel-virtual-printer/FrameReporter.h"

#include "output/posix/terminal/LineSettings.h"

#include <utility>

namespace zel {

namespace {

std::string ResultText(const DecodeResult& result)
{
    switch (result.status) {
    case DecodeResult::Status::Frame:
        return Describe(result.content);
    case DecodeResult::Status::Invalid:
        return "invalid: " + result.error;
    case DecodeResult::Status::Incomplete:
        return "incomplete: " + result.error;
    }
    return {};
}

} // namespace

FrameReporter::FrameReporter(std::ostream& out, std::string prefix, std::optional<std::size_t> frameLimit)
    : out_(out), prefix_(std::move(prefix)), frameLimit_(frameLimit)
{
}

void FrameReporter::Feed(std::span<const std::uint8_t> bytes, const std::optional<termios>& line)
{
    stream_.Append(bytes);
    // Checked before each frame, so bytes past the limit stay in the stream unreported.
    while (!LimitReached()) {
        const std::optional<DecodeResult> result = stream_.Next();
        if (!result)
            return;
        Report(*result, line);
    }
}

void FrameReporter::Flush(const std::optional<termios>& line)
{
    // The stream is emptied even when the limit is reached; the result is then dropped.
    if (const std::optional<DecodeResult> result = stream_.Flush(); result && !LimitReached())
        Report(*result, line);
}

bool FrameReporter::HasPending() const
{
    return stream_.HasPending();
}

bool FrameReporter::LimitReached() const
{
    // Without a limit this is false; a limit of 0 is reached from the start.
    return frameLimit_ && reported_ >= *frameLimit_;
}

bool FrameReporter::AllValid() const
{
    return allValid_;
}

void FrameReporter::Report(const DecodeResult& result, const std::optional<termios>& line)
{
    if (line) {
        std::string description = DescribeLineSettings(*line);
        if (description != lastLine_) {
            WriteLine("line: " + description);
            lastLine_ = std::move(description);
        }
    }
    WriteLine(ResultText(result));
    ++reported_;
    // One bad result keeps this false from then on.
    allValid_ = allValid_ && result.status == DecodeResult::Status::Frame;
}

void FrameReporter::WriteLine(const std::string& text)
{
    out_ << prefix_ << text << '\n' << std::flush;
}

} // namespace zel
