/*
 * Builds the page from its template and shows behaviour each key press before the focused radio
 * button gets it.
 */
#include "ui/CTabSound.h"

#include "ui/DialogBuilder.h"
#include "ui/PageKeyOf.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QKeyEvent>
#include <QRadioButton>

using zel::DialogBuilder;
using zel::DialogControls;
using zel::PageKeyOf;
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
    , controls(DialogBuilder::Build(*this, TabSoundTemplate()))
{
    // Key presses go to the focused button, not the page, so the filter sits on both.
    controls.buzzer->installEventFilter(this);
    controls.sound->installEventFilter(this);
    OnInitDialog();
    hide();
}

bool CTabSound::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Only a KeyPress may be cast, so the type test comes first; true withholds the key from the
    // button.
    return event->type() == QEvent::KeyPress && behaviour.Consumes(PageKeyOf(*static_cast<QKeyEvent*>(event)));
}

void CTabSound::OnInitDialog()
{
    // An exclusive pair can start with neither button checked.
    controls.buzzer->setChecked(true);
}
