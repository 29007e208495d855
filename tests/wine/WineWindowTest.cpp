// ZelIpSetting.exe under Wine, driven by keys alone on an X server of the
// test's own: a pty is COM1, the private cupsd serves winspool, and every
// program of the test shares one Wine session. What the user hears is read
// through MSAA (accessible-names.exe), as a screen reader reads it.
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/VirtualDisplay.h"
#include "tests/wine/WineRun.h"
#include "tests/wine/WineSession.h"

#include "protocol/CommandFrames.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <cstdlib>
#include <sys/ioctl.h>
#include <vector>

namespace zel::test {
namespace {

constexpr char kWindow[] = "bin/ZelIpSetting.exe";
constexpr char kNames[] = "tests/windows/accessible-names.exe";
constexpr char kGiveText[] = "tests/windows/give-field-text.exe";
constexpr char kBoxCaption[] = "ZelIpSetting";
// The id Windows gives a message box's text.
constexpr int kMessageBoxText = 0xFFFF;
// The id of the line under the pages that confirms a send: none of its own.
constexpr int kConfirmation = 0;

// A language the window is run in: the locale Wine reads the user's
// language from, the .ts file its texts come from (none for English) and
// the face its windows are drawn in (none for the templates' own).
struct Language {
    const char* locale;
    const char* translations;
    // The keys, after Alt, of "Use DHCP" and of Port settings' two lists;
    // none for a key the test's X server cannot type (its keymap is US:
    // German's Alt+Ü is left to the Linux window's tests).
    const char* dhcpKey;
    const char* portKey;
    const char* printerKey;
    const char* face = nullptr;
};

constexpr Language kEnglish{"en_US.UTF-8", nullptr, "u", "d", "p"};
// Wine has no MS UI Gothic: Japanese windows take the proportional IPA font.
constexpr Language kTranslated[] = {{"ja_JP.UTF-8", "zelipsetting_ja.ts", "u", "d", "p", "IPAPGothic"},
                                    {"de_DE.UTF-8", "zelipsetting_de.ts", "d", "d", nullptr}};

// The translation of source in the .ts file, or source for English.
std::string InLanguage(const Language& language, const std::string& source)
{
    if (!language.translations)
        return source;
    std::ifstream file(std::string(ZEL_SOURCE_DIR) + "/i18n/" + language.translations);
    std::stringstream text;
    text << file.rdbuf();
    const std::string ts = text.str();
    const auto at = ts.find("<source>" + source + "</source>");
    const auto start = ts.find("<translation>", at);
    if (at == std::string::npos || start == std::string::npos)
        throw std::runtime_error("no translation of \"" + source + "\"");
    const auto from = start + std::string("<translation>").size();
    return ts.substr(from, ts.find("</translation>", from) - from);
}

// A text as accessible-names.exe prints it: each line break as \n.
std::string OnOneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// The template's %1 and %2 filled.
std::string Filled(std::string text, const std::string& first, const std::string& second)
{
    text.replace(text.find("%1"), 2, first);
    text.replace(text.find("%2"), 2, second);
    return text;
}

// The names MSAA gives the controls of a window (or, with column 2, their
// texts), by control id.
std::multimap<int, std::string> ParseNames(const std::string& printed, std::size_t column = 1)
{
    std::multimap<int, std::string> names;
    std::istringstream lines(printed);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        if (fields.size() > column)
            names.emplace(std::stoi(fields[0]), fields[column]);
    }
    return names;
}

std::string NameOf(const std::multimap<int, std::string>& names, int id)
{
    const auto found = names.find(id);
    return found == names.end() ? "(none)" : found->second;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class WineWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MakeLocales();
        display = std::make_unique<VirtualDisplay>();
        port = std::make_unique<PrinterPort>();
        session = std::make_unique<WineSession>(port->SlavePath());
        // Wine draws its own frames: without a window manager, closing a
        // managed window waits for one.
        session->Run("wine reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1");
    }

    // A test that failed may leave its windows open: end them, and with
    // them the wineserver, which the next test's first program starts
    // again in the same namespace.
    void TearDown() override
    {
        if (HasFailure())
            session->Run("wineserver -k; true");
    }

    static void TearDownTestSuite()
    {
        session.reset();
        port.reset();
        display.reset();
    }

