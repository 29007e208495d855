#include "ui/MessageBox.h"

#include <QApplication>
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
    box.exec();
}

void MessageBox::SetHook(Hook hook)
{
    CurrentHook() = std::move(hook);
}

MessageBox::Hook& MessageBox::CurrentHook()
{
    static Hook hook;
    return hook;
}

} // namespace zel
