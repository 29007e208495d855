// The IP settings page: "Use DHCP" and the twelve octet fields. It hosts
// the page's behaviour: it hands it the keys, focus changes, clicks and
// pastes of its controls and carries out what it decides.
#pragma once

#include "behaviour/IpSettingBehaviour.h"
#include "wording/Text.h"
#include "protocol/NetworkSettings.h"

#include <QWidget>

#include <array>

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

    // Sees each key pressed on one of the page's controls (target) before
    // the control and the main window do; true when the page consumed it.
    bool PreTranslateMessage(QObject* target, QKeyEvent* event);

    zel::IpSettingBehaviour behaviour;
    const Controls controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void OnUseDhcpClicked();
    bool OnUseDhcpShortcut();
    void OnPaste(zel::DigitLineEdit& field, const QString& text);
    // The range message, and the focus on the field that keeps its text.
    void Refuse(zel::DigitLineEdit& field, const zel::Text& message);

    void NameFieldsForScreenReaders();
    zel::DigitLineEdit* Field(int id) const;
    int FieldId(const QObject* control) const;
    void MoveOnTo(int id);
    void DeliverNow(QObject* target, QKeyEvent* event);

    bool delivering = false;
};
