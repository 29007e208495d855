// What the port settings dialog decides: which radio button goes with
// which list, what OK takes as the output destination or why it takes
// nothing, why a list could not be read, and what a screen reader hears
// while the lists are read and when they change. Its host reads the
// lists off its user-interface thread, fills them, reports the buttons and
// carries out what it says.
#pragma once

#include "behaviour/Message.h"

#include "output/DestinationLists.h"
#include "output/OutputDestination.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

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
        bool reading = false;              // not read yet
    };

    struct OkOutcome {
        int directToPort = 0;            // 1: the port list counts, 0: the printer list
        std::optional<std::string> name; // taken: end the dialog with OK
        std::optional<Message> message;  // else: why nothing was taken
        std::optional<int> focus;        // then the focus goes here
    };

    // The port list has been read for the first time: Port mode when a
    // port was listed, Neither otherwise, unless the user has checked a
    // button meanwhile, whose mode stays.
    ModeView OnInitDialog(bool anyPortListed);
    ModeView OnDirectPortClicked();
    ModeView OnPrinterDriverClicked();

    // OK with what the two lists hold chosen.
    OkOutcome OnOkClicked(const ListChoice& ports, const ListChoice& printers) const;

    // Why list could not be read; nothing when it could.
    static std::optional<Wording> WhyNotListed(const DestinationList& list);

    // The dialog's two lists.
    enum class List { Ports, Printers };

    // Said while list is being read.
    static Wording Reading(List list);

    // How long to wait before asking the print server again for its queues,
    // given how long the last answer took: every 2 s, and never more than
    // a tenth of the time, so that a server of thousands of queues is
    // asked as lightly as one of ten; yet at least every 10 s, so that a
    // new queue is never long in coming.
    static std::chrono::milliseconds QueuePollInterval(std::chrono::milliseconds lastReading);
    static constexpr std::chrono::milliseconds kQueuePollShortest{2000};
    static constexpr std::chrono::milliseconds kQueuePollLongest{10000};

    // What a screen reader hears when a list read again differs from the
    // one shown ("/dev/ttyUSB0 added"); nothing when it does not.
    static std::optional<Wording> SayChanges(const std::vector<std::string>& shown,
                                             const std::vector<std::string>& listed);

    Mode mode = Mode::Neither;

private:
    ModeView Enter(Mode entered);

    bool buttonChecked = false;
};

} // namespace zel
