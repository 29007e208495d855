// The commands of zelctl.exe that the Wine tests send, with the frames and
// descriptions they must give.
#pragma once

#include "protocol/CommandFrames.h"

#include <string>
#include <vector>

namespace zel::test {

inline constexpr char kZelctl[] = "bin/zelctl.exe";

struct Command {
    std::vector<std::string> words;
    FrameContent content;
    const char* description;
};

// The four frames, the static one with a 0x0A that a terminal's output
// processing would turn into 0D 0A.
std::vector<Command> Commands();

// option NAME, then the command's words.
std::vector<std::string> Send(const char* option, const std::string& name, const std::vector<std::string>& words);

// zelctl's line for a frame sent to destination.
std::string SentLine(const Command& command, const std::string& destination);

} // namespace zel::test
