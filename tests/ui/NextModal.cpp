/*
 * Waits by polling for a modal or popup of a given class, then runs the action on it once. A
 * second timer closes the widget and fails the test if it stays open too long.
 */
#include "tests/ui/NextModal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kPollMs = 5;
constexpr int kGuardMs = 10'000;

QWidget* TopModal()
{
    // A popup, such as an open drop-down list, lies above the modal dialog, so it is looked at
    // first.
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
    // Stopped before anything that runs the event loop, or Poll() could be entered again and
    // repeat the action.
    poll.stop();
    seen = true;
    modal = top;
    guard.start(kGuardMs);
    // Popups take the keys without being the active window.
    if (top->windowType() != Qt::Popup) {
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top))
            ADD_FAILURE() << className << " never became the active window";
    }
    action(*top);
}

void NextModal::CloseLeftOver()
{
    // The pointer turns null when the widget is deleted, so a closed box is not touched.
    if (modal.isNull() || !modal->isVisible())
        return;
    ADD_FAILURE() << className << " was still open 10 s after it appeared";
    if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
        dialog->reject();
    else
        modal->close();
}
