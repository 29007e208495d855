#include "ui/qt/CTabSound.h"

#include "ui/qt/CaptionLabel.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/PageKeyOf.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QApplication>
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

namespace {

// The buttons stand side by side, and Qt moves between them only in their
// direction on screen. In a radio group Down moves on as Right does, and Up
// back as Left does.
Qt::Key SidewaysKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Down:
        return Qt::Key_Right;
    case Qt::Key_Up:
        return Qt::Key_Left;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

bool CTabSound::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (const Qt::Key sideways = SidewaysKey(key); sideways != Qt::Key_unknown) {
        QKeyEvent moved(QEvent::KeyPress, sideways, key.modifiers());
        QApplication::sendEvent(watched, &moved);
        return true;
    }
    return behaviour.Consumes(PageKeyOf(key));
}

void CTabSound::OnInitDialog()
{
    controls.buzzer->setChecked(true);
}
