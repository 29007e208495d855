/*
 * Hands RunZelctl the arguments, without the program's name, and the standard streams.
 */
#include "tools/zelctl/Zelctl.h"

#include <iostream>
#include <string>
#include <vector>

using zel::RunZelctl;

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunZelctl(args, std::cin, std::cout, std::cerr);
}
