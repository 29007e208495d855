// The IP settings page: "Use DHCP" and the twelve octet fields. It hosts
// the page's behaviour: it hands it the keys, focus changes, clicks and
// pastes of its controls and carries out what it decides (DecisionHost).
#pragma once

#include "behaviour/DecisionHost.h"
#include "behaviour/IpSettingBehaviour.h"
#include "protocol/NetworkSettings.h"

#include <QWidget>

#include <array>

namespace zel {
class DialogControls;
class DigitLineEdit;
} // namespace zel

class QCheckBox;
class QKeyEvent;

class CTabIpSetting : public QWidget, private zel::DecisionHost {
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

    void ShowMessage(const zel::Message& message) override;
    bool Ask(const zel::Message& question) override;
    // Ids of octet fields alone. Moving on from a field selects the next
    // one's text, so that the next key replaces it.
    void Focus(int id, bool selectText) override;

    void NameFieldsForScreenReaders();
    zel::DigitLineEdit* Field(int id) const;
    int FieldId(const QObject* control) const;
    void DeliverNow(QObject* target, QKeyEvent* event);

    bool delivering = false;
};
