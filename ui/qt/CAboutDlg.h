// The About box: program name, version and one line on what it is for.
#pragma once

#include <QDialog>

namespace zel {
class DialogControls;
} // namespace zel

class QPushButton;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        QPushButton* ok;
    };

    explicit CAboutDlg(QWidget* parent = nullptr);

    const Controls controls;

private:
    void ReadAllLines();
};
