// Turns the "Use DHCP" choice and the twelve octet texts of the IP page
// into the network frame, or names the first field that holds no octet.
// The octet rule lives here alone: the window, its keys and pastes, and
// zelctl all read octets through these functions.
#pragma once

#include "protocol/CommandFrames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Marks a text for Qt's translation tools; a no-op outside Qt, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zel {

inline constexpr std::size_t kOctetsPerAddress = 4;
inline constexpr std::size_t kAddressCount = 3; // IP address, netmask, gateway
inline constexpr std::size_t kOctetFieldCount = kOctetsPerAddress * kAddressCount;
// The most characters an octet text has; a field takes no more.
inline constexpr std::size_t kMostOctetDigits = 3;

// Said of a text that is no octet, whatever is wrong with it. The window
// translates it in the context of the IP page.
inline constexpr char kOctetRangeMessageContext[] = "CTabIpSetting";
inline constexpr char kOctetRangeMessage[] = QT_TRANSLATE_NOOP("CTabIpSetting", "Please input range(0-255)");

using OctetTexts = std::array<std::u16string_view, kOctetFieldCount>;
using AddressTexts = std::array<std::u16string_view, kOctetsPerAddress>;

struct NetworkSettingsResult {
    FrameContent content;   // meaningless when a field is bad
    int badFieldIndex = -1; // position 0..11 of the first bad text, or -1

    bool ok() const { return badFieldIndex < 0; }
};

struct NetworkFrameResult {
    CommandFrame frame;     // empty when a field is bad
    int badFieldIndex = -1; // position 0..11 of the first bad text, or -1

    bool ok() const { return badFieldIndex < 0; }
};

// The only characters an octet is written with: ASCII 0 to 9. Digits of
// other scripts would read as another number than the one shown.
constexpr bool IsOctetDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// What keeps a text from being an octet, checked in this order.
enum class OctetFault {
    None,
    Empty,
    NotDigits,  // a character other than ASCII 0 to 9
    TooLong,    // more than kMostOctetDigits digits
    AboveRange, // more than 255
};

// Why text is no octet; None when it is one.
OctetFault FindOctetFault(std::u16string_view text);

// The octet of a text of 1 to 3 ASCII digits ("007" is 7) with a value of
// 0 to 255; nothing for any other text, so that no address is sent but
// the one the text shows.
std::optional<std::uint8_t> OctetValue(std::u16string_view text);

// The four octet texts of a dotted address ("192.168.0.10"), each as it
// stands between the dots; nothing unless there are exactly four. Whether
// each is an octet is OctetValue's to say.
std::optional<AddressTexts> SplitAddress(std::u16string_view address);

// With useDhcp the texts are not looked at. Otherwise every text must be
// an octet by OctetValue; the first that is not is reported.
NetworkSettingsResult ReadNetworkSettings(bool useDhcp, const OctetTexts& texts);

} // namespace zel

// The frame of ReadNetworkSettings, by the same rules.
zel::NetworkFrameResult MakeNetworkFrame(bool useDhcp, const zel::OctetTexts& texts);
