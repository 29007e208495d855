// The IP settings page: "Use DHCP" and the twelve octet fields. While the
// user types, the page moves the focus from octet to octet; for "Set" it
// turns its contents into the network frame or names the bad field.
#pragma once

#include "protocol/NetworkSettings.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

namespace zel {
class DialogControls;
class DigitLineEdit;
} // namespace zel

class QCheckBox;
class QKeyEvent;

class CTabIpSetting : public QWidget {
    Q_OBJECT

public:
    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        // In field order: octets[i] is the field with id IDC_IP_1 + i.
        std::array<zel::DigitLineEdit*, zel::kOctetFieldCount> octets{};
        QCheckBox* useDhcp;
    };

    // Builds the page hidden; its owner lays it out and shows it.
    explicit CTabIpSetting(QWidget* parent = nullptr);

    // True with the DHCP or static-address frame in frameBuffer. False after
    // telling the user about the first bad field and focusing it; the
    // previous frame is kept then.
    bool BuildNetworkFrame();

    // Sees each key pressed on one of the page's controls (target) before
    // the control and the main window do; true when the page consumed it.
    bool PreTranslateMessage(QObject* target, QKeyEvent* event);

    // Focus from outside the page: the field that last had it (the first
    // one at start), or "Use DHCP" while the fields are disabled.
    void FocusInside();

    std::array<std::uint8_t, 1024> frameBuffer{};
    std::int32_t frameLength = 0; // valid only after a successful build
    std::uint32_t focusedFieldId = 0;
    const Controls controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void OnFieldSetFocus(unsigned id);
    void OnUseDhcpClicked();

    void NameFieldsForScreenReaders();
    zel::DigitLineEdit* Field(std::uint32_t id) const;
    std::optional<std::uint32_t> FieldId(const QObject* control) const;
    zel::DigitLineEdit* NextField() const;
    bool CharacterCompletesOctet() const;
    void MoveOnTo(zel::DigitLineEdit& field);
    void DeliverNow(QObject* target, QKeyEvent* event);

    bool delivering = false;
};