    // Wine takes the user's language from the locale, which must exist:
    // made once into the build tree, so that the machine's stay as they are.
    static void MakeLocales()
    {
        // localedef makes the locale's folder, not the folders above it.
        std::filesystem::create_directories(ZEL_LOCALES_DIR);
        for (const Language& language : kTranslated) {
            const std::string locale = language.locale;
            const std::string folder = std::string(ZEL_LOCALES_DIR) + "/" + locale;
            const std::string make = "test -d " + folder + " || localedef -i " + locale.substr(0, locale.find('.')) +
                                     " -f UTF-8 " + folder;
            if (std::system(make.c_str()) != 0)
                throw std::runtime_error("cannot make the locale " + locale);
        }
    }

    // Starts the window in language and waits until it is shown.
    void Open(const Language& language = kEnglish)
    {
        current = language;
        session->Start(InCurrentLanguage() + " wine " + WindowsProgram(kWindow));
        main = display->WaitForWindow(Tr("Setting for ZEL-Series Printer"));
    }

    // The environment of a program run in the window's language.
    std::string InCurrentLanguage() const
    {
        return "LANG=" + std::string(current.locale) + " LC_ALL=" + current.locale + " LOCPATH=" + ZEL_LOCALES_DIR;
    }

    // The texts of the window titled title that reach past their controls,
    // drawn in its template's font and its pages' in theirs, each with by
    // how many pixels.
    std::vector<std::string> Clipped(const std::string& title, const DialogTemplate& dialog,
                                     const DialogTemplate& page)
    {
        const std::string printed = session->Run(InCurrentLanguage() + " wine " + WindowsProgram(kNames) + " " +
                                                 Quoted(title) + " " + FontArguments(dialog) + " " +
                                                 FontArguments(page));
        const auto texts = ParseNames(printed, 2);
        const auto overflows = ParseNames(printed, 3);
        std::vector<std::string> clipped;
        for (auto text = texts.begin(), overflow = overflows.begin(); overflow != overflows.end(); ++text, ++overflow) {
            if (overflow->second != "0")
                clipped.push_back(text->second + " by " + overflow->second + " px");
        }
        return clipped;
    }

    std::string FontArguments(const DialogTemplate& dialog) const
    {
        return Quoted(current.face ? current.face : dialog.fontFamily) + " " + std::to_string(dialog.pointSize);
    }

    // Escape ends the program.
    void Close()
    {
        display->Keys(main, {"Escape"});
        display->WaitUntilClosed(main, Tr("Setting for ZEL-Series Printer"));
    }

    std::string Tr(const std::string& source) const { return InLanguage(current, source); }

    // "Setting..." (the second push button from Exit, which has the focus
    // at the start, or from wherever F6 left it), then the list of the
    // radio button with mnemonic, and its item that key selects there.
    void ChooseDestination(const std::vector<std::string>& toSetting, const std::string& mnemonic,
                           const std::string& key)
    {
        std::vector<std::string> keys = toSetting;
        keys.push_back("Return");
        display->Keys(main, keys);
        const std::string dialog = display->WaitForWindow(Tr("Port settings"));
        display->Keys(dialog, {"alt+" + mnemonic, key, "Return"});
        display->WaitUntilClosed(dialog, Tr("Port settings"));
    }

    // The text of the message box that is open, then the box closed.
    std::string ReadAndCloseBox()
    {
        const std::string box = display->WaitForWindow(kBoxCaption);
        const auto texts = ParseNames(session->Run("wine " + WindowsProgram(kNames) + " " + kBoxCaption), 2);
        display->Keys(box, {"Return"});
        display->WaitUntilClosed(box, kBoxCaption);
        return NameOf(texts, kMessageBoxText);
    }

    // column 2: the controls' texts instead.
    std::multimap<int, std::string> NamesOf(const std::string& title, std::size_t column = 1)
    {
        return ParseNames(session->Run("wine " + WindowsProgram(kNames) + " " + Quoted(title)), column);
    }

    static std::unique_ptr<VirtualDisplay> display;
    static std::unique_ptr<PrinterPort> port;
    static std::unique_ptr<WineSession> session;
    Language current = kEnglish;
    std::string main;
};

std::unique_ptr<VirtualDisplay> WineWindow::display;
std::unique_ptr<PrinterPort> WineWindow::port;
std::unique_ptr<WineSession> WineWindow::session;

