/*
 * Checks which doubts are raised about a static address, netmask and gateway, and how a doubt
 * becomes a sentence. Tables of rows go through ExpectFindings, which compares the complete list
 * of findings, so an extra, missing or misplaced one fails the row. The first table holds
 * combinations that must raise nothing, many at the edge of a rule, and the second holds those
 * that break one. The remaining tests cover the order of findings, the values put into sentences
 * and the reading of twelve octets back into three addresses.
 */
#include "protocol/AddressFindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::test {

namespace {

// One combination and the findings it must give, in order. An empty list means that nothing is
// doubtful.
struct Row {
    const char* what;
    StaticAddress addresses;
    std::vector<AddressFinding> findings;
};

std::string Written(const StaticAddress& a)
{
    return DottedAddress(a.address) + " " + DottedAddress(a.netmask) + " " + DottedAddress(a.gateway);
}

void ExpectFindings(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ": " + Written(row.addresses));
        EXPECT_EQ(FindAddressDoubts(row.addresses), row.findings);
    }
}

constexpr Ipv4Address kMask24{255, 255, 255, 0};
constexpr Ipv4Address kNoGateway{0, 0, 0, 0};

TEST(AddressFindings, AddressesThatCanWorkHaveNone)
{
    ExpectFindings({
        {"home network", {{192, 168, 0, 10}, kMask24, {192, 168, 0, 1}}, {}},
        {"no gateway", {{192, 168, 0, 10}, kMask24, kNoGateway}, {}},
        {"gateway at the top of the network", {{10, 1, 2, 3}, {255, 255, 0, 0}, {10, 1, 255, 254}}, {}},
        {"/8", {{10, 0, 0, 1}, {255, 0, 0, 0}, {10, 255, 255, 254}}, {}},
        {"/1", {{100, 0, 0, 1}, {128, 0, 0, 0}, {1, 0, 0, 1}}, {}},
        {"/30", {{192, 168, 0, 1}, {255, 255, 255, 252}, {192, 168, 0, 2}}, {}},
        // RFC 3021: both addresses of a point-to-point link are devices'.
        {"/31 lower", {{192, 168, 0, 0}, {255, 255, 255, 254}, {192, 168, 0, 1}}, {}},
        {"/31 upper", {{192, 168, 0, 1}, {255, 255, 255, 254}, {192, 168, 0, 0}}, {}},
        {"the highest usable address", {{223, 255, 255, 254}, kMask24, {223, 255, 255, 1}}, {}},
        {"the lowest usable address", {{1, 0, 0, 1}, {255, 0, 0, 0}, kNoGateway}, {}},
        {"an address ending in 0 inside a /16", {{172, 16, 1, 0}, {255, 255, 0, 0}, {172, 16, 0, 1}}, {}},
        {"an address ending in 255 inside a /16", {{172, 16, 1, 255}, {255, 255, 0, 0}, {172, 16, 0, 1}}, {}},
    });
}

