// The application: owns Qt's application object and runs the main window
// modally for the whole life of the program.
#pragma once

#include <QApplication>

class CZelIpSettingApp {
public:
    CZelIpSettingApp(int& argc, char** argv);

    // Runs the main window until it closes; false, as nothing else runs after it.
    bool InitInstance();

private:
    QApplication application;
};
