/*
 * Binds F1 to a message box; the handler keeps its own copy of the message, beyond the caller's.
 */
#include "ui/qt/KeyList.h"

#include "ui/qt/MessageBox.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace zel {

void OfferKeyList(QWidget& window, const Message& keys)
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(help, &QShortcut::activated, &window, [keys] { MessageBox::Show(keys); });
}

} // namespace zel
