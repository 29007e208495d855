/*
 * Passes text through two stages that both keep unfinished input between calls: hex_ makes bytes
 * of it and frames_ cuts those into frames. Read prints whatever is complete, and Finish settles
 * first the last word, then the last frame.
 */
#include "tools/zelctl/HexDecoder.h"

#include "tools/zelctl/TerminalText.h"
#include "tools/zelctl/Zelctl.h"

#include <ostream>

namespace zel {

HexDecoder::HexDecoder(std::ostream& out, std::ostream& err) : out_(out), err_(err), status_(kExitOk) {}

bool HexDecoder::Read(std::string_view text)
{
    bytes_.clear();
    // After a bad word, the bytes read before it are still decoded and printed before false is
    // returned.
    const bool read = hex_.Read(text, bytes_);
    frames_.Append(bytes_);
    taken_ += bytes_.size();
    while (const std::optional<DecodeResult> result = frames_.Next())
        Print(*result);
    return read;
}

int HexDecoder::Finish()
{
    if (!hex_.Finish())
        return Failed(hex_.Error());
    if (const std::optional<DecodeResult> result = frames_.Flush())
        Print(*result);
    if (taken_ == 0)
        return Failed("no bytes to decode");
    return status_;
}

int HexDecoder::Failed(const std::string& error)
{
    // The error may quote the input.
    err_ << "zelctl: " << EscapeControls(error) << "\n";
    return kExitFailure;
}

void HexDecoder::Print(const DecodeResult& result)
{
    if (result.status == DecodeResult::Status::Frame) {
        out_ << Describe(result.content) << "\n";
        return;
    }
    err_ << "zelctl: invalid frame: " << result.error << "\n";
    // Never set back, so later valid frames do not hide this one.
    status_ = kExitFailure;
}

} // namespace zel
