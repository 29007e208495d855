// A line under the pages that tells what just happened, such as the page
// that Ctrl+Tab selected: shown, with nothing to dismiss, and spoken by a
// screen reader as a notification each time it says something. A long
// line ends in an ellipsis and is spoken whole.
#pragma once

#include "ui/qt/ElidingLabel.h"

namespace zel {

class StatusNote : public ElidingLabel {
    Q_OBJECT

public:
    explicit StatusNote(QWidget* parent);

    // Shows text, and has a screen reader say it, the same text again too;
    // an empty text hides the line.
    void Say(const QString& text);
};

} // namespace zel