// Each task from the state the one before left: the focus on the push
// button that had it last.
struct Task {
    const char* description;
    std::function<void(VirtualDisplay&, const std::string& window, const Language&)> keys;
    FrameContent frame;
};

const std::vector<Task>& PortTasks()
{
    static const std::vector<Task> tasks{
        {"static address: typed on, full stops to the next field, F6 out, Tab to Set",
         [](VirtualDisplay& d, const std::string& w, const Language&) {
             d.Keys(w, {"F6"});
             d.Type(w, "1921680.10.2552552550.10.0.0.1");
             d.Keys(w, {"F6", "Tab", "Return"});
         },
         StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 10, 0, 0, 1})},
        {"DHCP: Alt+U from the push button, Set again",
         [](VirtualDisplay& d, const std::string& w, const Language& l) {
             d.Keys(w, {std::string("alt+") + l.dhcpKey, "F6", "Return"});
         },
         DhcpContent()},
        {"Display: Tab to it, the notice closed first", [](VirtualDisplay& d, const std::string& w, const Language&) {
             d.Keys(w, {"Tab", "Return"});
             const std::string box = d.WaitForWindow(kBoxCaption);
             d.Keys(box, {"Return"});
             d.WaitUntilClosed(box, kBoxCaption);
         },
         DisplayContent()},
        {"Sound page by Ctrl+Tab, Buzzer checked from the start, Set",
         [](VirtualDisplay& d, const std::string& w, const Language&) {
             d.Keys(w, {"shift+Tab", "ctrl+Tab", "Return"});
         },
         OutputTypeContent(true)},
        {"Sound: F6 into the page, Down to Sound, F6 out, Set",
         [](VirtualDisplay& d, const std::string& w, const Language&) { d.Keys(w, {"F6", "Down", "F6", "Return"}); },
         OutputTypeContent(false)},
    };
    return tasks;
}

TEST_F(WineWindow, SixTasksByKeysAloneWithTheBytesExactInEachLanguage)
{
    std::vector<Language> languages{kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        Open(language);
        const std::string caption = Tr("Setting for ZEL-Series Printer");
        ChooseDestination({"Tab"}, language.portKey, "Home"); // COM1: comes first
        EXPECT_EQ(NameOf(NamesOf(caption), IDC_OUTPUT_NAME), "COM1:");
        std::string sent = Tr("Sent to %1.");
        sent.replace(sent.find("%1"), 2, "COM1:");
        for (const Task& task : PortTasks()) {
            SCOPED_TRACE(task.description);
            const CommandFrame frame = BuildFrame(task.frame);
            task.keys(*display, main, language);
            EXPECT_EQ(port->WaitForSent(frame.size()), frame);
            // Said under the pages, without a box to dismiss.
            EXPECT_EQ(NameOf(NamesOf(caption, 2), kConfirmation), sent);
        }
        if (language.printerKey) {
            // The printer: back to the IP page; "Setting..." is before Set.
            // Own: the queue of this test alone, the only name with O.
            const int before = NewestJobId("Own");
            ChooseDestination({"ctrl+Tab", "shift+Tab"}, language.printerKey, "o");
            EXPECT_EQ(NameOf(NamesOf(caption), IDC_OUTPUT_NAME), "Own");
            display->Keys(main, {"Tab", "Return"});
            const std::optional<CupsJob> job = WaitForFinishedJob("Own", before);
            ASSERT_TRUE(job.has_value());
            EXPECT_EQ(job->title, "Firmware Data");
            EXPECT_EQ(TakeCapture("own.bin"), BuildFrame(DhcpContent()));
        }
        Close();
        EXPECT_TRUE(port->ReadSent().empty());
    }
}

TEST_F(WineWindow, FailedSendSaysFailledWithItsCauseUnder)
{
    Open();
    ChooseDestination({"Tab"}, "d", "Home");
    // Another program holds the port. "Display", as its notice says first.
    ASSERT_EQ(ioctl(port->Slave(), TIOCEXCL), 0);
    display->Keys(main, {"Tab", "Tab", "Return"});
    ReadAndCloseBox();
    const std::string said = ReadAndCloseBox();
    ASSERT_EQ(ioctl(port->Slave(), TIOCNXCL), 0);
    EXPECT_EQ(said, "failled\\n\\nThe port COM1: is in use by another program. Close that program and try again.");
    Close();
    EXPECT_TRUE(port->ReadSent().empty());
}

