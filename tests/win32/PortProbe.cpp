// port-probe.exe [TEXT]: names every COM and LPT port that opens, one a
// line, and writes TEXT to COM1 or LPT1 when it opens, the ports a pty
// stands in for. Run by safe-wine.sh, it shows
// which ports a Windows program can reach there.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

bool Opens(const std::wstring& port, const char* text)
{
    const std::wstring path = L"\\\\.\\" + port;
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (text != nullptr && (port == L"COM1" || port == L"LPT1")) {
        DWORD written = 0;
        WriteFile(handle, text, static_cast<DWORD>(std::string(text).size()), &written, nullptr);
    }
    CloseHandle(handle);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* text = argc > 1 ? argv[1] : nullptr;
    for (const wchar_t* kind : {L"COM", L"LPT"}) {
        for (int number = 1; number <= 256; ++number) {
            const std::wstring port = kind + std::to_wstring(number);
            if (Opens(port, text))
                std::printf("%ls\n", port.c_str());
        }
    }
    return 0;
}
