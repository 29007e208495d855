#include "ui/qt/PageKeyOf.h"

#include <QKeyEvent>

namespace zel {

PageKey PageKeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab as the window system reports it
        return PageKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PageKey::Enter;
    case Qt::Key_Period: // the main keyboard's, and the keypad's with NumLock on
        return PageKey::FullStop;
    case Qt::Key_Escape:
        return PageKey::Escape;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return PageKey::Arrow;
    default:
        return PageKey::Other;
    }
}

} // namespace zel
