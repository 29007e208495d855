/*
 * Checks a printer's static address, netmask and gateway against one another and words each doubt
 * for the user. StaticAddressIn takes the three from a frame's content, FindAddressDoubts compares
 * them as 32-bit numbers, and SentenceOf turns one finding into a sentence with its values. The
 * netmask is judged first, because only a usable one yields the Network that the address and
 * gateway are compared with. Each check returns at its first match, which keeps a field to one
 * doubt.
 */
#include "protocol/AddressFindings.h"

#include <bit>

// Marks a text for Qt's translation tools; a no-op outside Qt, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zel {

namespace {

std::uint32_t Bits(const Ipv4Address& address)
{
    return std::uint32_t{address[0]} << 24 | std::uint32_t{address[1]} << 16 | std::uint32_t{address[2]} << 8 |
           address[3];
}

// The printer's network, when its netmask defines one it can use.
struct Network {
    // Its host bits must be zero, or Contains could never match; FindAddressDoubts masks the
    // address to ensure it.
    std::uint32_t base;
    std::uint32_t mask;

    bool Contains(std::uint32_t address) const { return (address & mask) == base; }
    // A /31 or /32 has no address of its own for the network or broadcast.
    bool HasOwnAddresses() const { return std::popcount(mask) < 31; }
    bool IsNetworkAddress(std::uint32_t address) const { return HasOwnAddresses() && address == base; }
    bool IsBroadcastAddress(std::uint32_t address) const { return HasOwnAddresses() && address == (base | ~mask); }
};

std::optional<AddressDoubt> NetmaskDoubt(std::uint32_t mask)
{
    // Ones followed by zeros: the zeros are a run at the bottom.
    if ((~mask & (~mask + 1)) != 0)
        return AddressDoubt::NetmaskWithGap;
    // Needs its own test: the inverse is all ones, adding one wraps to 0, and the gap test finds
    // nothing.
    if (mask == 0)
        return AddressDoubt::NetmaskZero;
    if (mask == ~std::uint32_t{0})
        return AddressDoubt::NetmaskSingleAddress;
    return std::nullopt;
}

// What no network gives a device, whatever its netmask.
std::optional<AddressDoubt> SpecialAddressDoubt(std::uint32_t address)
{
    const std::uint32_t first = address >> 24;
    if (first == 0)
        return AddressDoubt::AddressThisNetwork;
    if (first == 127)
        return AddressDoubt::AddressLoopback;
    if (first >= 224 && first <= 239)
        return AddressDoubt::AddressMulticast;
    if (address == ~std::uint32_t{0})
        return AddressDoubt::AddressAllBroadcast;
    if (first >= 240)
        return AddressDoubt::AddressReserved;
    return std::nullopt;
}

std::optional<AddressDoubt> AddressDoubtIn(std::uint32_t address, const std::optional<Network>& network)
{
    if (const auto doubt = SpecialAddressDoubt(address))
        return doubt;
    if (network && network->IsNetworkAddress(address))
        return AddressDoubt::AddressIsNetwork;
    if (network && network->IsBroadcastAddress(address))
        return AddressDoubt::AddressIsBroadcast;
    return std::nullopt;
}

std::optional<AddressDoubt> GatewayDoubt(std::uint32_t gateway, std::uint32_t address,
                                         const std::optional<Network>& network)
{
    if (gateway == 0)
        return std::nullopt;
    // Needs no network, so it is found even when the netmask is unusable. It also comes before the
    // network tests, so a gateway equal to a doubtful address is reported as a copy of it.
    if (gateway == address)
        return AddressDoubt::GatewayIsAddress;
    if (!network)
        return std::nullopt;
    if (!network->Contains(gateway))
        return AddressDoubt::GatewayOutsideNetwork;
    if (network->IsNetworkAddress(gateway))
        return AddressDoubt::GatewayIsNetwork;
    if (network->IsBroadcastAddress(gateway))
        return AddressDoubt::GatewayIsBroadcast;
    return std::nullopt;
}

// Each sentence stays a literal inside the macro, because Qt's tools collect literals from the
// source and look translations up by that exact text: rewording one loses its translation. %2
// appears only in sentences whose doubt requires a usable network.
const char* SentenceText(AddressDoubt doubt)
{
    // Without a default case, a compiler can warn when a new AddressDoubt has no sentence.
    switch (doubt) {
    case AddressDoubt::AddressThisNetwork:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 begins with 0, which no device may use.");
    case AddressDoubt::AddressLoopback:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is a loopback address (127.x.x.x), which "
                                                    "never reaches a network.");
    case AddressDoubt::AddressMulticast:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is a multicast address (224 to 239), which "
                                                    "names a group, not a device.");
    case AddressDoubt::AddressAllBroadcast:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is the broadcast address of every network, "
                                                    "not a device's address.");
    case AddressDoubt::AddressReserved:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is reserved (240 and above); networks do not "
                                                    "use it.");
    case AddressDoubt::AddressIsNetwork:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is the address of the printer's network %2 "
                                                    "itself, which no device may use.");
    case AddressDoubt::AddressIsBroadcast:
        return QT_TRANSLATE_NOOP("AddressFindings", "The IP address %1 is the broadcast address of the printer's "
                                                    "network %2, which no device may use.");
    case AddressDoubt::NetmaskWithGap:
        return QT_TRANSLATE_NOOP("AddressFindings", "The netmask %1 is not a netmask: its bits must be ones followed "
                                                    "by zeros, as in 255.255.255.0.");
    case AddressDoubt::NetmaskZero:
        return QT_TRANSLATE_NOOP("AddressFindings", "The netmask %1 puts every address in the printer's network; "
                                                    "the printer would never use its gateway.");
    case AddressDoubt::NetmaskSingleAddress:
        return QT_TRANSLATE_NOOP("AddressFindings", "The netmask %1 leaves no other device in the printer's network; "
                                                    "the printer could reach none.");
    case AddressDoubt::GatewayIsAddress:
        return QT_TRANSLATE_NOOP("AddressFindings", "The gateway %1 is the printer's own IP address; the gateway must "
                                                    "be another device in its network.");
    case AddressDoubt::GatewayOutsideNetwork:
        return QT_TRANSLATE_NOOP("AddressFindings", "The gateway %1 is not in the printer's network %2; the printer "
                                                    "could not reach it.");
    case AddressDoubt::GatewayIsNetwork:
        return QT_TRANSLATE_NOOP("AddressFindings", "The gateway %1 is the address of the printer's network %2 "
                                                    "itself, not of a device in it.");
    case AddressDoubt::GatewayIsBroadcast:
        return QT_TRANSLATE_NOOP("AddressFindings", "The gateway %1 is the broadcast address of the printer's "
                                                    "network %2, not of a device in it.");
    }
    return "";
}

