#include "ui/CTabSound.h"

#include "ui/DialogBuilder.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QKeyEvent>
#include <QRadioButton>

CTabSound::CTabSound(QWidget* parent)
    : QWidget(parent)
    , frameLength(kFrameSize)
{
    // Both radio buttons are children of the page, so Qt keeps exactly one
    // of them checked.
    DialogBuilder::Build(*this, TabSoundTemplate());
    for (int id : {IDC_BUZZER, IDC_SOUND})
        DialogBuilder::Control(*this, id)->installEventFilter(this);
    OnInitDialog();
    hide();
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
    DialogBuilder::Control<QRadioButton>(*this, IDC_BUZZER)->setChecked(true);
}
