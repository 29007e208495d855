/*
 * Runs a dialog modally while a queued callback drives it, and rejects it with a test failure if
 * it is still open after 10 seconds.
 */
#include "tests/ui/GuardedExec.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

int GuardedExec(QDialog& dialog, const std::function<void()>& interaction)
{
    // Queued before exec(), which blocks; its event loop then runs this.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        if (QTest::qWaitForWindowActive(&dialog))
            interaction();
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        timedOut = true;
        dialog.reject();
    });
    guard.start(10'000);
    const int result = dialog.exec();
    EXPECT_FALSE(timedOut) << dialog.metaObject()->className() << " was still open after 10 s";
    return result;
}
