// zelctl, the command-line companion of the window: the same frames and the
// same writer, for scripts and machines without a display.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace zel {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // not sent, not listed, or not a valid frame
inline constexpr int kExitUsage = 2;   // wrong words, or a static address that may not work without --force
inline constexpr int kExitWaiting = 3; // the print server holds the job; the printer has not got it yet

// Runs zelctl with the words after the program name; in serves decode.
int RunZelctl(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace zel
