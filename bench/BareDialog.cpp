// A bare Qt dialog with the same controls as the main window and nothing
// else: no icon, no translations, no accessibility factory, no printing.
// The yardstick for the main window's start-up time and memory.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page has no parent yet; addTab in main takes it over. Grid columns: caption 0, fields 1, 3,
// 5 and 7, dots 2, 4 and 6 between them.
QWidget* IpPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const char* captions[] = {"IP address :", "netmask :", "GW address :"};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(captions[row]), row, 0);
        for (int column = 0; column < 4; ++column) {
            // No dot before the first field: column 1 puts its dot in grid column 2 and its field
            // in 3.
            if (column > 0)
                grid->addWidget(new QLabel("."), row, 2 * column);
            auto* octet = new QLineEdit;
            // Limits the length, not the value: 999 can be typed.
            octet->setMaxLength(3);
            grid->addWidget(octet, row, 2 * column + 1);
        }
    }
    // Column 8 is the first one free after the last field, 2 * 3 + 1 = 7.
    grid->addWidget(new QCheckBox("&Use DHCP"), 0, 8);
    return page;
}

QWidget* SoundPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addWidget(new QLabel("Output type :"));
    row->addWidget(new QRadioButton("Buzzer"));
    row->addWidget(new QRadioButton("Sound"));
    row->addStretch();
    return page;
}

QGroupBox* OutputBox()
{
    auto* box = new QGroupBox("Output");
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Type :"), 0, 0);
    grid->addWidget(new QLabel("Output :"), 1, 0);
    for (int row = 0; row < 2; ++row) {
        auto* value = new QLabel;
        // The labels have no text, so the sunken frame is what makes them visible.
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        grid->addWidget(value, row, 1);
    }
    grid->addWidget(new QPushButton("Setting..."), 0, 2);
    return box;
}

// A layout without a parent; addLayout in main puts it, and so its buttons, into the dialog.
QHBoxLayout* ButtonRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QPushButton("Display"));
    row->addStretch();
    row->addWidget(new QPushButton("Set"));
    auto* exit = new QPushButton("Exit");
    exit->setDefault(true);
    row->addWidget(exit);
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget is made.
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Setting for ZEL-Series Printer");
    auto* tabs = new QTabWidget;
    tabs->addTab(IpPage(), "IPSetting");
    tabs->addTab(SoundPage(), "Sound");
    // Built on the dialog, the layout makes what is added to it the dialog's children, which are
    // deleted with it.
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(OutputBox());
    column->addWidget(tabs);
    column->addLayout(ButtonRow());
    return dialog.exec();
}
