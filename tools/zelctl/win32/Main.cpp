#include "unicode/WideText.h"
#include "tools/zelctl/Zelctl.h"

#include <iostream>
#include <string>
#include <vector>
#include <windows.h>

using zel::Narrow;
using zel::RunZelctl;

// The arguments as UTF-16, so that a printer's name outside the code page
// arrives whole; zelctl itself speaks UTF-8, and so does the console.
int wmain(int argc, wchar_t** argv)
{
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Narrow(argv[i]));
    return RunZelctl(args, std::cin, std::cout, std::cerr);
}
