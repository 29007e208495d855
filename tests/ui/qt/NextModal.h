// Acts on the next modal window of a given class (a dialog, a message box
// or a popup menu) from inside that window's own loop, once it is on
// screen, as a person would. Whatever such window is still open kModalGuardMs after
// it appeared is closed and the test fails, so that a fault cannot hang it.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zel::test {

class NextModal {
public:
    using Action = std::function<void(QWidget& modal)>;

    // className: the window's class or one of its bases, such as "QMenu".
    NextModal(const char* className, Action action);
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    // Whether the window appeared and the action ran.
    bool Seen() const { return seen; }

private:
    void Poll();
    void CloseLeftOver();
    static void Close(QWidget& window);

    const char* className;
    Action action;
    QTimer poll;
    QTimer guard;
    QPointer<QWidget> modal;
    bool seen = false;
};

} // namespace zel::test
