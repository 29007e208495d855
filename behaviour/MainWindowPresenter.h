// Carries the main window's commands end to end: what MainWindowBehaviour
// decides is shown, focused and sent through the writer the program gives
// it, and the outcome of a send is told; and everything a screen reader
// hears of the window beyond the controls' names. A host turns its events
// into these calls and renders through WindowHost.
#pragma once

#include "behaviour/ControlState.h"
#include "behaviour/Decision.h"
#include "behaviour/MainWindowBehaviour.h"
#include "behaviour/WindowHost.h"

#include "output/FrameWriter.h"

#include <string>

namespace zel {

class MainWindowPresenter {
public:
    // All three live as long as the window.
    MainWindowPresenter(MainWindowBehaviour& behaviour, WindowHost& host, FrameWriter& writer);

    // The window is built: what a screen reader says of it and of its
    // controls before anything is chosen, and the first focus.
    void OnOpened();
    // The window stopped being the active one (a box, a dialog, a menu
    // over it): its guidance has been heard and is not said again.
    void OnDeactivated();

    // "Setting..." ended with OK.
    void OnDestinationChosen(int directToPort, std::string name);
    void OnSetClicked(const ControlState& controls);
    void OnDisplayClicked();

    // Ctrl+Tab, Ctrl+PageDown (forward) and their reverse, with the focus
    // on control focusedId; returns the tab to select, as a click would.
    int OnNextTab(bool forward, int focusedId);
    // F6 or Shift+F6.
    void OnSwitchPane(int focusedId, const ControlState& controls);
    // The Tab key; false when no control takes the focus.
    bool OnTabKey(int focusedId, bool forward);
    // F1.
    void OnHelp();

private:
    // Clears the line under the pages, carries the decision out, then
    // sends its frame.
    void Carry(const Decision& decision);
    void Send(const CommandFrame& frame);

    MainWindowBehaviour& behaviour;
    WindowHost& host;
    FrameWriter& writer;
    bool guidanceSaid = false;
};

} // namespace zel
