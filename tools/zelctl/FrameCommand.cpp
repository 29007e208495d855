#include "tools/zelctl/FrameCommand.h"

#include "protocol/NetworkSettings.h"

#include <array>

namespace zel {

namespace {

constexpr std::array<const char*, 3> kAddressNames = {"IP address", "netmask", "gateway"};
constexpr std::size_t kOctetsPerAddress = 4;
constexpr char kOctetRangeMessage[] = "Please input range(0-255)";

FrameRequest Error(std::string message)
{
    return {{}, std::move(message)};
}

// An octet is ASCII digits alone, so widening each byte keeps every UTF-8
// text as acceptable or not as it was.
std::u16string Widened(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Splits a dotted address into its octet texts; false unless there are four.
bool SplitAddress(const std::string& address, std::u16string* octets)
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = address.find('.', start);
        if (count == kOctetsPerAddress)
            return false;
        octets[count++] = Widened(address.substr(start, dot - start));
        if (dot == std::string::npos)
            return count == kOctetsPerAddress;
        start = dot + 1;
    }
}

FrameRequest StaticFrame(std::span<const std::string> addresses)
{
    if (addresses.size() != kAddressNames.size())
        return Error("static needs three addresses: IP NETMASK GATEWAY");
    std::array<std::u16string, kOctetFieldCount> texts;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (!SplitAddress(addresses[i], &texts[i * kOctetsPerAddress]))
            return Error(std::string(kAddressNames[i]) + " \"" + addresses[i] +
                         "\" is not four numbers separated by dots");
    }
    OctetTexts views;
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = texts[i];
    const NetworkSettingsResult result = ReadNetworkSettings(false, views);
    if (result.ok())
        return {result.content, {}};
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
