/*
 * Builds the key lists as information messages, each from a single translatable text with its line
 * breaks inside, so that a translation covers a list as a whole. Nothing ties these texts to the
 * code that handles the keys: a key changed there must be changed here and in the translations
 * too.
 */
#include "behaviour/KeyLists.h"

namespace zel {

Message MainWindowKeys()
{
    // The empty second member is the place of the text under the main one; it is written out to
    // reach the kind behind it. "Display" is in the Tab round only while the IP settings page is
    // selected.
    return {Text{"CZelIpSettingDlg",
                 QT_TRANSLATE_NOOP("CZelIpSettingDlg",
                                   "Keys of this window:\n"
                                   "Tab, Shift+Tab: the buttons Exit, Setting..., Set and Display.\n"
                                   "F6: into the page, and back to the buttons.\n"
                                   "Ctrl+Tab or Ctrl+Page Down: the next page; Ctrl+Shift+Tab or Ctrl+Page Up: the "
                                   "previous one.\n"
                                   "Alt+U: Use DHCP on the IPSetting page.\n"
                                   "In an address field, a full stop or the third digit moves on to the next field.\n"
                                   "Arrow keys: the other choice on the Sound page.\n"
                                   "In Port settings, Alt+D: the list of ports; Alt+P: the list of printers.\n"
                                   "Shift+F10: the menu with the version information.\n"
                                   "Escape: close the window.")},
            {},
            Message::Kind::Information};
}

Message PortSettingsKeys()
{
    // This list has a context of its own, so its translation is looked up apart from the main
    // window's.
    return {Text{"CPortSettingDlg", QT_TRANSLATE_NOOP("CPortSettingDlg",
                                                      "Keys of this window:\n"
                                                      "Alt+D: the list of ports; Alt+P: the list of printers.\n"
                                                      "In a list, Down, Up, Home and End choose; Alt+Down opens it.\n"
                                                      "Tab, Shift+Tab: the buttons OK and Cancel, and the list.\n"
                                                      "Enter: OK. Escape: Cancel.")},
            {},
            Message::Kind::Information};
}

} // namespace zel
