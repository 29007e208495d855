// ZelIpSetting.exe under Wine, driven by keys alone on an X server of the
// test's own: a pty is COM1, the private cupsd serves winspool, and every
// program of the test shares one Wine session. What the user hears is read
// through MSAA (accessible-names.exe), as a screen reader reads it.
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/VirtualDisplay.h"
#include "tests/wine/WineRun.h"
#include "tests/wine/WineSession.h"

#include "output/posix/terminal/UniqueFd.h"
#include "protocol/CommandFrames.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <vector>

namespace zel::test {
namespace {

constexpr char kWindow[] = "bin/ZelIpSetting.exe";
constexpr char kNames[] = "tests/win32/accessible-names.exe";
constexpr char kEvents[] = "tests/win32/win-events.exe";
constexpr char kDeviceChange[] = "tests/win32/device-change.exe";
constexpr char kAddPrinter[] = "tests/win32/add-printer.exe";
// Where Wine's spooler keeps the ports it lists, read at every EnumPortsW.
constexpr char kPortsKey[] = R"('HKLM\Software\Microsoft\Windows NT\CurrentVersion\Ports')";
constexpr char kGiveText[] = "tests/win32/give-field-text.exe";
constexpr char kBoxCaption[] = "ZelIpSetting";
// The id Windows gives a message box's text.
constexpr int kMessageBoxText = 0xFFFF;
// WinEvents as <winuser.h> numbers them, and the client area's object id.
constexpr int kEventSystemAlert = 0x0002;
constexpr int kEventObjectSelection = 0x8006;
constexpr int kEventObjectLiveRegionChanged = 0x8019;
constexpr int kEventObjectFocus = 0x8005;
constexpr int kObjidClient = -4;
// How many times F6 is pressed into a page until its focus event is heard.
constexpr int kFocusTries = 3;
// How long one read of the window through MSAA may take, how often it is
// tried, and timeout(1)'s status for one that ran out of time.
constexpr int kProbeLimitSeconds = 60;
constexpr int kProbeTries = 3;
constexpr int kTimedOut = 124;
// The id of the line under the pages that confirms a send: none of its own.
constexpr int kConfirmation = 0;
constexpr int kDefaultDpi = 96;
// 100 %, 125 %, 150 % and 200 % of Windows' display settings.
constexpr int kDpis[] = {kDefaultDpi, 120, 144, 192};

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

// The frame "left,top,right,bottom" that accessible-names.exe prints.
struct Frame {
    long left = 0, top = 0, right = 0, bottom = 0;
};

Frame ParseFrame(const std::string& text)
{
    Frame frame;
    if (std::sscanf(text.c_str(), "%ld,%ld,%ld,%ld", &frame.left, &frame.top, &frame.right, &frame.bottom) != 4)
        throw std::runtime_error("no frame: " + text);
    return frame;
}

bool Inside(const Frame& inner, const Frame& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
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

// What accessible-names.exe prints of each control, after its id.
constexpr std::size_t kName = 1;
constexpr std::size_t kText = 2;
constexpr std::size_t kDescription = 3;
constexpr std::size_t kShortcut = 4;
constexpr std::size_t kOverflow = 5;
constexpr std::size_t kControlFrame = 6;
// Its lines of the window itself.
constexpr int kItself = -100;
constexpr int kWorkArea = -101;
constexpr int kFocus = -102;

// The names MSAA gives the controls of a window (or, with column kText,
// their texts ...), by control id.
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
        if (dpi != kDefaultDpi)
            SetDpi(kDefaultDpi);
    }

    // The DPI of the programs started from now on: Wine's LogPixels, in
    // the session's own prefix.
    void SetDpi(int value)
    {
        session->Run("wine reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " +
                     std::to_string(value) + " /f >/dev/null 2>&1");
        dpi = value;
    }

    static void TearDownTestSuite()
    {
        session.reset();
        port.reset();
        display.reset();
    }

