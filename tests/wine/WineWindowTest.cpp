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
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <sys/ioctl.h>

namespace zel::test {
namespace {

constexpr char kWindow[] = "bin/ZelIpSetting.exe";
constexpr char kNames[] = "tests/windows/accessible-names.exe";
constexpr char kBoxCaption[] = "ZelIpSetting";
// The id Windows gives a message box's text.
constexpr int kMessageBoxText = 0xFFFF;

// A language the window is run in: the locale Wine reads the user's
// language from, and the .ts file its texts come from (none for English).
struct Language {
    const char* locale;
    const char* translations;
};

constexpr Language kEnglish{"en_US.UTF-8", nullptr};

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

// The names MSAA gives the controls of a window, by control id.
std::multimap<int, std::string> ParseNames(const std::string& printed)
{
    std::multimap<int, std::string> names;
    std::istringstream lines(printed);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            names.emplace(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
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
        display = std::make_unique<VirtualDisplay>();
        port = std::make_unique<PrinterPort>();
        session = std::make_unique<WineSession>(port->SlavePath());
        // Wine draws its own frames: without a window manager, closing a
        // managed window waits for one.
        session->Run("wine reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1");
    }

    static void TearDownTestSuite()
    {
        session.reset();
        port.reset();
        display.reset();
    }

    // Starts the window in language and waits until it is shown.
    void Open(const Language& language = kEnglish)
    {
        current = language;
        session->Start("LANG=" + std::string(language.locale) + " LC_ALL=" + language.locale + " LOCPATH=" +
                       ZEL_LOCALES_DIR + " wine " + WindowsProgram(kWindow));
        main = display->WaitForWindow(Tr("Setting for ZEL-Series Printer"));
    }

    // Escape ends the program.
    void Close()
    {
        display->Keys(main, {"Escape"});
        display->WaitUntilGone(Tr("Setting for ZEL-Series Printer"));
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
        display->WaitUntilGone(Tr("Port settings"));
    }

    // The text of the message box that is open, then the box closed.
    std::string ReadAndCloseBox()
    {
        const std::string box = display->WaitForWindow(kBoxCaption);
        const auto names = ParseNames(session->Run("wine " + WindowsProgram(kNames) + " " + kBoxCaption));
        display->Keys(box, {"Return"});
        display->WaitUntilGone(kBoxCaption);
        return NameOf(names, kMessageBoxText);
    }

    std::multimap<int, std::string> NamesOf(const std::string& title)
    {
        return ParseNames(session->Run("wine " + WindowsProgram(kNames) + " " + Quoted(title)));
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
    std::function<void(VirtualDisplay&, const std::string& window)> keys;
    FrameContent frame;
};

const std::vector<Task>& PortTasks()
{
    static const std::vector<Task> tasks{
        {"static address: typed on, full stops to the next field, F6 out, Tab to Set",
         [](VirtualDisplay& d, const std::string& w) {
             d.Keys(w, {"F6"});
             d.Type(w, "1921680.10.2552552550.10.0.0.1");
             d.Keys(w, {"F6", "Tab", "Return"});
         },
         StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 10, 0, 0, 1})},
        {"DHCP: Alt+U from the push button, Set again",
         [](VirtualDisplay& d, const std::string& w) { d.Keys(w, {"alt+u", "F6", "Return"}); },
         DhcpContent()},
        {"Display: Tab to it, the notice closed first", [](VirtualDisplay& d, const std::string& w) {
             d.Keys(w, {"Tab", "Return"});
             d.Keys(d.WaitForWindow(kBoxCaption), {"Return"});
         },
         DisplayContent()},
        {"Sound page by Ctrl+Tab, Buzzer checked from the start, Set",
         [](VirtualDisplay& d, const std::string& w) { d.Keys(w, {"shift+Tab", "ctrl+Tab", "Return"}); },
         OutputTypeContent(true)},
        {"Sound: F6 into the page, Down to Sound, F6 out, Set",
         [](VirtualDisplay& d, const std::string& w) { d.Keys(w, {"F6", "Down", "F6", "Return"}); },
         OutputTypeContent(false)},
    };
    return tasks;
}

TEST_F(WineWindow, SixTasksByKeysAloneWithTheBytesExact)
{
    Open();
    ChooseDestination({"Tab"}, "d", "Home"); // COM1: comes first
    EXPECT_EQ(NameOf(NamesOf(Tr("Setting for ZEL-Series Printer")), IDC_OUTPUT_NAME), "COM1:");
    for (const Task& task : PortTasks()) {
        SCOPED_TRACE(task.description);
        const CommandFrame frame = BuildFrame(task.frame);
        task.keys(*display, main);
        EXPECT_EQ(port->WaitForSent(frame.size()), frame);
    }
    // The printer: back to the IP page; "Setting..." is before Set.
    const int before = NewestJobId("Zel");
    ChooseDestination({"ctrl+Tab", "shift+Tab"}, "p", "z"); // Zel, the only name with Z
    EXPECT_EQ(NameOf(NamesOf(Tr("Setting for ZEL-Series Printer")), IDC_OUTPUT_NAME), "Zel");
    display->Keys(main, {"Tab", "Return"});
    const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->title, "Firmware Data");
    EXPECT_EQ(TakeCapture("zel.bin"), BuildFrame(DhcpContent()));
    Close();
    EXPECT_TRUE(port->ReadSent().empty());
}

} // namespace
} // namespace zel::test
