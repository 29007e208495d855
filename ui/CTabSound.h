// The Sound page: the printer's acoustic output type, "Buzzer" or "Sound".
// The main window reads the choice from IDC_BUZZER and builds the frame in
// soundFrame; the page only offers the choice.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class CTabSound : public QWidget {
    Q_OBJECT

public:
    static constexpr std::size_t kFrameSize = 7;

    // Builds the page hidden, "Buzzer" chosen; its owner lays it out and
    // shows it.
    explicit CTabSound(QWidget* parent = nullptr);

    std::array<std::uint8_t, kFrameSize> soundFrame{};
    std::int32_t frameLength;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
};
