/*
 * Read starts a detached thread that runs the source, stores its list in the shared state and
 * posts the message, on which the window calls Take. The one lock guards all that both threads
 * touch; the remaining members belong to the window's thread.
 */
#include "ui/win32/ListReading.h"

#include <mutex>
#include <thread>

namespace zel::win32 {

// What the window and its reading thread share; the thread may outlive the
// window.
struct ListReading::Shared {
    std::mutex lock;
    HWND window;
    UINT message;
    bool running = false;
    bool again = false;
    std::optional<DestinationList> read;
};

ListReading::ListReading(HWND window, UINT message, Source source)
    : shared(std::make_shared<Shared>()), source(std::move(source))
{
    shared->window = window;
    shared->message = message;
}

ListReading::~ListReading()
{
    // Under the lock, so that the thread cannot be between its check of the window and its post.
    const std::lock_guard held(shared->lock);
    shared->window = nullptr;
}

void ListReading::Read()
{
    {
        const std::lock_guard held(shared->lock);
        if (shared->running) {
            shared->again = true;
            return;
        }
        shared->running = true;
    }
    asked = GetTickCount64();
    // Copies the shared pointer and the source instead of this, which may be gone before the
    // thread ends.
    std::thread([shared = shared, source = source] {
        for (;;) {
            // Runs before the lock is taken, or a slow source would block Read and Take.
            DestinationList list = source();
            const std::lock_guard held(shared->lock);
            shared->read = std::move(list);
            if (shared->window != nullptr)
                PostMessageW(shared->window, shared->message, 0, 0);
            if (!shared->again) {
                shared->running = false;
                return;
            }
            shared->again = false;
        }
    }).detach();
}

std::optional<DestinationList> ListReading::Take()
{
    const std::lock_guard held(shared->lock);
    std::optional<DestinationList> read = std::move(shared->read);
    // A moved-from optional still holds a value; without the reset the next Take would hand out an
    // empty shell.
    shared->read.reset();
    done = done || read.has_value();
    if (read)
        took = std::chrono::milliseconds(GetTickCount64() - asked);
    return read;
}

} // namespace zel::win32
