#include "ui/qt/CAboutDlg.h"

#include "ui/qt/DialogBuilder.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QLabel>
#include <QPushButton>

using zel::AboutTemplate;
using zel::DialogBuilder;
using zel::DialogControls;

CAboutDlg::Controls::Controls(const DialogControls& built)
    : ok(built.Get<QPushButton>(IDOK))
{
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
    , controls(DialogBuilder::Build(*this, AboutTemplate()))
{
    connect(controls.ok, &QPushButton::clicked, this, &QDialog::accept);
    ReadAllLines();
}

// A screen reader reads a dialog's loose labels only when they have three
// words or more, which a Japanese line never has. The lines become the
// dialog's description, read whole with its title, and captions of the
// program's icon beside them, so that they are not read twice.
void CAboutDlg::ReadAllLines()
{
    auto* icon = findChild<QLabel*>("IDR_MAINFRAME");
    QStringList lines;
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label == icon)
            continue;
        lines << label->text();
        label->setBuddy(icon);
    }
    setAccessibleDescription(lines.join('\n'));
}
