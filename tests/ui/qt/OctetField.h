// The IP page's octet field by its id, as a test case names it.
#pragma once

#include "ui/qt/CTabIpSetting.h"

#include "res/ResourceIds.h"

namespace zel::test {

// The field with id, IDC_IP_1 to IDC_GW_4; throws std::out_of_range for
// any other id, which the test then reports.
inline DigitLineEdit* OctetField(const CTabIpSetting& page, int id)
{
    return page.controls.octets.at(static_cast<std::size_t>(id - IDC_IP_1));
}

} // namespace zel::test
