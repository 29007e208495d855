// What the IP page says about a field that holds no octet, whatever is
// wrong with it.
#pragma once

#include <QtGlobal>

namespace zel {

inline constexpr char kOctetRangeMessage[] = QT_TRANSLATE_NOOP("CTabIpSetting", "Please input range(0-255)");

} // namespace zel
