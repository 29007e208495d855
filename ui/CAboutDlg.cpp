#include "ui/CAboutDlg.h"

#include "ui/DialogBuilder.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    DialogBuilder::Build(*this, AboutTemplate());
    connect(DialogBuilder::Control<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &QDialog::accept);
}