TEST(AddressFindings, EachDoubtfulFieldIsNamedWithWhatIsWrong)
{
    using enum AddressDoubt;
    constexpr auto Ip = AddressField::IpAddress;
    constexpr auto Mask = AddressField::Netmask;
    constexpr auto Gw = AddressField::Gateway;
    ExpectFindings({
        {"netmask with a low one", {{192, 168, 0, 10}, {255, 255, 255, 1}, kNoGateway}, {{Mask, NetmaskWithGap}}},
        {"netmask of zeros then ones", {{192, 168, 0, 10}, {0, 0, 0, 255}, kNoGateway}, {{Mask, NetmaskWithGap}}},
        {"netmask 0.0.0.0", {{192, 168, 0, 10}, {0, 0, 0, 0}, {192, 168, 0, 1}}, {{Mask, NetmaskZero}}},
        {"/32 without gateway", {{192, 168, 0, 10}, {255, 255, 255, 255}, kNoGateway}, {{Mask, NetmaskSingleAddress}}},
        {"/32 with gateway",
         {{192, 168, 0, 10}, {255, 255, 255, 255}, {192, 168, 0, 1}},
         {{Mask, NetmaskSingleAddress}, {Gw, GatewayOutsideNetwork}}},
        {"0.x.x.x", {{0, 1, 2, 3}, {255, 0, 0, 0}, kNoGateway}, {{Ip, AddressThisNetwork}}},
        {"0.0.0.0", {{0, 0, 0, 0}, kMask24, kNoGateway}, {{Ip, AddressThisNetwork}}},
        {"loopback", {{127, 0, 0, 1}, {255, 0, 0, 0}, kNoGateway}, {{Ip, AddressLoopback}}},
        {"loopback, its network's own address", {{127, 0, 0, 0}, {255, 0, 0, 0}, kNoGateway}, {{Ip, AddressLoopback}}},
        {"multicast, lowest", {{224, 0, 0, 1}, kMask24, kNoGateway}, {{Ip, AddressMulticast}}},
        {"multicast, highest", {{239, 255, 255, 1}, kMask24, kNoGateway}, {{Ip, AddressMulticast}}},
        {"reserved", {{240, 0, 0, 1}, kMask24, kNoGateway}, {{Ip, AddressReserved}}},
        {"reserved, highest", {{255, 255, 255, 254}, kMask24, kNoGateway}, {{Ip, AddressReserved}}},
        {"broadcast of every network", {{255, 255, 255, 255}, kMask24, kNoGateway}, {{Ip, AddressAllBroadcast}}},
        {"network's own address", {{192, 168, 0, 0}, kMask24, {192, 168, 0, 1}}, {{Ip, AddressIsNetwork}}},
        {"network's broadcast address", {{192, 168, 0, 255}, kMask24, {192, 168, 0, 1}}, {{Ip, AddressIsBroadcast}}},
        {"/30's broadcast address",
         {{192, 168, 0, 3}, {255, 255, 255, 252}, {192, 168, 0, 1}},
         {{Ip, AddressIsBroadcast}}},
        {"gateway in another network", {{192, 168, 0, 10}, kMask24, {192, 168, 1, 1}}, {{Gw, GatewayOutsideNetwork}}},
        {"the issue's example", {{192, 168, 0, 10}, {255, 0, 255, 0}, {10, 0, 0, 1}}, {{Mask, NetmaskWithGap}}},
        {"gateway is the printer", {{192, 168, 0, 10}, kMask24, {192, 168, 0, 10}}, {{Gw, GatewayIsAddress}}},
        {"gateway is the network", {{192, 168, 0, 10}, kMask24, {192, 168, 0, 0}}, {{Gw, GatewayIsNetwork}}},
        {"gateway is the broadcast", {{192, 168, 0, 10}, kMask24, {192, 168, 0, 255}}, {{Gw, GatewayIsBroadcast}}},
        {"/31: gateway outside", {{192, 168, 0, 0}, {255, 255, 255, 254}, {192, 168, 0, 2}},
         {{Gw, GatewayOutsideNetwork}}},
        // A netmask that defines no network says nothing of the others'
        // place in it; the printer's own address as gateway is wrong still.
        {"gap and gateway far away", {{192, 168, 0, 10}, {255, 0, 255, 0}, {8, 8, 8, 8}}, {{Mask, NetmaskWithGap}}},
        {"zero netmask, gateway is the printer",
         {{192, 168, 0, 10}, {0, 0, 0, 0}, {192, 168, 0, 10}},
         {{Mask, NetmaskZero}, {Gw, GatewayIsAddress}}},
    });
}

TEST(AddressFindings, AllThreeFieldsAreNamedInFieldOrder)
{
    using enum AddressDoubt;
    const StaticAddress addresses{{127, 0, 0, 1}, {255, 0, 255, 0}, {127, 0, 0, 1}};
    const std::vector<AddressFinding> expected{{AddressField::IpAddress, AddressLoopback},
                                               {AddressField::Netmask, NetmaskWithGap},
                                               {AddressField::Gateway, GatewayIsAddress}};
    // Vector equality checks the order as well: address, netmask, gateway, whatever the kind of
    // doubt.
    EXPECT_EQ(FindAddressDoubts(addresses), expected);
}

TEST(AddressFindings, TheSentenceNamesTheFieldsAddressAndThePrintersNetwork)
{
    const StaticAddress addresses{{192, 168, 0, 10}, kMask24, {192, 168, 1, 1}};
    const FindingSentence sentence =
        SentenceOf({AddressField::Gateway, AddressDoubt::GatewayOutsideNetwork}, addresses);
    EXPECT_STREQ(sentence.text, "The gateway %1 is not in the printer's network %2; the printer could not reach it.");
    EXPECT_EQ(sentence.values, (std::vector<std::string>{"192.168.1.1", "192.168.0.0/24"}));

    const StaticAddress gap{{192, 168, 0, 10}, {255, 0, 255, 0}, {10, 0, 0, 1}};
    // The value is the doubtful field's own, here the netmask. at(0) throws on an empty list, so a
    // missing value fails the test instead of reading out of bounds.
    EXPECT_EQ(SentenceOf({AddressField::Netmask, AddressDoubt::NetmaskWithGap}, gap).values.at(0), "255.0.255.0");
    const StaticAddress broadcast{{10, 1, 255, 255}, {255, 255, 0, 0}, kNoGateway};
    EXPECT_EQ(SentenceOf({AddressField::IpAddress, AddressDoubt::AddressIsBroadcast}, broadcast).values,
              (std::vector<std::string>{"10.1.255.255", "10.1.0.0/16"}));
}

TEST(AddressFindings, AStaticAddressFramesOctetsAreReadInFieldOrder)
{
    const StaticAddress expected{{192, 168, 0, 10}, kMask24, {192, 168, 0, 1}};
    // Octets 0 to 3 are the address, 4 to 7 the netmask and 8 to 11 the gateway.
    EXPECT_EQ(StaticAddressIn(StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})), expected);
    // Content of another kind carries no addresses and gives nullopt rather than an address of
    // zeros.
    EXPECT_EQ(StaticAddressIn(DhcpContent()), std::nullopt);
    EXPECT_EQ(StaticAddressIn(DisplayContent()), std::nullopt);
}

} // namespace

} // namespace zel::test
