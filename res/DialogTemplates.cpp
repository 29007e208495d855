/*
 * Supplies the program's dialogs and tab pages as plain data. Each accessor builds its template on
 * the first call, keeps it in a local static and returns the same constant object from then on.
 * The IP page is generated from a table of rows, while the others are written out control by
 * control. Texts are only marked for translation here and stay in English. The order of the
 * controls matters, since it is also the tab order.
 */
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"

#include <array>

// Marks a text for Qt's translation tools, in the context in which the
// builder translates it; a no-op here, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zel {

namespace {

using enum ControlKind;

// The octet fields of a row stand 32 dialog units apart, each followed by
// a full stop 27 units to the right of its left edge, the last excepted.
constexpr std::size_t kFieldsPerRow = 4;
constexpr int kFirstFieldX = 59;
// Fields are 23 units wide, which leaves 9 between neighbours for the full stop.
constexpr int kFieldPitch = 32;
constexpr int kFullStopOffset = 27;

// Columns count from 0, so the left edges are 59, 91, 123 and 155.
constexpr int FieldX(std::size_t column)
{
    return kFirstFieldX + kFieldPitch * static_cast<int>(column);
}

// One row of the IP page: its caption, the four octet fields and the full
// stops between them.
struct OctetRow {
    const char* caption;
    int captionWidth;
    // Caption, full stops and fields have a top edge each, as their heights differ: 18, 19 and 14
    // in the first row.
    int captionY;
    int fullStopY;
    int fieldY;
    std::array<const char*, kFieldsPerRow> fieldNames;
    // Used only to tie the caption to its fields; the ids of the fields themselves are counted in
    // TabIp.
    int firstFieldId;
};

// The rows must stay in the order of NetworkOctets, because TabIp numbers the fields straight
// through them.
constexpr OctetRow kOctetRows[] = {
    {QT_TRANSLATE_NOOP("DialogTemplate", "IP address :"),
     41, 18, 19, 14, {"IDC_IP_1", "IDC_IP_2", "IDC_IP_3", "IDC_IP_4"}, IDC_IP_1},
    {QT_TRANSLATE_NOOP("DialogTemplate", "netmask :"),
     41, 34, 36, 30, {"IDC_MASK_1", "IDC_MASK_2", "IDC_MASK_3", "IDC_MASK_4"}, IDC_MASK_1},
    {QT_TRANSLATE_NOOP("DialogTemplate", "GW address :"),
     51, 50, 52, 47, {"IDC_GW_1", "IDC_GW_2", "IDC_GW_3", "IDC_GW_4"}, IDC_GW_1},
};

// In template order: the captions and full stops, then the fields in field
// order (id IDC_IP_1 + position), then "Use DHCP".
DialogTemplate TabIp()
{
    DialogTemplate tabIp{IDD_TAB_IP, nullptr, 343, 76, "MS Shell Dlg", 8, {}};
    std::vector<ControlTemplate>& controls = tabIp.controls;
    for (const OctetRow& row : kOctetRows) {
        // The caption names four fields, taken as consecutive ids from firstFieldId on.
        controls.push_back({IDC_STATIC, nullptr, Label, row.caption, 7, row.captionY, row.captionWidth, 8, 0,
                            row.firstFieldId, static_cast<int>(kFieldsPerRow)});
        // Stops one column early, so a row gets three full stops, at 86, 118 and 150.
        for (std::size_t column = 0; column + 1 < kFieldsPerRow; ++column) {
            const int x = FieldX(column) + kFullStopOffset;
            controls.push_back({IDC_STATIC, nullptr, Label, ".", x, row.fullStopY, 8, 8, 0});
        }
    }
    // Runs on across the rows without starting again, so IDC_MASK_1 has to equal IDC_IP_1 + 4 and
    // IDC_GW_1 has to equal IDC_IP_1 + 8. Otherwise ids, object names and captions would no longer
    // belong together.
    int id = IDC_IP_1;
    for (const OctetRow& row : kOctetRows) {
        for (std::size_t column = 0; column < kFieldsPerRow; ++column) {
            const char* name = row.fieldNames[column];
            // The digit filter covers typing only, so a field can still hold other characters
            // after a paste and its text needs checking when read.
            controls.push_back({id++, name, Edit, "", FieldX(column), row.fieldY, 23, 13, kTabStop | kDigitsOnly});
        }
    }
    // Added last, so that the tab key reaches it after the twelve fields. The ampersand makes U
    // its access key.
    controls.push_back({IDC_USE_DHCP, "IDC_USE_DHCP", CheckBox, QT_TRANSLATE_NOOP("DialogTemplate", "&Use DHCP"),
                        232, 15, 48, 10, kTabStop});
    return tabIp;
}

} // namespace

