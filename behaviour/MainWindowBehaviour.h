// What the main window decides, for every host of it: the frame that "Set"
// and "Display" send, the messages before it, the destination texts, which
// page and buttons a tab shows, and where the keyboard ways for screen
// readers (Ctrl+Tab, F6) and the Tab key put the focus. Controls are named
// by their ids (res/ResourceIds.h).
#pragma once

#include "behaviour/ControlState.h"
#include "behaviour/Decision.h"
#include "behaviour/IpSettingBehaviour.h"
#include "behaviour/Pages.h"
#include "behaviour/SoundBehaviour.h"

#include "output/OutputDestination.h"
#include "res/ResourceIds.h"

#include <optional>
#include <string>

namespace zel {

class MainWindowBehaviour {
public:
    struct DestinationTexts {
        Text outputType; // for IDC_OUTPUT_TYPE
        std::string name; // for IDC_OUTPUT_NAME
    };

    struct TabView {
        std::optional<PageId> shown; // every other page is hidden
        bool displayEnabled = false;
    };

    struct TabStep {
        int select = 0;           // the tab to select, as a click on it would
        std::optional<int> focus; // given before the page it is in is hidden
    };

    // The pages' behaviours belong to the pages, which live as long as the
    // window.
    MainWindowBehaviour(const IpSettingBehaviour& ipPage, const SoundBehaviour& soundPage);

    // "Setting..." ended with OK: the destination is stored; shown thus.
    DestinationTexts OnDestinationChosen(int directToPort, std::string name);

    // The frame of the selected page, or why there is none; nothing at all
    // while a send is under way.
    Decision OnSetClicked(const ControlState& controls) const;
    Decision OnDisplayClicked() const;

    // A send is one press. The send is synchronous; keys and clicks that
    // arrive meanwhile wait in the host's queue. From OnSendStarted until
    // OnSendEnded, which come once the host has passed over that queue,
    // they start no command.
    void OnSendStarted();
    void OnSendEnded();

    // The user selected tab selected (-1: none).
    TabView OnTabSelChange(int selected);

    // Ctrl+Tab, Ctrl+PageDown (forward) and their reverse, with the focus
    // on control focusedId.
    TabStep OnNextTab(bool forward, int focusedId) const;

    // F6 or Shift+F6: out of a page to the push button that last had the
    // focus, or into the selected page.
    std::optional<int> OnSwitchPane(int focusedId, const ControlState& controls) const;

    // The Tab key from focusedId: the push buttons alone, in template order;
    // the tabs take the focus only when clicked, the pages never.
    std::optional<int> NextInTabOrder(int focusedId, bool forward) const;

    // Any control of the window received the focus.
    void OnFocusChanged(int id);

    OutputDestination destination;

private:
    bool Enabled(int id) const;
    int LastPushButton() const;

    const IpSettingBehaviour& ipPage;
    const SoundBehaviour& soundPage;
    int selectedTab = 0;
    int lastPushButton = IDOK;
    bool sendUnderWay = false;
};

} // namespace zel