// Returns a reference into addresses, so the result must not outlive that argument.
const Ipv4Address& AddressIn(AddressField field, const StaticAddress& addresses)
{
    switch (field) {
    case AddressField::IpAddress:
        break;
    case AddressField::Netmask:
        return addresses.netmask;
    case AddressField::Gateway:
        return addresses.gateway;
    }
    return addresses.address;
}

// "192.168.0.0/24"; the netmask is taken as its count of ones.
std::string NetworkText(const StaticAddress& addresses)
{
    const std::uint32_t mask = Bits(addresses.netmask);
    const std::uint32_t base = Bits(addresses.address) & mask;
    const Ipv4Address octets{static_cast<std::uint8_t>(base >> 24), static_cast<std::uint8_t>(base >> 16),
                             static_cast<std::uint8_t>(base >> 8), static_cast<std::uint8_t>(base)};
    return DottedAddress(octets) + "/" + std::to_string(std::popcount(mask));
}

} // namespace

std::optional<StaticAddress> StaticAddressIn(const FrameContent& content)
{
    constexpr std::size_t kOctets = std::tuple_size_v<Ipv4Address>;
    const std::vector<std::uint8_t>& octets = content.chosen;
    // The loop below indexes octets without a check of its own, so the length has to be settled
    // here.
    if (content.kind != FrameKind::StaticAddress || octets.size() != std::tuple_size_v<NetworkOctets>)
        return std::nullopt;
    StaticAddress addresses{};
    // The addresses lie one after another: the IP address from octet 0, the netmask from 4 and the
    // gateway from 8.
    for (std::size_t i = 0; i < kOctets; ++i) {
        addresses.address[i] = octets[i];
        addresses.netmask[i] = octets[kOctets + i];
        addresses.gateway[i] = octets[2 * kOctets + i];
    }
    return addresses;
}

std::vector<AddressFinding> FindAddressDoubts(const StaticAddress& addresses)
{
    const std::uint32_t address = Bits(addresses.address);
    const std::uint32_t mask = Bits(addresses.netmask);
    const std::optional<AddressDoubt> netmask = NetmaskDoubt(mask);
    std::optional<Network> network;
    if (!netmask || *netmask == AddressDoubt::NetmaskSingleAddress)
        network = Network{address & mask, mask};

    std::vector<AddressFinding> findings;
    if (const auto doubt = AddressDoubtIn(address, network))
        findings.push_back({AddressField::IpAddress, *doubt});
    if (netmask)
        findings.push_back({AddressField::Netmask, *netmask});
    if (const auto doubt = GatewayDoubt(Bits(addresses.gateway), address, network))
        findings.push_back({AddressField::Gateway, *doubt});
    return findings;
}

FindingSentence SentenceOf(const AddressFinding& finding, const StaticAddress& addresses)
{
    // Both values are filled in for each finding, even where the sentence uses only %1. The text
    // is a string literal and stays valid after finding and addresses are gone.
    return {SentenceText(finding.doubt), {DottedAddress(AddressIn(finding.field, addresses)), NetworkText(addresses)}};
}

} // namespace zel
