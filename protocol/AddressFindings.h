// Whether a static address can work on a network: what the printer's IP
// address, netmask and gateway say of one another. A finding is a question
// for the user, never a refusal: the printer may know a use that these
// rules do not, and the frame carries the addresses as typed either way.
//
// Decided where the usual rules leave it open:
// - A /31 netmask (255.255.255.254) is a point-to-point link (RFC 3021):
//   both of its addresses are devices', it has no network or broadcast
//   address, and the other address is a sound gateway.
// - A /32 netmask (255.255.255.255) leaves the printer alone in its network:
//   it could reach no device, so the netmask is a finding; its one address
//   is no network or broadcast address, and every gateway but the printer
//   itself lies outside it.
// - Each field has one finding at most, the one that says most: a loopback
//   address is not also called its network's own address.
// - A netmask with a gap, or 0.0.0.0, defines no network: then nothing is
//   said of network and broadcast addresses, nor of a gateway outside it.
#pragma once

#include "protocol/CommandFrames.h"
#include "protocol/Ipv4Address.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

// The three addresses of a static-address frame.
struct StaticAddress {
    Ipv4Address address;
    Ipv4Address netmask;
    Ipv4Address gateway; // 0.0.0.0: no gateway

    bool operator==(const StaticAddress&) const = default;
};

// The addresses that the content of a static-address frame carries;
// nothing for any other frame.
std::optional<StaticAddress> StaticAddressIn(const FrameContent& content);

enum class AddressField { IpAddress, Netmask, Gateway };

enum class AddressDoubt {
    AddressThisNetwork,     // 0.x.x.x
    AddressLoopback,        // 127.x.x.x
    AddressMulticast,       // 224.0.0.0 to 239.255.255.255
    AddressAllBroadcast,    // 255.255.255.255
    AddressReserved,        // 240.0.0.0 to 255.255.255.254
    AddressIsNetwork,       // its host part is all zeros
    AddressIsBroadcast,     // its host part is all ones
    NetmaskWithGap,         // not ones followed by zeros
    NetmaskZero,            // 0.0.0.0
    NetmaskSingleAddress,   // 255.255.255.255
    GatewayIsAddress,       // the printer's own address
    GatewayOutsideNetwork,
    GatewayIsNetwork,
    GatewayIsBroadcast,
};

struct AddressFinding {
    AddressField field;
    AddressDoubt doubt;

    bool operator==(const AddressFinding&) const = default;
};

// Every finding, at most one a field, in field order (IP address, netmask,
// gateway); none for an address that can work.
std::vector<AddressFinding> FindAddressDoubts(const StaticAddress& addresses);

// The context translators know the findings' sentences by.
inline constexpr char kAddressFindingContext[] = "AddressFindings";

// What to tell the user of a finding: a sentence with the places %1, the
// address in the finding's field, and %2, the printer's network
// ("192.168.0.0/24"); and the values for them (values[0] fills %1).
struct FindingSentence {
    const char* text;
    std::vector<std::string> values;
};

FindingSentence SentenceOf(const AddressFinding& finding, const StaticAddress& addresses);

} // namespace zel
