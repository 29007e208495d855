#include "ui/CZelIpSettingApp.h"

#include "ui/CZelIpSettingDlg.h"
#include "ui/ProgramIcon.h"

using zel::ProgramIcon;

CZelIpSettingApp::CZelIpSettingApp(int& argc, char** argv)
    : application(argc, argv)
{
}

bool CZelIpSettingApp::InitInstance()
{
    // The application name comes from the program file, as the message
    // boxes' title; nothing is ever stored under the organisation.
    QApplication::setOrganizationName("Velmaro");
    QApplication::setApplicationVersion(ZEL_VERSION);
    QApplication::setDesktopFileName(ZEL_APP_ID);
    QApplication::setWindowIcon(ProgramIcon());

    CZelIpSettingDlg dialog;
    dialog.exec();
    return false;
}
