/*
 * Builds the About dialog from AboutTemplate; the button found under IDOK closes it through
 * accept.
 */
#include "ui/CAboutDlg.h"

#include "ui/DialogBuilder.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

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
    // The initializer list has already built the controls, so ok exists here.
    connect(controls.ok, &QPushButton::clicked, this, &QDialog::accept);
}
