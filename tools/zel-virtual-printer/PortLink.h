// A symbolic link that gives the virtual printer's port a fixed name, for
// as long as the printer runs.
#pragma once

#include <optional>
#include <string>

namespace zel {

class PortLink {
public:
    // Makes path a symbolic link to target, replacing only a link to a
    // pseudo-terminal that no longer exists; nothing, with error set, when
    // path is taken or the link cannot be made.
    static std::optional<PortLink> Create(const std::string& path, const std::string& target,
                                          std::string& error);

    PortLink(PortLink&& other) noexcept;
    PortLink& operator=(PortLink&&) = delete;
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

    // Removes the link, unless someone has made path something else since.
    ~PortLink();

private:
    PortLink(std::string path, std::string target);

    std::string path_;
    std::string target_;
};

} // namespace zel
