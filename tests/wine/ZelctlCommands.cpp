/*
 * Pairs the command words of each test case with the frame content and the text they must lead to.
 * Tests turn one entry into an argument list and into the result line to compare with.
 */
#include "tests/wine/ZelctlCommands.h"

namespace zel::test {

std::vector<Command> Commands()
{
    return {
        {{"display"}, DisplayContent(), "display: network information"},
        {{"dhcp"}, DhcpContent(), "network: DHCP"},
        {{"static", "10.0.0.10", "255.0.0.0", "10.0.0.1"},
         StaticAddressContent({10, 0, 0, 10, 255, 0, 0, 0, 10, 0, 0, 1}),
         "network: static 10.0.0.10 netmask 255.0.0.0 gateway 10.0.0.1"},
        {{"buzzer"}, OutputTypeContent(true), "output type: buzzer"},
        {{"sound"}, OutputTypeContent(false), "output type: sound"},
    };
}

std::vector<std::string> Send(const char* option, const std::string& name, const std::vector<std::string>& words)
{
    std::vector<std::string> args{option, name};
    args.insert(args.end(), words.begin(), words.end());
    return args;
}

// The byte count is taken from BuildFrame instead of a literal, so it follows the encoding of the
// content.
std::string SentLine(const Command& command, const std::string& destination)
{
    return "sent " + std::string(command.description) + " (" + std::to_string(BuildFrame(command.content).size()) +
           " bytes) to " + destination + "\n";
}

} // namespace zel::test
