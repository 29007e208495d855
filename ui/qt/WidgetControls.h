// The controls of one or more windows (a main window and its pages) as the
// behaviour reads them and as its decisions name them: by control id.
#pragma once

#include "behaviour/ControlState.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

namespace zel {

class WidgetControls : public ControlState {
public:
    WidgetControls(std::initializer_list<const QWidget*> windows);

    std::u16string Text(int id) const override;
    bool Checked(int id) const override;
    bool HasSelection(int id) const override;

    // The control with id in any of the windows; null when none has it.
    QWidget* Control(int id) const;

private:
    std::vector<const QWidget*> windows;
};

} // namespace zel
