/*
 * Polls with a repeating timer until the top popup or modal widget is visible and of the wanted
 * class, then stops polling and runs the action, so that it runs at most once. A single-shot guard
 * timer starts at that moment and closes the window if it is still open later. Both timers depend
 * on a running event loop, so the object is created before the call that opens the window and kept
 * until that call returns.
 */
#include "tests/ui/qt/NextModal.h"

#include "tests/ui/qt/WindowWaits.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

constexpr int kPollMs = 5;

QWidget* TopModal()
{
    // A popup menu opened from a dialog lies above it, so it is asked for first.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

} // namespace

NextModal::NextModal(const char* className, Action action)
    : className(className)
    , action(std::move(action))
{
    QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
    QObject::connect(&guard, &QTimer::timeout, [this] { CloseLeftOver(); });
    guard.setSingleShot(true);
    poll.start(kPollMs);
}

void NextModal::Poll()
{
    QWidget* top = TopModal();
    if (top == nullptr || !top->isVisible() || !top->inherits(className))
        return;
    // Stopped before anything else, since activating the window or running the action may process
    // events, and another tick would start the action again.
    poll.stop();
    seen = true;
    modal = top;
    guard.start(kModalGuardMs);
    // Popups take the keys without being the active window.
    if (top->windowType() != Qt::Popup) {
        const testing::AssertionResult active = Activated(*top);
        if (!active) {
            ADD_FAILURE() << active.message();
            Close(*top);
            return;
        }
    }
    action(*top);
}

void NextModal::CloseLeftOver()
{
    // The QPointer turns null when the window is destroyed, so a window already gone needs no
    // closing.
    if (modal.isNull() || !modal->isVisible())
        return;
    ADD_FAILURE() << className << " was still open " << kModalGuardMs << " ms after it appeared";
    Close(*modal);
}

void NextModal::Close(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

} // namespace zel::test
