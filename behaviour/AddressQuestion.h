// What "Set" asks before it sends a static address that may not work: each
// finding of the address rules (protocol/AddressFindings.h) in plain words
// with its field, then "Send anyway?".
#pragma once

#include "behaviour/Decision.h"

#include "protocol/AddressFindings.h"

#include <optional>

namespace zel {

// The question for addresses, the first field it names to correct on No;
// nothing when they can work.
std::optional<Question> AskAboutAddresses(const StaticAddress& addresses);

} // namespace zel
