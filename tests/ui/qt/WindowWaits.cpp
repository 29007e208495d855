#include "tests/ui/qt/WindowWaits.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <QWidget>

namespace zel::test {

namespace {

bool FocusInside(const QWidget& window)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &window || window.isAncestorOf(focus));
}

} // namespace

testing::AssertionResult Activated(QWidget& window)
{
    window.activateWindow();
    // The offscreen platform keeps a hidden window as its focus window and
    // ignores its activation when it is shown again, so Qt Widgets never
    // learns that it is active; a window manager would activate it.
    if (QGuiApplication::focusWindow() == window.windowHandle() && !window.isActiveWindow())
        QApplication::setActiveWindow(&window);
    const char* name = window.metaObject()->className();
    if (!QTest::qWaitFor([&] { return window.isActiveWindow(); }, kWindowWaitMs))
        return testing::AssertionFailure() << name << " did not become the active window within " << kWindowWaitMs
                                           << " ms";
    if (!QTest::qWaitFor([&] { return FocusInside(window); }, kWindowWaitMs))
        return testing::AssertionFailure() << name << " is active, but no widget in it took the keyboard focus within "
                                           << kWindowWaitMs << " ms";
    return testing::AssertionSuccess();
}

} // namespace zel::test
