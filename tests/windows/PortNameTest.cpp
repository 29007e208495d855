/*
 * Pins down, by tables of names, how PathOfPort turns a port name into a path with serial and
 * console flags, and which names IsListedPort accepts. The expected paths of unchanged names are
 * built with Widen, so those cases rest on the conversion that the WideText tests check on its
 * own.
 */
#include "output/win32/PortName.h"
#include "output/win32/WideText.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(PortName, ComAndLptPortsOpenThroughTheDeviceNamespace)
{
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
    // A console name counts only as the last path component, up to a dot, space or colon: nul.txt
    // and C:\temp\Con .log are flagged, CONSOLE and C:\NUL\port are not.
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
    for (const char* text : {"Zel", "Zelé-Ω", "点字プリンタ", "😀 printer", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Narrow(Widen(text)), text);
    }
    // A fixed value as well: two conversions wrong in opposite ways would still pass the round
    // trip.
    EXPECT_EQ(Widen("Zelé"), L"Zel\u00e9");
}

TEST(WideText, InvalidTextComesBackEmpty)
{
    EXPECT_EQ(Widen("\xff\xfe"), L"");
    // 0xD800 is half of a surrogate pair and has no UTF-8 form alone.
    EXPECT_EQ(Narrow(std::wstring(1, static_cast<wchar_t>(0xD800))), "");
}

} // namespace
} // namespace zel::test
