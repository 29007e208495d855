/*
 * Shows a warning and waits until it is closed, unless a hook is set: the hook then gets the text
 * and no box appears.
 */
#include "ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace zel {

void MessageBox::Show(const QString& text)
{
    if (CurrentHook()) {
        CurrentHook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Qt leaves its picture unnamed for screen readers.
    if (auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label"))
        icon->setAccessibleName(QCoreApplication::translate("MessageBox", "Warning"));
    box.exec();
}

void MessageBox::SetHook(Hook hook)
{
    CurrentHook() = std::move(hook);
}

// The static local is created on first use, so SetHook works even before main starts.
MessageBox::Hook& MessageBox::CurrentHook()
{
    static Hook hook;
    return hook;
}

} // namespace zel
