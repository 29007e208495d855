/*
 * Holds the constant table behind building, decoding and describing frames. Commands are defined
 * once, then joined with the argument rules of each frame, and the layouts add the count byte and
 * a describing function. The functions at the end hand out views of this table, which stay valid
 * for the whole run.
 */
#include "protocol/FrameTable.h"

#include "protocol/Ipv4Address.h"

#include <algorithm>
#include <array>

namespace zel {

namespace {

constexpr CommandLayout kDisplayCommand{'P', 0, "display"};
constexpr CommandLayout kDhcpCommand{'N', 1, "DHCP switch"};
constexpr CommandLayout kAddressCommand{'L', 12, "static address"};
constexpr CommandLayout kOutputTypeCommand{'S', 1, "output type"};

constexpr ArgumentRule kAnyOctet{0x00, 0xFF, "an octet"};

std::string DescribeDisplay(std::span<const std::uint8_t>)
{
    return "display: network information";
}

std::string DescribeDhcp(std::span<const std::uint8_t>)
{
    return "network: DHCP";
}

std::string DescribeStaticAddress(std::span<const std::uint8_t> octets)
{
    // Reads twelve octets in the order of NetworkOctets: address, netmask, gateway.
    return "network: static " + DottedAddress(octets.subspan(0, 4)) + " netmask " +
           DottedAddress(octets.subspan(4, 4)) + " gateway " + DottedAddress(octets.subspan(8, 4));
}

std::string DescribeOutputType(std::span<const std::uint8_t> chosen)
{
    // Needs one chosen byte; anything but 0x00 reads as sound, though the rule admits only 0x00
    // and 0x01.
    return chosen[0] == 0x00 ? "output type: buzzer" : "output type: sound";
}

// The empty rule counts as fixed, so no chosen byte is expected for it.
constexpr FrameCommand kDisplayCommands[] = {{&kDisplayCommand, {}}};
constexpr FrameCommand kDhcpCommands[] = {{&kDhcpCommand, {0x01, 0x01, "0x01 (use DHCP)"}}};
// The address command is followed by the DHCP switch with 0x00, the same command that turns DHCP
// on with 0x01 in the frame above.
constexpr FrameCommand kStaticAddressCommands[] = {
    {&kAddressCommand, kAnyOctet},
    {&kDhcpCommand, {0x00, 0x00, "0x00 (do not use DHCP)"}},
};
constexpr FrameCommand kOutputTypeCommands[] = {
    {&kOutputTypeCommand, {0x00, 0x01, "0x00 (buzzer) or 0x01 (sound)"}},
};

constexpr std::array kLayouts = {
    FrameLayout{FrameKind::Display, 0x03, kDisplayCommands, DescribeDisplay},
    FrameLayout{FrameKind::Dhcp, 0x04, kDhcpCommands, DescribeDhcp},
    FrameLayout{FrameKind::StaticAddress, 0x11, kStaticAddressCommands, DescribeStaticAddress},
    FrameLayout{FrameKind::OutputType, 0x04, kOutputTypeCommands, DescribeOutputType},
};

} // namespace

std::span<const FrameLayout> FrameLayouts()
{
    return kLayouts;
}

const FrameLayout& LayoutOf(FrameKind kind)
{
    // The result is dereferenced without a check, so every FrameKind needs an entry in kLayouts.
    return *std::find_if(kLayouts.begin(), kLayouts.end(), [kind](const FrameLayout& layout) {
        return layout.kind == kind;
    });
}

std::size_t ChosenArgumentCount(const FrameLayout& layout)
{
    // For the static address this is 12: the octets count, the fixed DHCP argument does not.
    std::size_t count = 0;
    for (const FrameCommand& command : layout.commands) {
        if (!command.arguments.Fixed())
            count += command.command->argumentCount;
    }
    return count;
}

} // namespace zel
