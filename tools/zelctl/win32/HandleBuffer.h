// zelctl's standard output and error on Windows. A console gets whole
// lines of UTF-16 through WriteConsoleW: the C runtime hands it one byte at
// a time, and a console decodes each byte on its own, whatever its code
// page, so that "Büro" came out as "BÃ¼ro". A pipe or a file gets the UTF-8
// bytes as they are, for the program that reads them.
#pragma once

#include <streambuf>
#include <string>
#include <windows.h>

namespace zel {

class HandleBuffer : public std::streambuf {
public:
    // which: STD_OUTPUT_HANDLE or STD_ERROR_HANDLE.
    explicit HandleBuffer(DWORD which);
    ~HandleBuffer() override;
    HandleBuffer(const HandleBuffer&) = delete;
    HandleBuffer& operator=(const HandleBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Writes what is pending; a UTF-8 sequence not yet complete stays
    // pending unless whole is set. False when the handle took not all.
    bool WritePending(bool whole);
    bool WriteToConsole(std::size_t length);
    bool WriteToFile(std::size_t length);

    HANDLE handle;
    bool console;
    std::string pending;
};

} // namespace zel
