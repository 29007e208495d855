// The printer's four frames, described once: the builders, the decoder and
// the describer all read this table.
//
// A frame is 0x01, a count byte, 0x00, then one or two commands; a command
// is ESC ESC, its letter and its argument bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zel {

enum class FrameKind { Display, Dhcp, StaticAddress, OutputType };

// One command: the letter that selects it, how many argument bytes follow
// the letter, and what it does.
struct CommandLayout {
    char letter;
    std::size_t argumentCount;
    const char* name;
};

// What every argument byte of a command allows in a frame. A rule of one
// value is fixed by the frame; a wider rule is the sender's to choose.
struct ArgumentRule {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    const char* label = ""; // how the decoder names what it expected

    constexpr bool Fixed() const { return low == high; }
};

// A command as one frame uses it.
struct FrameCommand {
    const CommandLayout* command;
    ArgumentRule arguments;
};

struct FrameLayout {
    FrameKind kind;
    // A constant of the frame, never computed from the payload: the
    // static-address frame carries 0x11 although 19 payload bytes follow.
    std::uint8_t count;
    std::span<const FrameCommand> commands;
    // What the printer does, given the argument bytes the sender chose.
    std::string (*describe)(std::span<const std::uint8_t> chosen);
};

inline constexpr std::uint8_t kStartOfFrame = 0x01;
inline constexpr std::uint8_t kCountHighByte = 0x00;
inline constexpr std::uint8_t kEscape = 0x1B;

// All four frames.
std::span<const FrameLayout> FrameLayouts();

// The layout of one kind of frame.
const FrameLayout& LayoutOf(FrameKind kind);

// How many of its argument bytes the sender chooses.
std::size_t ChosenArgumentCount(const FrameLayout& layout);

} // namespace zel
