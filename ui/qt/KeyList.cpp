#include "ui/qt/KeyList.h"

#include "ui/qt/MessageBox.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace zel {

void OfferKeyList(QWidget& window, const QString& keys)
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(help, &QShortcut::activated, &window,
                     [keys] { MessageBox::Show({MessageBox::Kind::Information, keys, {}}); });
}

} // namespace zel
