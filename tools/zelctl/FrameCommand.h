// The COMMAND words of zelctl turned into a frame, by the same rules as the
// window: display | dhcp | static IP NETMASK GATEWAY | buzzer | sound.
#pragma once

#include "protocol/CommandFrames.h"

#include <span>
#include <string>

namespace zel {

struct FrameRequest {
    FrameContent content; // what the words ask for, when error is empty
    std::string error;    // what is wrong with the words
};

FrameRequest ParseFrameCommand(std::span<const std::string> words);

} // namespace zel
