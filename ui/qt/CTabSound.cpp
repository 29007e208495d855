#include "ui/qt/CTabSound.h"

#include "ui/qt/CaptionLabel.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/PageKeyOf.h"
#include "ui/qt/WidgetControls.h"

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
    controls.buzzer->installEventFilter(this);
    controls.sound->installEventFilter(this);
    OnInitDialog();
    NameTheGroup();
    hide();
}

// A screen reader names a radio group after the label of the button that
// gets the focus. F6 and the arrow keys land on the chosen one: the
// caption labels it.
void CTabSound::NameTheGroup()
{
    auto* caption = findChild<zel::CaptionLabel*>();
    auto follow = [this, caption] {
        caption->setBuddy(controls.buzzer->isChecked() ? controls.buzzer : controls.sound);
    };
    connect(controls.buzzer, &QRadioButton::toggled, this, follow);
    follow();
}

bool CTabSound::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const zel::PageKey key = PageKeyOf(*static_cast<QKeyEvent*>(event));
    if (const auto chosen = behaviour.OnKeyDown(key, DialogControls::IdOf(qobject_cast<QWidget*>(watched)))) {
        auto* radio = qobject_cast<QRadioButton*>(zel::WidgetControls{this}.Control(*chosen));
        radio->setFocus(Qt::TabFocusReason);
        radio->setChecked(true);
        return true;
    }
    return behaviour.Consumes(key);
}

void CTabSound::OnInitDialog()
{
    controls.buzzer->setChecked(true);
}
