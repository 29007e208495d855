// F1 in a window: its keys in one box, which a screen reader reads whole.
#pragma once

class QString;
class QWidget;

namespace zel {

void OfferKeyList(QWidget& window, const QString& keys);

} // namespace zel
