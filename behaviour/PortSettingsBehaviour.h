// What the port settings dialog decides: which radio button goes with
// which list, what OK takes as the output destination or why it takes
// nothing, and why a list could not be read. Its host fills the lists,
// reports the buttons and carries out what it says.
#pragma once

#include "behaviour/Message.h"

#include "output/DestinationLists.h"

#include <optional>
#include <string>

namespace zel {

class PortSettingsBehaviour {
public:
    // Neither: no port was listed, so no button is checked and both lists
    // are open; OK then takes the printer list. Never entered again.
    enum class Mode { Neither, Port, Printer };

    struct ModeView {
        bool directPortChecked = false;
        bool printerDriverChecked = false;
        bool portListEnabled = true;
        bool printerListEnabled = true;
    };

    // A list as OK finds it.
    struct ListChoice {
        std::optional<std::string> chosen; // the chosen item's text, exactly as listed
        bool empty = false;                // nothing to choose from
    };

    struct OkOutcome {
        int directToPort = 0;            // 1: the port list counts, 0: the printer list
        std::optional<std::string> name; // taken: end the dialog with OK
        std::optional<Message> message;  // else: why nothing was taken
        std::optional<int> focus;        // then the focus goes here
    };

    // The lists are filled; the dialog opens in Port mode when a port was
    // listed.
    ModeView OnInitDialog(bool anyPortListed);
    ModeView OnDirectPortClicked();
    ModeView OnPrinterDriverClicked();

    // OK with what the two lists hold chosen.
    OkOutcome OnOkClicked(const ListChoice& ports, const ListChoice& printers) const;

    // Why list could not be read; nothing when it could.
    static std::optional<Wording> WhyNotListed(const DestinationList& list);

    Mode mode = Mode::Neither;

private:
    ModeView Enter(Mode entered);
};

} // namespace zel
