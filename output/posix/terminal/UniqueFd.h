// Owns one file descriptor and closes it once.
#pragma once

namespace zel {

class UniqueFd {
public:
    UniqueFd() = default;
    // Takes fd over; a negative fd owns nothing.
    explicit UniqueFd(int fd);
    UniqueFd(UniqueFd&& other) noexcept;
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    // The descriptor, or -1 when none is owned.
    int Get() const;

    // Closes the descriptor now; afterwards none is owned.
    void Close();

private:
    int fd_ = -1;
};

} // namespace zel
