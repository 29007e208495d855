#include "behaviour/OctetPaste.h"

#include "res/ResourceIds.h"

#include <algorithm>

namespace zel {

namespace {

// Around a copied address: the end of its line, the blanks of a table.
bool IsSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The four octets of a whole dotted address; nothing for any other text.
std::optional<AddressTexts> WholeAddress(std::u16string_view text)
{
    const std::optional<AddressTexts> parts = SplitAddress(text);
    if (!parts || !std::all_of(parts->begin(), parts->end(), [](auto part) { return OctetValue(part).has_value(); }))
        return std::nullopt;
    return parts;
}

std::size_t LengthAfterPaste(const FieldEdit& edit, std::size_t pastedLength)
{
    const std::size_t start = std::min(edit.selectionStart, edit.text.size());
    const std::size_t selected = std::min(edit.selectionLength, edit.text.size() - start);
    return edit.text.size() - selected + pastedLength;
}

int FirstFieldOfRow(int id)
{
    const int position = id - IDC_IP_1;
    return IDC_IP_1 + position - position % static_cast<int>(kOctetsPerAddress);
}

} // namespace

Decision OctetTextRefusal(int id)
{
    return {{Message{Text{kOctetRangeMessageContext, kOctetRangeMessage}}}, id, std::nullopt, std::nullopt};
}

PasteOutcome DecideOctetPaste(int id, const FieldEdit& edit, std::u16string_view pasted)
{
    PasteOutcome outcome;
    if (const std::optional<AddressTexts> address = WholeAddress(Trimmed(pasted))) {
        outcome.kind = PasteOutcome::Kind::FillRow;
        outcome.firstFieldOfRow = FirstFieldOfRow(id);
        std::copy(address->begin(), address->end(), outcome.rowTexts.begin());
    } else if (LengthAfterPaste(edit, pasted.size()) <= kMostOctetDigits) {
        // Not filtered: what fits goes in as it is, and "Set" judges it.
        outcome.kind = PasteOutcome::Kind::Insert;
        outcome.insertText = pasted;
    } else {
        outcome.refusal = OctetTextRefusal(id);
    }
    return outcome;
}

} // namespace zel
