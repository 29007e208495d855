/*
 * Checks how a printer port's name becomes the path to open, which names are offered as ports, and
 * how text passes between UTF-8 and UTF-16. PathOfPort gives the path together with two flags,
 * serial and console, and the tables check them for ports and for other names. The WideText tests
 * belong here because a name is widened before Windows sees it.
 */
#include "output/win32/PortName.h"
#include "unicode/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace zel::test {
namespace {

TEST(PortName, ComAndLptPortsOpenThroughTheDeviceNamespace)
{
    // The colon is dropped and the letters become capitals, so "com3:" gives \\.\COM3. A name that
    // already has the prefix does not get a second one.
    const struct {
        const char* name;
        const wchar_t* path;
        bool serial;
    } cases[] = {
        {"COM1:", L"\\\\.\\COM1", true},
        {"COM1", L"\\\\.\\COM1", true},
        {"com3:", L"\\\\.\\COM3", true},
        // Only the device namespace opens COM10 and above.
        {"COM10:", L"\\\\.\\COM10", true},
        {"COM256", L"\\\\.\\COM256", true},
        {"\\\\.\\COM12", L"\\\\.\\COM12", true},
        {"LPT1:", L"\\\\.\\LPT1", false},
        {"lpt2", L"\\\\.\\LPT2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PortPath port = PathOfPort(c.name);
        EXPECT_EQ(port.path, c.path);
        EXPECT_EQ(port.serial, c.serial);
        EXPECT_FALSE(port.console);
    }
}

TEST(PortName, OtherNamesStayAsGiven)
{
    // The console flag is true for NUL too. It goes by the last part of the path, without
    // extension and blanks before it: "C:\temp\Con .log" counts as CON, while "C:\NUL\port" is
    // judged by "port".
    const struct {
        const char* name;
        bool console;
    } cases[] = {
        {"COM0", false}, {"COM", false},     {"COM1x", false},  {"COM:", false},          {"FILE:", false},
        {"NUL", true},   {"nul:", true},     {"CON", true},     {"CONOUT$", true},        {"C:\\port.bin", false},
        {"CONIN$", true}, {"\\\\.\\NUL", true}, {"nul.txt", true}, {"C:\\temp\\Con .log", true},
        {"CONSOLE", false}, {"C:\\NUL\\port", false}, {"AUX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PortPath port = PathOfPort(c.name);
        EXPECT_EQ(port.path, Widen(c.name));
        EXPECT_FALSE(port.serial);
        EXPECT_EQ(port.console, c.console);
    }
}

TEST(PortName, PortsThatNoDeviceStandsBehindAreNotListed)
{
    for (const char* name : {"COM1:", "LPT1:", "COM10:", "USB001", "\\\\.\\COM3"})
        EXPECT_TRUE(IsListedPort(name)) << name;
    for (const char* name : {"FILE:", "file:", "PORTPROMPT:", "nul:", "NUL", "CON"})
        EXPECT_FALSE(IsListedPort(name)) << name;
}

TEST(WideText, NamesOutsideAsciiSurviveTheRoundTrip)
{
    // The emoji lies above U+FFFF and takes two wchar_t units on Windows, so it tests surrogate
    // pairs.
    for (const char* text : {"Zel", "Zelé-Ω", "点字プリンタ", "😀 printer", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Narrow(Widen(text)), text);
    }
    EXPECT_EQ(Widen("Zelé"), L"Zel\u00e9");
}

TEST(WideText, InvalidTextComesBackEmpty)
{
    // The byte 0xFF occurs nowhere in UTF-8, and 0xD800 is half of a surrogate pair, which has no
    // UTF-8 form.
    EXPECT_EQ(Widen("\xff\xfe"), L"");
    EXPECT_EQ(Narrow(std::wstring(1, static_cast<wchar_t>(0xD800))), "");
}

// The system's strict conversion is the reference: a name must reach
// CreateFileW and OpenPrinterW as Windows itself would have converted it.
TEST(WideText, WidensAsTheSystemDoes)
{
    // After the valid texts come a stray continuation byte, an overlong form, an encoded
    // surrogate, a number above U+10FFFF and a character cut short. One bad byte empties the whole
    // text: "a\x80" does not give "a".
    for (const std::string_view text :
         {"", "COM1:", "Zel\xc3\xa9", "\xe7\x82\xb9\xe5\xad\x97", "\xf0\x9f\x98\x80", "a\x80", "\xc0\xaf",
          "\xed\xa0\x80", "\xf4\x90\x80\x80", "Zel\xe7\x82"}) {
        SCOPED_TRACE(std::string(text));
        const int size = static_cast<int>(text.size());
        // Gives 0 for invalid text and for an empty one, so in both cases the expected result
        // stays empty. The explicit size keeps a closing null out of the count.
        const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
        std::wstring system(static_cast<std::size_t>(length), L'\0');
        if (length > 0)
            MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, system.data(), length);
        EXPECT_EQ(Widen(text), system);
    }
}

} // namespace
} // namespace zel::test
