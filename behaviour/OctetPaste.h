// What a paste into an octet field does. A pasted text is never cut to fit:
// a whole dotted address fills its row's four fields, as the Windows IP
// address control does; other text goes in whole where the field has room
// for it, and anything else is refused with the range message.
#pragma once

#include "behaviour/Decision.h"

#include "protocol/NetworkSettings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// A field's text and its selection (start, length); a caret alone is a
// selection of length 0.
struct FieldEdit {
    std::u16string_view text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
};

struct PasteOutcome {
    enum class Kind {
        Insert,  // insertText replaces the selection
        FillRow, // the row's four fields, from firstFieldOfRow on, get rowTexts
        Refuse,  // the field keeps its text; refusal is carried out
    };
    Kind kind = Kind::Refuse;
    std::u16string insertText;
    int firstFieldOfRow = 0;
    std::array<std::u16string, kOctetsPerAddress> rowTexts;
    Decision refusal;
};

// What follows when text that does not fit the octet field id is given to
// it any way (a paste, an accessibility interface, a program): the range
// message, then the focus on that field, which keeps its text.
Decision OctetTextRefusal(int id);

// The paste of pasted into the octet field id. A whole address may have
// white space around it (a copied line's end); other text is taken as it is.
PasteOutcome DecideOctetPaste(int id, const FieldEdit& edit, std::u16string_view pasted);

} // namespace zel
