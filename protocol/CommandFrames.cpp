#include "protocol/CommandFrames.h"

namespace {

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEsc = 0x1B;

// The count is a constant of each frame, never derived from the payload:
// the static-address frame carries 0x11 although 19 payload bytes follow.
CommandFrame Head(std::uint8_t count)
{
    return {kSoh, count, 0x00};
}

void AppendCommand(CommandFrame& frame, char letter)
{
    frame.insert(frame.end(), {kEsc, kEsc, static_cast<std::uint8_t>(letter)});
}

} // namespace

CommandFrame MakeDisplayFrame()
{
    CommandFrame frame = Head(0x03);
    AppendCommand(frame, 'P');
    return frame;
}

CommandFrame MakeDhcpFrame()
{
    CommandFrame frame = Head(0x04);
    AppendCommand(frame, 'N');
    frame.push_back(0x01);
    return frame;
}

CommandFrame MakeStaticAddressFrame(const NetworkOctets& octets)
{
    CommandFrame frame = Head(0x11);
    AppendCommand(frame, 'L');
    frame.insert(frame.end(), octets.begin(), octets.end());
    AppendCommand(frame, 'N');
    frame.push_back(0x00);
    return frame;
}

CommandFrame MakeOutputTypeFrame(bool buzzer)
{
    CommandFrame frame = Head(0x04);
    AppendCommand(frame, 'S');
    frame.push_back(buzzer ? 0x00 : 0x01);
    return frame;
}
