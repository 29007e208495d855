/*
 * Drives a modal dialog from inside its own event loop: a zero timer set before exec fires once
 * that loop runs and starts the interaction, while a second timer rejects a dialog left open.
 */
#include "tests/ui/qt/GuardedExec.h"

#include "tests/ui/qt/WindowWaits.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace zel::test {

int GuardedExec(QDialog& dialog, const std::function<void()>& interaction)
{
    QTimer::singleShot(0, &dialog, [&] {
        const testing::AssertionResult active = Activated(dialog);
        if (active)
            interaction();
        else
            ADD_FAILURE() << active.message();
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The flag tells this rejection from one that the interaction itself brought about.
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        timedOut = true;
        dialog.reject();
    });
    guard.start(kModalGuardMs);
    const int result = dialog.exec();
    EXPECT_FALSE(timedOut) << dialog.metaObject()->className() << " was still open after " << kModalGuardMs << " ms";
    return result;
}

} // namespace zel::test