    // Wine takes the user's language from the locale, which must exist:
    // made once into the build tree, so that the machine's stay as they are.
    // The window's test groups start at once: one makes them, under a lock.
    static void MakeLocales()
    {
        // localedef makes the locale's folder, not the folders above it.
        std::filesystem::create_directories(ZEL_LOCALES_DIR);
        const UniqueFd lock(open(ZEL_LOCALES_DIR "/.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        if (lock.Get() < 0 || flock(lock.Get(), LOCK_EX) != 0)
            throw std::runtime_error("cannot lock the locales' folder");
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
        const std::string printed = Measured(title, dialog, page);
        auto texts = ParseNames(printed, kText);
        // The window's own lines have no overflow.
        texts.erase(texts.begin(), texts.lower_bound(0));
        auto overflows = ParseNames(printed, kOverflow);
        std::vector<std::string> clipped;
        for (auto text = texts.begin(), overflow = overflows.begin(); overflow != overflows.end(); ++text, ++overflow) {
            if (overflow->second != "0")
                clipped.push_back(text->second + " by " + overflow->second + " px");
        }
        return clipped;
    }

    // What accessible-names.exe prints of the window titled title, with the
    // columns that need its fonts.
    std::string Measured(const std::string& title, const DialogTemplate& dialog, const DialogTemplate& page)
    {
        return session->Run(InCurrentLanguage() + " wine " + WindowsProgram(kNames) + " " + Quoted(title) + " " +
                            FontArguments(dialog) + " " + FontArguments(page));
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

    // The text of the message box that is open, then the box closed with
    // key.
    std::string ReadAndCloseBox(const std::string& key = "Return")
    {
        const std::string box = display->WaitForWindow(kBoxCaption);
        const auto texts = ParseNames(session->Run("wine " + WindowsProgram(kNames) + " " + kBoxCaption), 2);
        display->Keys(box, {key});
        display->WaitUntilClosed(box, kBoxCaption);
        return NameOf(texts, kMessageBoxText);
    }

    // Has win-events.exe listen to the window titled title from now on,
    // into file, until it has heard an event of each number in awaited;
    // returns when its hook is in place.
    void Listen(const std::string& title, const std::string& file, std::initializer_list<int> awaited)
    {
        std::string numbers;
        for (const int event : awaited)
            numbers += " " + std::to_string(event);
        session->Start("wine " + WindowsProgram(kEvents) + " " + Quoted(title) + numbers + " >" + file +
                       " 2>/dev/null");
        WaitForLine(file, "ready");
    }

    // What the listener wrote to file, once it holds a line that starts
    // with start; throws when none came within 30 s.
    std::string WaitForLine(const std::string& file, const std::string& start)
    {
        std::string heard;
        if (!HeardWithin(file, start, std::chrono::seconds(30), heard))
            throw std::runtime_error("no event \"" + start + "\" within 30 s; heard:\n" + heard);
        return heard;
    }

    // Whether the listener wrote a line that starts with start to file
    // within bound; heard: what it wrote.
    bool HeardWithin(const std::string& file, const std::string& start, std::chrono::seconds bound,
                     std::string& heard)
    {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (true) {
            heard = session->Run("cat " + file + " 2>/dev/null; true");
            if (heard.starts_with(start) || heard.find("\n" + start) != std::string::npos)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // F6 into the IP page, once the listener hears the window: Wine hands
    // a new hook its first events only once the window's thread has
    // learnt of it, which a loaded machine may delay. F6 goes in and out,
    // so it is pressed twice more each time the focus event stays unheard.
    void IntoPageHeard(const std::string& file)
    {
        const std::string focused =
            std::to_string(kEventObjectFocus) + "\t" + std::to_string(IDC_IP_1) + "\t" + std::to_string(kObjidClient);
        display->Keys(main, {"F6"});
        std::string heard;
        for (int tries = 1; !HeardWithin(file, focused, std::chrono::seconds(10), heard); ++tries) {
            if (tries == kFocusTries)
                throw std::runtime_error("the focus in the IP page was never heard; heard:\n" + heard);
            display->Keys(main, {"F6", "F6"});
        }
    }

    // column 2: the controls' texts instead.
    // The probe was seen, rarely and on a busy machine, never to end while
    // the window it read went on answering: such a probe is ended after a
    // bound and started again.
    std::multimap<int, std::string> NamesOf(const std::string& title, std::size_t column = 1)
    {
        for (int tries = 1;; ++tries) {
            int status = 0;
            const std::string names = session->Run("timeout " + std::to_string(kProbeLimitSeconds) + " wine " +
                                                       WindowsProgram(kNames) + " " + Quoted(title),
                                                   &status);
            if (status != kTimedOut || tries == kProbeTries)
                return ParseNames(names, column);
        }
    }

    static std::unique_ptr<VirtualDisplay> display;
    static std::unique_ptr<PrinterPort> port;
    static std::unique_ptr<WineSession> session;
    Language current = kEnglish;
    std::string main;
    int dpi = kDefaultDpi;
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
             d.Type(w, "1921680.10.2552552550.1921680.1");
             d.Keys(w, {"F6", "Tab", "Return"});
         },
         StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})},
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

// At 150 %, where the window's controls were grown for a larger font.
TEST_F(WineWindow, SixTasksByKeysAloneWithTheBytesExactInEachLanguage)
{
    SetDpi(144);
    std::vector<Language> languages{kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        Open(language);
        const std::string caption = Tr("Setting for ZEL-Series Printer");
        ChooseDestination({"Tab"}, language.portKey, "Home"); // COM1: comes first
        EXPECT_EQ(NameOf(NamesOf(caption), IDC_OUTPUT_NAME), "COM1:");
        // The sentence's own full stop after the port, not "COM1:.".
        std::string sent = Tr("Sent to %1.");
        sent.replace(sent.find("%1"), 2, "COM1");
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

// No, the default, sends nothing and leads to the field to correct; what is
// typed there next is what Set sends. Yes sends the address as typed.
TEST_F(WineWindow, AnAddressThatMayNotWorkIsSentOnlyAfterYes)
{
    const std::string question = "The gateway 192.168.1.1 is not in the printer's network 192.168.0.0/24; the "
                                 "printer could not reach it.\\n\\nSend anyway?";
    Open();
    ChooseDestination({"Tab"}, "d", "Home");
    display->Keys(main, {"F6"});
    display->Type(main, "1921680.10.2552552550.1921681.1");
    display->Keys(main, {"F6", "Tab", "Return"});
    EXPECT_EQ(ReadAndCloseBox(), question);
    // The gateway's first octet has the focus: cleared, then no gateway.
    display->Keys(main, {"End", "BackSpace", "BackSpace", "BackSpace"});
    display->Type(main, "0.0.0.0");
    display->Keys(main, {"F6", "Return"});
    const CommandFrame corrected = MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 0, 0, 0, 0});
    // Every byte sent: the first address never went.
    EXPECT_EQ(port->WaitForSent(corrected.size()), corrected);

    // Tab within the page leads round to the first octet: a loopback address.
    display->Keys(main, {"F6", "Tab"});
    display->Type(main, "127");
    display->Keys(main, {"F6", "Return"});
    EXPECT_EQ(ReadAndCloseBox("y"), "The IP address 127.168.0.10 is a loopback address (127.x.x.x), which never "
                                    "reaches a network.\\n\\nSend anyway?");
    const CommandFrame loopback = MakeStaticAddressFrame({127, 168, 0, 10, 255, 255, 255, 0, 0, 0, 0, 0});
    EXPECT_EQ(port->WaitForSent(loopback.size()), loopback);

    // The printer: No sends no job; the next job is the DHCP frame alone.
    const int before = NewestJobId("Own");
    ChooseDestination({"shift+Tab"}, "p", "o");
    display->Keys(main, {"Tab", "Return"});
    ReadAndCloseBox();
    display->Keys(main, {"alt+u", "F6", "Return"});
    const std::optional<CupsJob> job = WaitForFinishedJob("Own", before);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(TakeCapture("own.bin"), BuildFrame(DhcpContent()));
    EXPECT_EQ(JobsAfter("Own", before).size(), 1u);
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

// Without the spooler's library (winspool.drv disabled for the window
// alone) neither list can be read: each list keeps its name and says why
// in its description, as the Linux window does, and the note under the
// buttons shows both, the dialog grown to hold it and wholly on the work
// area. The dialog says how to reach the lists, and Alt+P and Alt+D lead
// into them.
TEST_F(WineWindow, AListThatCannotBeReadIsDescribedAndShown)
{
    session->Start(InCurrentLanguage() + " WINEDLLOVERRIDES=\"$WINEDLLOVERRIDES;winspool.drv=d\" wine " +
                   WindowsProgram(kWindow));
    main = display->WaitForWindow(Tr("Setting for ZEL-Series Printer"));
    display->Keys(main, {"Tab", "Return"});
    const std::string title = Tr("Port settings");
    const std::string dialog = display->WaitForWindow(title);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::multimap<int, std::string> texts = NamesOf(title, kText);
    while (NameOf(texts, IDC_NOT_LISTED).find("printers") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        texts = NamesOf(title, kText);
    const auto names = NamesOf(title);
    const auto descriptions = NamesOf(title, kDescription);
    const std::string ports = NameOf(descriptions, IDC_PORT_LIST);
    const std::string printers = NameOf(descriptions, IDC_PRINTER_LIST);
    EXPECT_TRUE(ports.starts_with("Cannot read the list of ports (cannot load winspool.drv")) << ports;
    EXPECT_TRUE(printers.starts_with("Cannot read the list of printers (cannot load winspool.drv")) << printers;
    EXPECT_EQ(NameOf(descriptions, kItself),
              "Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys.");
    EXPECT_EQ(NameOf(names, IDC_PORT_LIST), "Output directly to port");
    EXPECT_EQ(NameOf(names, IDC_PRINTER_LIST), "Output to printer driver");
    EXPECT_EQ(NameOf(texts, IDC_NOT_LISTED), ports + "\\n" + printers);
    const Frame shown = ParseFrame(NameOf(texts, kItself));
    EXPECT_TRUE(Inside(shown, ParseFrame(NameOf(texts, kWorkArea)))) << NameOf(texts, kItself);
    const std::string note =
        NameOf(ParseNames(Measured(title, PortSettingsTemplate(), PortSettingsTemplate()), kControlFrame),
               IDC_NOT_LISTED);
    EXPECT_TRUE(Inside(ParseFrame(note), shown)) << note << " in " << NameOf(texts, kItself);
    EXPECT_EQ(Clipped(title, PortSettingsTemplate(), PortSettingsTemplate()), std::vector<std::string>{});

    for (const auto& [key, list] : {std::pair{"alt+p", IDC_PRINTER_LIST}, std::pair{"alt+d", IDC_PORT_LIST}}) {
        SCOPED_TRACE(key);
        display->Keys(dialog, {key});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string focused;
        while (focused != std::to_string(list) && std::chrono::steady_clock::now() < until)
            focused = NameOf(NamesOf(title, kText), kFocus);
        EXPECT_EQ(focused, std::to_string(list));
    }
    display->Keys(dialog, {"Escape"});
    display->WaitUntilClosed(dialog, title);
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

TEST_F(WineWindow, EveryTextFitsItsControlInEachLanguageAtEveryDpi)
{
    // Both pages are measured in one font.
    ASSERT_EQ(std::string(TabIpTemplate().fontFamily), TabSoundTemplate().fontFamily);
    ASSERT_EQ(TabIpTemplate().pointSize, TabSoundTemplate().pointSize);
    std::vector<Language> languages{kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    for (const int each : kDpis) {
        SetDpi(each);
        for (const Language& language : languages) {
            SCOPED_TRACE(std::string(language.locale) + " at " + std::to_string(each) + " DPI");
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
}

// A destination's name longer than its field (127 characters: a port the
// session's spooler lists, which leads to COM1's pty) ends in an ellipsis
// in the Output field and on the line under the pages; a screen reader
// reads it whole. End in the list chooses it, the last one.
TEST_F(WineWindow, LongNamesEndInAnEllipsisAndAreReadWhole)
{
    std::string name = "Z:\\dev\\..\\dev";
    while (name.size() < 121)
        name += "\\.";
    name += "\\ttyS0";
    ASSERT_EQ(name.size(), 127u);
    session->Run("wine reg add 'HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports' /v " + Quoted(name) +
                 " /t REG_SZ /d '' /f >/dev/null 2>&1");
    Open();
    const std::string caption = Tr("Setting for ZEL-Series Printer");
    ChooseDestination({"Tab"}, "d", "End");
    EXPECT_EQ(NameOf(NamesOf(caption), IDC_OUTPUT_NAME), name);
    // DHCP, then back to the push buttons and on to Set.
    display->Keys(main, {"alt+u", "F6", "Tab", "Return"});
    const CommandFrame frame = BuildFrame(DhcpContent());
    EXPECT_EQ(port->WaitForSent(frame.size()), frame);
    std::string sent = Tr("Sent to %1.");
    sent.replace(sent.find("%1"), 2, name);
    EXPECT_EQ(NameOf(NamesOf(caption, 2), kConfirmation), sent);
    EXPECT_EQ(NameOf(NamesOf(caption), kConfirmation), sent);
    EXPECT_EQ(Clipped(caption, MainTemplate(), TabIpTemplate()), std::vector<std::string>{});
    Close();
    session->Run("wine reg delete 'HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports' /v " + Quoted(name) +
                 " /f >/dev/null 2>&1");
}

// A row of tests/fixtures/screen-reader-table.tsv: what a screen reader
// gets from the main window, for both windows.
struct Heard {
    std::string step;
    std::string control;
    std::string read;
    std::vector<std::string> sources; // the text, then what fills its places
};

std::vector<Heard> ScreenReaderTable()
{
    std::ifstream file(std::string(ZEL_SOURCE_DIR) + "/tests/fixtures/screen-reader-table.tsv");
    std::vector<Heard> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        fields.resize(4);
        Heard row{fields[0], fields[1], fields[2], {}};
        for (std::size_t at = 0;; at += 3) {
            const std::size_t bar = fields[3].find(" | ", at);
            row.sources.push_back(fields[3].substr(at, bar - at));
            if (bar == std::string::npos)
                break;
            at = bar;
        }
        rows.push_back(row);
    }
    if (rows.empty())
        throw std::runtime_error("the screen reader table is empty");
    return rows;
}

// A .ts file's XML for the characters of text, and back.
constexpr std::pair<const char*, const char*> kEntities[] = {
    {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Escaped(std::string text)
{
    for (const auto& [entity, character] : kEntities)
        text = Replaced(text, character, entity);
    return text;
}

std::string Unescaped(std::string text)
{
    for (auto entity = std::rbegin(kEntities); entity != std::rend(kEntities); ++entity)
        text = Replaced(text, entity->first, entity->second);
    return text;
}

// A control's text as a screen reader's name: without "(&U)" or the "&".
std::string WithoutMnemonic(std::string text)
{
    const std::size_t open = text.find("(&");
    if (open != std::string::npos && text.find(')', open) == open + 3)
        return text.erase(open, 4);
    const std::size_t mark = text.find('&');
    return mark == std::string::npos ? text : text.erase(mark, 1);
}

TEST_F(WineWindow, ScreenReadersGetTheTableInEachLanguage)
{
    const std::map<std::string, int> controls{{"window", kItself},          {"status", kConfirmation},
                                              {"IDC_SETTING", IDC_SETTING}, {"IDC_IP_1", IDC_IP_1},
                                              {"IDC_GW_4", IDC_GW_4},       {"IDC_USE_DHCP", IDC_USE_DHCP}};
    const std::map<std::string, std::size_t> columns{{"name", kName}, {"description", kDescription}, {"text", kText}};
    const std::vector<Heard> table = ScreenReaderTable();
    std::vector<Language> languages{kEnglish};
    languages.insert(languages.end(), std::begin(kTranslated), std::end(kTranslated));
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        Open(language);
        const std::string caption = Tr("Setting for ZEL-Series Printer");
        const auto expectStep = [&](const std::string& step) {
            for (const Heard& row : table) {
                if (row.step != step)
                    continue;
                SCOPED_TRACE(row.step + " " + row.control + " " + row.read);
                const auto translated = [this](const std::string& source) { return Unescaped(Tr(Escaped(source))); };
                std::string wanted = row.sources[0].empty() ? "" : translated(row.sources[0]);
                for (std::size_t place = 1; place < row.sources.size(); ++place) {
                    const std::string& value = row.sources[place];
                    const std::string mark = "%" + std::to_string(place);
                    wanted.replace(wanted.find(mark), mark.size(), value == "{port}" ? "COM1:" : translated(value));
                }
                if (row.read == "name")
                    wanted = WithoutMnemonic(wanted);
                EXPECT_EQ(NameOf(NamesOf(caption, columns.at(row.read)), controls.at(row.control)), OnOneLine(wanted));
            }
        };
        expectStep("opened");
        // The mnemonic's letter once, in the shortcut, spelled as Windows spells it.
        EXPECT_EQ(NameOf(NamesOf(caption, kShortcut), IDC_USE_DHCP),
                  std::string("Alt+") + static_cast<char>(std::toupper(*language.dhcpKey)));
        // Centred in the work area, as the framework centres it.
        const auto frames = NamesOf(caption, kText);
        const Frame window = ParseFrame(NameOf(frames, kItself));
        const Frame area = ParseFrame(NameOf(frames, kWorkArea));
        EXPECT_LE(std::abs((window.left + window.right) - (area.left + area.right)), 2);
        EXPECT_LE(std::abs((window.top + window.bottom) - (area.top + area.bottom)), 2);

        // F1: the keys of the main window, in one box.
        display->Keys(main, {"F1"});
        EXPECT_EQ(ReadAndCloseBox(),
                  OnOneLine(Tr("Keys of this window:\n"
                               "Tab, Shift+Tab: the buttons Exit, Setting..., Set and Display.\n"
                               "F6: into the page, and back to the buttons.\n"
                               "Ctrl+Tab or Ctrl+Page Down: the next page; Ctrl+Shift+Tab or Ctrl+Page Up: the "
                               "previous one.\n"
                               "Alt+U: Use DHCP on the IPSetting page.\n"
                               "In an address field, a full stop or the third digit moves on to the next field.\n"
                               "Arrow keys: the other choice on the Sound page.\n"
                               "In Port settings, Alt+D: the list of ports; Alt+P: the list of printers.\n"
                               "Shift+F10: the menu with the version information.\n"
                               "Escape: close the window.")));
        expectStep("helped");

        // Port settings: wholly on the screen, its own keys on F1.
        display->Keys(main, {"Tab", "Return"});
        const std::string dialog = display->WaitForWindow(Tr("Port settings"));
        const auto dialogFrames = NamesOf(Tr("Port settings"), kText);
        EXPECT_TRUE(Inside(ParseFrame(NameOf(dialogFrames, kItself)), ParseFrame(NameOf(dialogFrames, kWorkArea))))
            << NameOf(dialogFrames, kItself);
        display->Keys(dialog, {"F1"});
        EXPECT_EQ(ReadAndCloseBox(), OnOneLine(Tr("Keys of this window:\n"
                                                  "Alt+D: the list of ports; Alt+P: the list of printers.\n"
                                                  "In a list, Down, Up, Home and End choose; Alt+Down opens it.\n"
                                                  "Tab, Shift+Tab: the buttons OK and Cancel, and the list.\n"
                                                  "Enter: OK. Escape: Cancel.")));
        display->Keys(dialog, {"alt+" + std::string(language.portKey), "Home", "Return"});
        display->WaitUntilClosed(dialog, Tr("Port settings"));
        expectStep("chosen");

        // Ctrl+Tab inside a page: the focus stays in the window, on the
        // push button it came from; the tab control says which tab is
        // selected now, and the status line is spoken, as a live region
        // and as an alert.
        const std::string events = std::string(ZEL_LOCALES_DIR) + "/../heard-events-" + language.locale + ".txt";
        // Until the page change is heard whole, in whatever order Wine
        // hands the events over: the window is read through MSAA after it.
        Listen(caption, events, {kEventObjectSelection, kEventObjectLiveRegionChanged, kEventSystemAlert});
        IntoPageHeard(events);
        display->Keys(main, {"ctrl+Tab"});
        std::string page = Tr("%1 page");
        page.replace(page.find("%1"), 2, Tr("Sound"));
        const std::string alert = std::to_string(kEventSystemAlert) + "\t" + std::to_string(kConfirmation) + "\t" +
                                  std::to_string(kObjidClient) + "\t0\t" + page;
        WaitForLine(events, alert);
        const std::string live = std::to_string(kEventObjectLiveRegionChanged) + "\t" +
                                 std::to_string(kConfirmation) + "\t" + std::to_string(kObjidClient) + "\t0\t" + page;
        const std::string heard = WaitForLine(events, live);
        const std::string selected = std::to_string(kEventObjectSelection) + "\t" + std::to_string(IDC_TAB) + "\t" +
                                     std::to_string(kObjidClient) + "\t2\t";
        EXPECT_NE(heard.find("\n" + selected), std::string::npos) << heard;
        expectStep("paged");
        EXPECT_EQ(NameOf(NamesOf(caption, kText), kFocus), std::to_string(IDC_SETTING));
        Close();
    }
}

// A port plugged in while Port settings is open: Windows tells the window
// (WM_DEVICECHANGE, sent here as Wine sends none) and the list gains the
// port, which a screen reader hears through the live line left of OK. Only
// a name in the registry of the test's own prefix: no device is behind it.
TEST_F(WineWindow, PortPluggedInWhileOpenIsAddedAndSaid)
{
    Open();
    display->Keys(main, {"Tab", "Return"});
    const std::string dialog = display->WaitForWindow(Tr("Port settings"));
    session->Run("wine reg add " + std::string(kPortsKey) + " /v COM7: /t REG_SZ /d '' /f >/dev/null 2>&1");
    session->Run("wine " + WindowsProgram(kDeviceChange));
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (said != "COM7: added" && std::chrono::steady_clock::now() < deadline)
        said = NameOf(NamesOf(Tr("Port settings"), 2), kConfirmation);
    EXPECT_EQ(said, "COM7: added");
    session->Run("wine reg delete " + std::string(kPortsKey) + " /v COM7: /f >/dev/null 2>&1");
    display->Keys(dialog, {"Escape"});
    display->WaitUntilClosed(dialog, Tr("Port settings"));
    Close();
}

// A queue the spooler gains or loses while Port settings is open: the
// dialog asks again every few seconds, and a screen reader hears each
// change once. Added through the spooler by another program, as an
// administrator adds one (Wine's winspool reads CUPS's own queues only
// when it starts).
TEST_F(WineWindow, QueueAddedAndRemovedWhileOpenIsSaid)
{
    Open();
    display->Keys(main, {"Tab", "Return"});
    const std::string dialog = display->WaitForWindow(Tr("Port settings"));
    const auto hear = [this](const std::string& wanted) {
        std::string said;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (said != wanted && std::chrono::steady_clock::now() < deadline)
            said = NameOf(NamesOf(Tr("Port settings"), 2), kConfirmation);
        EXPECT_EQ(said, wanted);
    };
    int status = -1;
    session->Run("wine " + WindowsProgram(kAddPrinter) + " Zel-Added >/dev/null 2>&1", &status);
    ASSERT_EQ(status, 0);
    hear("Zel-Added added");
    session->Run("wine " + WindowsProgram(kAddPrinter) + " -d Zel-Added >/dev/null 2>&1", &status);
    ASSERT_EQ(status, 0);
    hear("Zel-Added removed");
    display->Keys(dialog, {"Escape"});
    display->WaitUntilClosed(dialog, Tr("Port settings"));
    Close();
}

} // namespace
} // namespace zel::test
