// Who may use a port the user was denied.
#pragma once

#include <string>

namespace zel {

// The group that may read and write the file at path, when it is one that
// a user can be added to (not root's); empty otherwise, and then only an
// administrator can grant access.
std::string JoinableAccessGroup(const std::string& path);

} // namespace zel