// The tab order differs from what the screen suggests: Exit, Setting..., Set, then Display,
// although the bottom row shows Display, Set, Exit from left to right. Exit is also the default
// button. The two sunken labels start empty, and the captions "Type :" and "Output :" point to
// them by id for screen readers.
const DialogTemplate& MainTemplate()
{
    static const DialogTemplate main{
        IDD_MAIN, QT_TRANSLATE_NOOP("DialogTemplate", "Setting for ZEL-Series Printer"), 302, 250, "MS UI Gothic", 9,
        {
            {IDOK, "IDOK", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "Exit"),
             233, 229, 50, 14, kDefaultButton | kTabStop},
            {IDC_SETTING, "IDC_SETTING", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "Setting..."),
             233, 36, 40, 14, kTabStop},
            {IDC_STATIC, nullptr, GroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "Output"), 14, 19, 270, 70, 0},
            {IDC_STATIC, nullptr, Label, QT_TRANSLATE_NOOP("DialogTemplate", "Type :"),
             26, 39, 19, 8, 0, IDC_OUTPUT_TYPE},
            {IDC_STATIC, nullptr, Label, QT_TRANSLATE_NOOP("DialogTemplate", "Output :"),
             26, 63, 24, 8, 0, IDC_OUTPUT_NAME},
            {IDC_OUTPUT_TYPE, "IDC_OUTPUT_TYPE", Label, "", 67, 37, 160, 12, kStaticEdge},
            {IDC_OUTPUT_NAME, "IDC_OUTPUT_NAME", Label, "", 67, 61, 160, 12, kStaticEdge},
            {IDC_SET, "IDC_SET", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "Set"), 173, 229, 50, 14, kTabStop},
            {IDC_TAB, "IDC_TAB", TabControl, "", 7, 99, 288, 111, 0},
            {IDC_DISPLAY, "IDC_DISPLAY", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "Display"),
             84, 229, 50, 14, kTabStop},
        }};
    return main;
}

// The icon and both labels share IDC_STATIC, so that id cannot tell them apart; only the icon has
// an object name. The icon's text is not drawn but read out.
const DialogTemplate& AboutTemplate()
{
    static const DialogTemplate about{
        IDD_ABOUTBOX, QT_TRANSLATE_NOOP("DialogTemplate", "Version Info ZelIpSetting"), 170, 62, "MS UI Gothic", 9,
        {
            {IDC_STATIC, "IDR_MAINFRAME", Icon, QT_TRANSLATE_NOOP("DialogTemplate", "ZelIpSetting"), 14, 14, 20, 20, 0},
            {IDC_STATIC, nullptr, Label, QT_TRANSLATE_NOOP("DialogTemplate", "ZelIpSetting, Version 1.0"),
             42, 14, 114, 8, 0},
            {IDC_STATIC, nullptr, Label, QT_TRANSLATE_NOOP("DialogTemplate", "For ZEL-Series braille printers"),
             42, 26, 114, 8, 0},
            {IDOK, "IDOK", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "OK"),
             113, 41, 50, 14, kDefaultButton | kTabStop},
        }};
    return about;
}

// Each radio button stands to the left of the list it belongs to, the port pair at the top and the
// printer pair below. Both lists are sorted, so an item's position need not be the order in which
// it was added. The radio buttons carry no tab stop flag, and OK and Cancel come before the lists
// in the tab order. D and P are the access keys of the two choices.
const DialogTemplate& PortSettingsTemplate()
{
    static const DialogTemplate portSettings{
        IDD_PORT_SETTINGS, QT_TRANSLATE_NOOP("DialogTemplate", "Port settings"), 371, 93, "MS Shell Dlg", 8,
        {
            {IDOK, "IDOK", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "OK"),
             229, 72, 50, 14, kDefaultButton | kTabStop},
            {IDCANCEL, "IDCANCEL", PushButton, QT_TRANSLATE_NOOP("DialogTemplate", "Cancel"),
             287, 72, 50, 14, kTabStop},
            {IDC_PORT_LIST, "IDC_PORT_LIST", DropDownList, "", 119, 18, 216, 30, kSorted | kTabStop},
            {IDC_DIRECT_PORT, "IDC_DIRECT_PORT", RadioButton,
             QT_TRANSLATE_NOOP("DialogTemplate", "Output &directly to port :"), 20, 18, 93, 10, 0},
            {IDC_PRINTER_DRIVER, "IDC_PRINTER_DRIVER", RadioButton,
             QT_TRANSLATE_NOOP("DialogTemplate", "Output to &printer driver :"), 20, 46, 96, 10, 0},
            {IDC_PRINTER_LIST, "IDC_PRINTER_LIST", DropDownList, "", 119, 45, 216, 30, kSorted | kTabStop},
        }};
    return portSettings;
}

const DialogTemplate& TabIpTemplate()
{
    // TabIp() runs only once, on the first call.
    static const DialogTemplate tabIp = TabIp();
    return tabIp;
}

// One caption covers both radio buttons through a span of 2, which requires IDC_SOUND to be
// IDC_BUZZER + 1. Like the IP page it has no window caption. Neither button is marked as selected
// or as a tab stop here.
const DialogTemplate& TabSoundTemplate()
{
    static const DialogTemplate tabSound{
        IDD_TAB_SOUND, nullptr, 285, 58, "MS Shell Dlg", 8,
        {
            {IDC_STATIC, nullptr, Label, QT_TRANSLATE_NOOP("DialogTemplate", "Output type :"), 7, 10, 45, 8, 0,
             IDC_BUZZER, 2},
            {IDC_BUZZER, "IDC_BUZZER", RadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "Buzzer"), 64, 10, 37, 10, 0},
            {IDC_SOUND, "IDC_SOUND", RadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "Sound"), 109, 10, 36, 10, 0},
        }};
    return tabSound;
}

} // namespace zel
