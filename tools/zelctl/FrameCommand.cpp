/*
 * Turns command words into the content of a frame or into a message saying what is wrong with
 * them. ParseFrameCommand chooses by the first word. Only static takes arguments: StaticFrame
 * splits its addresses into one flat list of octets, has that list checked as a whole, and traces
 * a bad octet back to the address it came from.
 */
#include "tools/zelctl/FrameCommand.h"

#include "protocol/NetworkSettings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zel {

namespace {

// In the order of the arguments of static, since the same index picks the name, the argument and
// its octets.
constexpr std::array<const char*, kAddressCount> kAddressNames = {"IP address", "netmask", "gateway"};

FrameRequest Error(std::string message)
{
    return {{}, std::move(message)};
}

FrameRequest StaticFrame(std::span<const std::string> addresses)
{
    // Must come first: the loop below indexes arrays of this fixed size by argument.
    if (addresses.size() != kAddressNames.size())
        return Error("static needs three addresses: IP NETMASK GATEWAY");
    // An octet is ASCII digits alone, so widening each byte keeps every
    // UTF-8 text as acceptable or not as it was.
    std::array<std::u16string, kAddressCount> widened;
    OctetTexts views;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        widened[i].assign(addresses[i].begin(), addresses[i].end());
        const std::optional<AddressTexts> octets = SplitAddress(widened[i]);
        if (!octets)
            return Error(std::string(kAddressNames[i]) + " \"" + addresses[i] +
                         "\" is not four numbers separated by dots");
        // Each address fills its own stretch of the flat list: with four octets each, the gateway
        // (i = 2) starts at place 8.
        std::copy(octets->begin(), octets->end(), views.begin() + static_cast<std::ptrdiff_t>(i * kOctetsPerAddress));
    }
    const NetworkSettingsResult result = ReadNetworkSettings(false, views);
    if (result.ok())
        return {result.content, {}};
    // The index counts through the flat list. With four octets per address, 6 gives 6 / 4 = 1, the
    // netmask, and 6 % 4 + 1 = 3, its third octet.
    const std::size_t bad = static_cast<std::size_t>(result.badFieldIndex);
    return Error(std::string(kAddressNames[bad / kOctetsPerAddress]) + " \"" + addresses[bad / kOctetsPerAddress] +
                 "\" octet " + std::to_string(bad % kOctetsPerAddress + 1) + ": " + kOctetRangeMessage);
}

} // namespace

FrameRequest ParseFrameCommand(std::span<const std::string> words)
{
    if (words.empty())
        return Error("no command given");
    const std::string& command = words.front();
    const std::span<const std::string> arguments = words.subspan(1);
    if (command == "static")
        return StaticFrame(arguments);
    // static has returned by now, so one test serves all the other words.
    if (!arguments.empty())
        return Error(command + " takes no arguments");
    if (command == "display")
        return {DisplayContent(), {}};
    if (command == "dhcp")
        return {DhcpContent(), {}};
    if (command == "buzzer" || command == "sound")
        return {OutputTypeContent(command == "buzzer"), {}};
    return Error("unknown command \"" + command + "\"");
}

} // namespace zel
