// The Sound page: the printer's acoustic output type, "Buzzer" or "Sound",
// and the output-type frame of that choice for "Set".
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

namespace zel {
class DialogControls;
} // namespace zel

class QRadioButton;

class CTabSound : public QWidget {
    Q_OBJECT

public:
    static constexpr std::size_t kFrameSize = 7;

    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        QRadioButton* buzzer;
        QRadioButton* sound;
    };

    // Builds the page hidden, "Buzzer" chosen; its owner lays it out and
    // shows it.
    explicit CTabSound(QWidget* parent = nullptr);

    // Writes the output-type frame into soundFrame: the buzzer exactly when
    // "Buzzer" is checked. The first frameLength bytes are the frame.
    void BuildSoundFrame();

    // Focus from outside the page: the chosen radio button.
    void FocusInside();

    std::array<std::uint8_t, kFrameSize> soundFrame{};
    std::int32_t frameLength;
    const Controls controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
};
