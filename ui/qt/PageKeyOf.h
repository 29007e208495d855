// Qt's key press as the keys the pages have rules for.
#pragma once

#include "behaviour/PageKey.h"

class QKeyEvent;

namespace zel {

PageKey PageKeyOf(const QKeyEvent& event);

} // namespace zel
