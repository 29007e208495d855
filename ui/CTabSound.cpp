#include "ui/CTabSound.h"

#include "ui/DialogBuilder.h"

#include "protocol/CommandFrames.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

using zel::CommandFrame;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::TabSoundTemplate;

CTabSound::Controls::Controls(const DialogControls& built)
    : buzzer(built.Get<QRadioButton>(IDC_BUZZER))
    , sound(built.Get<QRadioButton>(IDC_SOUND))
{
}

// Both radio buttons are children of the page, so Qt keeps exactly one of
// them checked.
CTabSound::CTabSound(QWidget* parent)
    : QWidget(parent)
    , frameLength(kFrameSize)
    , controls(DialogBuilder::Build(*this, TabSoundTemplate()))
{
    controls.buzzer->installEventFilter(this);
    controls.sound->installEventFilter(this);
    OnInitDialog();
    hide();
}

void CTabSound::BuildSoundFrame()
{
    const CommandFrame frame = MakeOutputTypeFrame(controls.buzzer->isChecked());
    std::copy_n(frame.begin(), std::min(frame.size(), soundFrame.size()), soundFrame.begin());
}

void CTabSound::FocusInside()
{
    (controls.buzzer->isChecked() ? controls.buzzer : controls.sound)->setFocus(Qt::ShortcutFocusReason);
}

// Enter and Escape on a radio button stay on the page: they neither press
// the main window's default button nor close the main window.
bool CTabSound::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CTabSound::OnInitDialog()
{
    controls.buzzer->setChecked(true);
}
