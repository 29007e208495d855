#include "tools/zelctl/Zelctl.h"
#include "tools/zelctl/win32/HandleBuffer.h"

#include "output/win32/SystemLibraries.h"
#include "unicode/WideText.h"

#include <iostream>
#include <string>
#include <vector>
#include <windows.h>

using zel::HandleBuffer;
using zel::Narrow;
using zel::RunZelctl;

// The arguments as UTF-16, so that a printer's name outside the code page
// arrives whole; zelctl itself speaks UTF-8, which HandleBuffer gives a
// console as UTF-16.
int wmain(int argc, wchar_t** argv)
{
    zel::LoadLibrariesFromSystem32Only();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Narrow(argv[i]));
    HandleBuffer outBuffer(STD_OUTPUT_HANDLE);
    HandleBuffer errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    // As std::cerr: a message after what was said before it.
    err.tie(&out);
    return RunZelctl(args, std::cin, out, err);
}
