/*
 * Runs zelctl on the words after the program name, with standard input read through
 * DescriptorInput instead of std::cin.
 */
#include "tools/zelctl/posix/DescriptorInput.h"
#include "tools/zelctl/Zelctl.h"

#include <iostream>
#include <unistd.h>
#include <string>
#include <vector>

using zel::DescriptorInput;
using zel::RunZelctl;

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    DescriptorInput standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    return RunZelctl(args, in, std::cout, std::cerr);
}
