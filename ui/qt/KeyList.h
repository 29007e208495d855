// F1 in a window: its keys in one box, which a screen reader reads whole.
#pragma once

#include "behaviour/Message.h"

class QWidget;

namespace zel {

void OfferKeyList(QWidget& window, const Message& keys);

} // namespace zel
