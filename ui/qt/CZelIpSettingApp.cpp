#include "ui/qt/CZelIpSettingApp.h"

#include "ui/qt/AccessibleFactory.h"
#include "ui/qt/CZelIpSettingDlg.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/Translations.h"

#include "output/CPrintOut.h"

#include <QLocale>

using zel::ProgramIcon;
using zel::Translations;

CZelIpSettingApp::CZelIpSettingApp(int& argc, char** argv)
    : application(argc, argv)
{
    // Before a screen reader first asks for the program's object, which
    // is then kept: the open menus are among its children.
    zel::InstallAccessibleFactory();
}

bool CZelIpSettingApp::InitInstance()
{
    // The application name comes from the program file, as the message
    // boxes' title; nothing is ever stored under the organisation.
    QApplication::setOrganizationName("Velmaro");
    QApplication::setApplicationVersion(ZEL_VERSION);
    QApplication::setDesktopFileName(ZEL_APP_ID);
    QApplication::setWindowIcon(ProgramIcon());
    Translations::Install(QLocale::system());

    CPrintOut writer;
    CZelIpSettingDlg dialog(writer);
    dialog.exec();
    return false;
}
