// The system's own words for a Win32 error, for SendFailure::platformText.
#pragma once

#include <string>

namespace zel {

// "error N: the system's sentence", or "error N" where it has none.
std::string SystemMessage(unsigned long error);

} // namespace zel
