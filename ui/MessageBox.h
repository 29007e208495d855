// Every message to the user: a modal box with the exclamation icon, one OK
// button and the application's name as its title.
#pragma once

#include <QString>

#include <functional>

namespace zel {

class MessageBox {
public:
    // Returns when the user has closed the box.
    static void Show(const QString& text);

    // Tests see the texts instead of a box that would wait for a click;
    // an empty hook shows real boxes again.
    using Hook = std::function<void(const QString& text)>;
    static void SetHook(Hook hook);

private:
    static Hook& CurrentHook();
};

} // namespace zel
