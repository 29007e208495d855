// The Sound page: the printer's acoustic output type, "Buzzer" or "Sound".
// The main window reads the choice for "Set" (SoundBehaviour).
#pragma once

#include "behaviour/SoundBehaviour.h"

#include <QWidget>

namespace zel {
class DialogControls;
} // namespace zel

class QRadioButton;

class CTabSound : public QWidget {
    Q_OBJECT

public:
    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        QRadioButton* buzzer;
        QRadioButton* sound;
    };

    // Builds the page hidden, "Buzzer" chosen; its owner lays it out and
    // shows it.
    explicit CTabSound(QWidget* parent = nullptr);

    const zel::SoundBehaviour behaviour{};
    const Controls controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void NameTheGroup();
};
