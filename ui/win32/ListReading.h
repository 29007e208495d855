// One list of the machine's (its ports, its printers) read on a thread of
// its own, as often as asked: a print server that is slow or silent keeps
// the window answering. The window is told with a posted message and takes
// the list on its own thread; a reading asked for while one runs follows
// it, once.
#pragma once

#include "output/DestinationLists.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zel::win32 {

class ListReading {
public:
    using Source = std::function<DestinationList()>;

    // message is posted to window each time a list has been read.
    ListReading(HWND window, UINT message, Source source);
    // A reading still running ends on its own and posts nothing.
    ~ListReading();
    ListReading(const ListReading&) = delete;
    ListReading& operator=(const ListReading&) = delete;

    void Read();

    // The list read last, once, on message; nothing when it was taken.
    std::optional<DestinationList> Take();

    // Whether a list has been taken at least once.
    bool Done() const { return done; }

    // How long the last reading took, from asking to taking its list.
    std::chrono::milliseconds LastTook() const { return took; }

private:
    struct Shared;

    std::shared_ptr<Shared> shared;
    Source source;
    bool done = false;
    ULONGLONG asked = 0;
    std::chrono::milliseconds took{0};
};

} // namespace zel::win32