// A dictation tool or another program gives a field its text: the edit's
// limit used to cut "1000" to "100".
TEST_F(WineWindow, TextAProgramGivesAnOctetFieldIsNeverCut)
{
    Open();
    const std::string caption = Tr("Setting for ZEL-Series Printer");
    // The field's text afterwards.
    const auto give = [&](const std::string& how, const std::string& text) {
        std::string held = session->Run("wine " + WindowsProgram(kGiveText) + " " + Quoted(caption) + " " +
                                        std::to_string(IDC_IP_1) + " " + how + " " + text);
        while (!held.empty() && (held.back() == '\n' || held.back() == '\r'))
            held.pop_back();
        return held;
    };
    for (const char* how : {"settext", "replacesel"}) {
        SCOPED_TRACE(how);
        EXPECT_EQ(give(how, "1000"), "");
        EXPECT_EQ(ReadAndCloseBox(), "Please input range(0-255)");
    }
    EXPECT_EQ(give("replacesel", "19"), "19");
    EXPECT_EQ(give("replacesel", "2"), "192");
    Close();
}

TEST_F(WineWindow, ScreenReadersHearEachFieldAndListByItsName)
{
    Open();
    const auto names = NamesOf(Tr("Setting for ZEL-Series Printer"));
    const char* rows[] = {"IP address", "netmask", "GW address"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NameOf(names, IDC_IP_1 + i), Filled("%1, octet %2", rows[i / 4], std::to_string(i % 4 + 1)));
    }
    EXPECT_EQ(NameOf(names, IDC_TAB), "Printer settings");
    display->Keys(main, {"Tab", "Return"});
    const std::string dialog = display->WaitForWindow(Tr("Port settings"));
    const auto lists = NamesOf(Tr("Port settings"));
    EXPECT_EQ(NameOf(lists, IDC_PORT_LIST), "Output directly to port");
    EXPECT_EQ(NameOf(lists, IDC_PRINTER_LIST), "Output to printer driver");
    display->Keys(dialog, {"Escape"});
    display->WaitUntilClosed(dialog, Tr("Port settings"));
    Close();
}

// Japanese and German from the user's language: the captions, the names
// and the messages translated, and a task done in each.
TEST_F(WineWindow, TranslatedWindowsDoTheirTasks)
{
    const std::string checkDisplay = "The network information is output to the 7-segment of the Braille printer.\n"
                                     "Please check the 7-segment display.";
    for (const Language& language : kTranslated) {
        SCOPED_TRACE(language.locale);
        Open(language);
        EXPECT_EQ(NameOf(NamesOf(Tr("Setting for ZEL-Series Printer")), IDC_IP_2),
                  Filled(Tr("%1, octet %2"), Tr("IP address"), "2"));
        ChooseDestination({"Tab"}, "d", "Home");
        display->Keys(main, {"Tab", "Tab", "Return"});
        EXPECT_EQ(ReadAndCloseBox(), OnOneLine(Tr(checkDisplay)));
        const CommandFrame frame = BuildFrame(DisplayContent());
        EXPECT_EQ(port->WaitForSent(frame.size()), frame);
        Close();
    }
}

TEST_F(WineWindow, EveryTextFitsItsControlInEachLanguage)
{
    // Both pages are measured in one font.
    ASSERT_EQ(std::string(TabIpTemplate().fontFamily), TabSoundTemplate().fontFamily);
    ASSERT_EQ(TabIpTemplate().pointSize, TabSoundTemplate().pointSize);
    std::vector<Language> languages{kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        Open(language);
        // The hidden page's controls are measured too.
        EXPECT_EQ(Clipped(Tr("Setting for ZEL-Series Printer"), MainTemplate(), TabIpTemplate()),
                  std::vector<std::string>{});
        display->Keys(main, {"Tab", "Return"});
        const std::string dialog = display->WaitForWindow(Tr("Port settings"));
        EXPECT_EQ(Clipped(Tr("Port settings"), PortSettingsTemplate(), PortSettingsTemplate()),
                  std::vector<std::string>{});
        display->Keys(dialog, {"Escape"});
        display->WaitUntilClosed(dialog, Tr("Port settings"));
        Close();
    }
}

} // namespace
} // namespace zel::test
