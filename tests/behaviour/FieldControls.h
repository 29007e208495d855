// The controls of the windows as the behaviour reads them: texts,
// selections and check states by control id, set by a test row.
#pragma once

#include "behaviour/ControlState.h"

#include "res/ResourceIds.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace zel::test {

class FieldControls : public ControlState {
public:
    std::u16string Text(int id) const override
    {
        const auto found = texts.find(id);
        return found == texts.end() ? std::u16string() : found->second;
    }
    bool Checked(int id) const override { return checked.contains(id); }
    bool HasSelection(int id) const override { return selected.contains(id); }

    // The twelve octet fields, IDC_IP_1 first.
    FieldControls& Octets(const std::array<const char16_t*, 12>& octets)
    {
        for (std::size_t i = 0; i < octets.size(); ++i)
            texts[IDC_IP_1 + static_cast<int>(i)] = octets[i];
        return *this;
    }

    std::map<int, std::u16string> texts;
    std::set<int> checked;
    std::set<int> selected;
};

// 192.168.0.10, 255.255.255.0, 192.168.0.1.
inline const std::array<const char16_t*, 12> kValidOctets{u"192", u"168", u"0",   u"10", u"255", u"255",
                                                          u"255", u"0",   u"192", u"168", u"0",  u"1"};

} // namespace zel::test
