/*
 * Sorts a port's name into a numbered serial or parallel device, a device that is no port, or any
 * other path. PathOfPort compares on an upper-case copy and strips the device prefix and one
 * trailing colon before it looks; IsListedPort rests on its console flag, so both judge such names
 * alike.
 */
#include "output/win32/PortName.h"

#include "unicode/WideText.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zel {

namespace {

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// "COM3", "LPT1": a device prefix and a number from 1 on.
bool IsNumberedDevice(std::string_view name, std::string_view prefix)
{
    // The first digit may not be 0, so COM0 and COM01 fail, as does a bare COM.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0')
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// NUL, CON and the console's halves are devices in every folder and under
// any extension (C:\temp\nul.txt is NUL too), but no port.
bool IsNonPortDevice(std::string_view device)
{
    if (const std::size_t slash = device.find_last_of("\\/"); slash != std::string_view::npos)
        device.remove_prefix(slash + 1);
    device = device.substr(0, device.find('.'));
    // NUL .TXT leaves NUL with a space behind it here.
    while (device.ends_with(' '))
        device.remove_suffix(1);
    return device == "NUL" || device == "CON" || device == "CONIN$" || device == "CONOUT$";
}

} // namespace

PortPath PathOfPort(const std::string& name)
{
    // For example, com10: becomes COM10, then \\.\COM10 with serial true.
    std::string device = Upper(name);
    if (device.starts_with("\\\\.\\"))
        device.erase(0, 4);
    if (device.ends_with(':'))
        device.pop_back();
    const bool serial = IsNumberedDevice(device, "COM");
    if (serial || IsNumberedDevice(device, "LPT"))
        return {L"\\\\.\\" + Widen(device), serial, false};
    // Built from name, not device: the path keeps its own case, prefix and colon.
    return {Widen(name), false, IsNonPortDevice(device)};
}

bool IsListedPort(const std::string& name)
{
    const std::string upper = Upper(name);
    return upper != "FILE:" && upper != "PORTPROMPT:" && !PathOfPort(name).console;
}

} // namespace zel
