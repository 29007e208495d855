// Carries the port settings dialog: what PortSettingsBehaviour decides is
// shown, checked, focused and said through PortSettingsHost, and
// everything a screen reader hears of the dialog beyond the controls'
// names: while the lists are read, why one could not be, how one changed.
// A host turns its events into these calls; it reads the lists off its
// user-interface thread and keeps the toolkit's work.
#pragma once

#include "behaviour/PortSettingsBehaviour.h"
#include "behaviour/PortSettingsHost.h"

#include "output/DestinationLists.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class PortSettingsPresenter {
public:
    using List = PortSettingsBehaviour::List;

    // host lives as long as the dialog.
    explicit PortSettingsPresenter(PortSettingsHost& host);

    // The dialog is built and its lists are being read.
    void OnOpened();
    // A reading of list came back with found, took after it was asked
    // for; the first of each list, or a later one.
    void OnListRead(List list, const DestinationList& found, std::chrono::milliseconds took);
    // Radio button id became checked: by a click, a key or a screen
    // reader's action, or by its mnemonic (Alt+D, Alt+P).
    void OnRadioChecked(int id, bool byMnemonic);
    // OK (or Enter), with the item chosen in each list, exactly as listed.
    void OnOkClicked(const std::optional<std::string>& portChosen, const std::optional<std::string>& printerChosen);
    // F1.
    void OnHelp();

    // Whether both lists have come at least once.
    bool ListsRead() const;

    PortSettingsBehaviour behaviour;

private:
    // A list as the dialog shows it.
    struct Shown {
        int id;
        List kind;
        bool read = false;
        std::vector<std::string> names;
        std::optional<Wording> whyNotListed;
    };

    void OnFirstRead(Shown& list, const DestinationList& found);
    void OnReadAgain(Shown& list, const DestinationList& found);
    void Show(Shown& list, const std::vector<std::string>& names);
    void SayWhyNotListed(Shown& list, std::optional<Wording> why);
    void ShowMode(const PortSettingsBehaviour::ModeView& view);
    Shown& Of(List list);
    const Shown& Other(const Shown& list) const;
    static PortSettingsBehaviour::ListChoice ChoiceIn(const Shown& list, const std::optional<std::string>& chosen);

    PortSettingsHost& host;
    Shown ports;
    Shown printers;
};

} // namespace zel
