// Opens the real Port settings dialog with this machine's lists (the print
// server CUPS_SERVER names) and prints, in ms: the time from its
// construction to its first exposure, until both lists are shown, and the
// longest stretch in which the user-interface thread answered nothing,
// from the construction until a queue poll after the lists came. Usage:
// port-settings-open; bench/run.sh runs it.
#include "ui/qt/CPortSettingDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    qint64 opened = -1;
    qint64 listed = -1;
    // A tick as often as the loop can: a gap between two is a stall.
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });

    clock.start();
    CPortSettingDlg dialog;
    dialog.show();
    ticks.start();
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (opened < 0 && dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed())
            opened = now;
        if (listed < 0 && dialog.ListsRead())
            listed = now;
        if (opened >= 0 && listed >= 0 && now > listed + std::chrono::nanoseconds(zel::PortSettingsBehaviour::kQueuePollShortest).count() + 500'000'000LL)
            app.quit();
    });
    watch.start();
    app.exec();
    std::printf("%.1f %.1f %.1f\n", double(opened) / 1e6, double(listed) / 1e6, double(longestStall) / 1e6);
    return 0;
}
