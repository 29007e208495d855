#include "ui/CZelIpSettingApp.h"

#include "ui/CZelIpSettingDlg.h"

#include <QIcon>

namespace {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/zelipsetting-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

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
    QApplication::setDesktopFileName("zelipsetting");
    QApplication::setWindowIcon(ProgramIcon());

    CZelIpSettingDlg dialog;
    dialog.exec();
    return false;
}
