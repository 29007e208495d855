/*
 * Turns a request for the printer into bytes in two steps. A content function pairs a frame kind
 * with the bytes the sender chose, then BuildFrame walks that kind's layout, taking fixed
 * arguments from the table and the others from the content. The Make functions at the end chain
 * both steps.
 */
#include "protocol/CommandFrames.h"

namespace zel {

namespace {

bool Fits(const FrameContent& content)
{
    return content.chosen.size() == ChosenArgumentCount(LayoutOf(content.kind));
}

// The caller's span shrinks by what was used, so the next command goes on where this one stopped.
// At least count bytes must be left for a rule that is not fixed.
void AppendArguments(CommandFrame& frame, const FrameCommand& command, std::span<const std::uint8_t>& chosen)
{
    const std::size_t count = command.command->argumentCount;
    if (command.arguments.Fixed()) {
        frame.insert(frame.end(), count, command.arguments.low);
        return;
    }
    const std::span<const std::uint8_t> taken = chosen.first(count);
    frame.insert(frame.end(), taken.begin(), taken.end());
    chosen = chosen.subspan(count);
}

} // namespace

FrameContent DisplayContent()
{
    return {FrameKind::Display, {}};
}

FrameContent DhcpContent()
{
    return {FrameKind::Dhcp, {}};
}

FrameContent StaticAddressContent(const NetworkOctets& octets)
{
    return {FrameKind::StaticAddress, {octets.begin(), octets.end()}};
}

FrameContent OutputTypeContent(bool buzzer)
{
    return {FrameKind::OutputType, {static_cast<std::uint8_t>(buzzer ? 0x00 : 0x01)}};
}

CommandFrame BuildFrame(const FrameContent& content)
{
    // Checked before the loop, as AppendArguments takes bytes without looking at how many remain.
    if (!Fits(content))
        return {};
    const FrameLayout& layout = LayoutOf(content.kind);
    std::span<const std::uint8_t> chosen = content.chosen;
    CommandFrame frame{kStartOfFrame, layout.count, kCountHighByte};
    // For a static address this gives 3 bytes of header, 3 + 12 for the address command and 3 + 1
    // for the DHCP switch: 22.
    for (const FrameCommand& command : layout.commands) {
        frame.insert(frame.end(), {kEscape, kEscape, static_cast<std::uint8_t>(command.command->letter)});
        AppendArguments(frame, command, chosen);
    }
    return frame;
}

std::string Describe(const FrameContent& content)
{
    // The describing functions index the chosen bytes unchecked, so the size is tested first.
    return Fits(content) ? LayoutOf(content.kind).describe(content.chosen) : std::string();
}

} // namespace zel

zel::CommandFrame MakeDisplayFrame()
{
    return zel::BuildFrame(zel::DisplayContent());
}

zel::CommandFrame MakeDhcpFrame()
{
    return zel::BuildFrame(zel::DhcpContent());
}

zel::CommandFrame MakeStaticAddressFrame(const zel::NetworkOctets& octets)
{
    return zel::BuildFrame(zel::StaticAddressContent(octets));
}

zel::CommandFrame MakeOutputTypeFrame(bool buzzer)
{
    return zel::BuildFrame(zel::OutputTypeContent(buzzer));
}
