/*
 * Sends key events to a window's native handle, from where Qt passes them to the focused widget.
 * The handle is null until the window has been created, so show the window first.
 */
#include "tests/ui/qt/KeyInput.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace zel::test {

void PressOn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void PressWithTextOn(QWidget& window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
}

void TypeOn(QWidget& window, const std::string& text)
{
    for (const char c : text)
        QTest::keyClick(window.windowHandle(), c);
}

// Presses Tab at most 6 times, and not at all when target already has the focus.
bool TabTo(QWidget& window, const QWidget* target)
{
    // More presses than any of our windows has tab stops.
    for (int i = 0; i < 6 && QApplication::focusWidget() != target; ++i)
        PressOn(window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

bool ChooseWithKeys(QWidget& window, QComboBox& list, int index)
{
    if (!TabTo(window, &list))
        return false;
    // Home makes the first item the start, so index 2 takes two Downs whatever was selected
    // before.
    PressOn(window, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        PressOn(window, Qt::Key_Down);
    return list.currentIndex() == index;
}

} // namespace zel::test
