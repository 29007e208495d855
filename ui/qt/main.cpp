/*
 * Builds the application object, calls InitInstance() and exits with 0.
 */
#include "ui/qt/CZelIpSettingApp.h"

int main(int argc, char** argv)
{
    CZelIpSettingApp app(argc, argv);
    app.InitInstance();
    return 0;
}
