/*
 * Drives a MainWindowPresenter with a host that writes down what it is told as lines of English
 * and a writer that accepts every frame. A test calls the presenter's handlers as the window
 * would, then compares the recorded lines in order, so an extra, missing or misplaced call fails
 * it. Lines left from setting up are cleared first where they would get in the way. The number of
 * frames that reached the writer shows whether a command really sent something.
 */
#include "tests/behaviour/Catalog.h"
#include "tests/behaviour/FieldControls.h"

#include "behaviour/MainWindowPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::test {

namespace {

// What a host was told to do, one line each, in English.
class RecordingHost : public WindowHost {
public:
    void ShowMessage(const Message& message) override
    {
        // The detail follows " / " when there is one; a message without detail leaves no separator
        // behind, so the expected lines show which of the two it was.
        said.push_back("box: " + English(message.text) + (English(message.detail).empty() ? "" : " / " +
                                                                                                   English(message.detail)));
    }
    bool Ask(const Message& question) override
    {
        said.push_back("ask: " + English(question.text) + " / " + English(question.detail));
        return answer;
    }
    void Focus(int id, bool selectText) override
    {
        said.push_back("focus " + std::to_string(id) + (selectText ? " selected" : ""));
    }
    void SetText(int id, const Wording& text) override
    {
        said.push_back("text " + std::to_string(id) + ": " + English(text));
    }
    void Describe(int id, const Wording& description) override
    {
        said.push_back("describe " + std::to_string(id) + ": " + English(description));
    }
    void DescribeWindow(const Wording& description) override { said.push_back("window: " + English(description)); }
    void SayStatus(const Wording& text) override { said.push_back("status: " + English(text)); }
    // Recorded as a pair of words so that the expected lines also prove the order: "busy" before
    // the send and "idle" before its result is said.
    void ShowSendUnderWay(bool underWay) override { said.push_back(underWay ? "busy" : "idle"); }

    std::vector<std::string> said;
    bool answer = false; // to every question
};

// Takes every frame, as a port that a printer reads.
class TakingWriter : public FrameWriter {
public:
    SendResult Send(std::span<const std::uint8_t> frame, const OutputDestination& destination) override
    {
        // The span only views the caller's bytes, so they are copied to be still there when the
        // test counts the frames.
        sent.emplace_back(frame.begin(), frame.end());
        // An empty failure and no paused queue: the presenter goes on to say "Sent to ...".
        return {destination, {}, false};
    }

    std::vector<CommandFrame> sent;
};

// Members are initialised in the order they stand here: the pages before the behaviour built from
// them, and the presenter last, since it is given the three before it. Moving one up would hand
// over an object not yet constructed.
struct PresentedWindow {
    IpSettingBehaviour ipPage;
    SoundBehaviour soundPage;
    MainWindowBehaviour main{ipPage, soundPage};
    RecordingHost host;
    TakingWriter writer;
    MainWindowPresenter presenter{main, host, writer};
};

std::string Id(int id)
{
    return std::to_string(id);
}

TEST(MainWindowPresenter, OpensWithItsGuidanceAndDescriptionsAndSaysTheGuidanceOnce)
{
    PresentedWindow window;
    window.presenter.OnOpened();
    std::vector<std::string> opened{
        "window: F6 goes into the page and back. Ctrl+Tab selects the next page. F1 lists all keys.",
        "describe " + Id(IDC_SETTING) + ": Chooses the port or printer that the settings are sent to."};
    // Relies on the ids of the address, netmask and gateway fields running on without a gap or
    // another control between them.
    for (int id = IDC_IP_1; id <= IDC_GW_4; ++id)
        opened.push_back("describe " + Id(id) + ": 0 to 255");
    // The guidance is heard from "Exit", where Tab alone never leads into the pages.
    opened.push_back("focus " + Id(IDOK));
    EXPECT_EQ(window.host.said, opened);
    window.host.said.clear();
    // The first deactivation empties the window's description and the second has nothing left to
    // take back, so a single "window: " line is expected for the two calls.
    window.presenter.OnDeactivated();
    window.presenter.OnDeactivated();
    EXPECT_EQ(window.host.said, std::vector<std::string>{"window: "});
}

TEST(MainWindowPresenter, CarriesEachCommandToItsEnd)
{
    const std::string noDestination =
        "box: Please select output destination. / Press \"Setting...\" to choose the port or printer to send to.";
    // The command is a plain function pointer, so the lambdas in the rows cannot capture; whatever
    // they need comes in through the window or is built inside them.
    const struct {
        const char* task;
        const char* destination; // none: nothing chosen
        void (*command)(PresentedWindow&);
        std::vector<std::string> said;
        std::size_t framesSent;
    } rows[] = {
        {"Set without a destination", nullptr,
         [](PresentedWindow& w) { w.presenter.OnSetClicked(FieldControls{}.Octets(kValidOctets)); },
         {"status: ", noDestination}, 0},
        {"Set to a Windows port", "COM1:",
         [](PresentedWindow& w) { w.presenter.OnSetClicked(FieldControls{}.Octets(kValidOctets)); },
         {"status: ", "busy", "idle", "status: Sent to COM1."}, 1},
        {"a bad octet: the message, then the field to correct, its text as it is", "/dev/ttyUSB0",
         [](PresentedWindow& w) {
             FieldControls controls;
             // The valid octets go in first and one of them is then overwritten, so that 300 in
             // octet 2 of the netmask is the one thing to complain about.
             controls.Octets(kValidOctets).texts[IDC_MASK_2] = u"300";
             w.presenter.OnSetClicked(controls);
         },
         {"status: ", "box: Please input range(0-255) / netmask, octet 2 holds 300, which is more than 255.",
          "focus " + Id(IDC_MASK_2)},
         0},
        {"Display: the notice first, then the send", "Zel", [](PresentedWindow& w) { w.presenter.OnDisplayClicked(); },
         {"status: ",
          "box: The network information is output to the 7-segment of the Braille printer.\nPlease check the "
          "7-segment display.",
          "busy", "idle", "status: Sent to Zel."},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.task);
        PresentedWindow window;
        if (row.destination)
            window.presenter.OnDestinationChosen(1, row.destination);
        // Choosing a destination writes lines of its own, which a test below checks; here they
        // would stand before those of the command.
        window.host.said.clear();
        row.command(window);
        EXPECT_EQ(window.host.said, row.said);
        // Rows that end in a message expect 0 frames: nothing went out before the refusal. The
        // others expect exactly one.
        EXPECT_EQ(window.writer.sent.size(), row.framesSent);
    }
}

// The line under the pages spoke of the destination before: it goes.
TEST(MainWindowPresenter, AChosenDestinationIsShownDescribedAndClearsTheStatusLine)
{
    PresentedWindow window;
    // 0 stands for a printer queue, as "Output to printer driver" below shows; the rows above pass
    // 1 for a port.
    window.presenter.OnDestinationChosen(0, "Zel");
    EXPECT_EQ(window.host.said,
              (std::vector<std::string>{"text " + Id(IDC_OUTPUT_TYPE) + ": Output to printer driver",
                                        "text " + Id(IDC_OUTPUT_NAME) + ": Zel",
                                        "describe " + Id(IDC_SETTING) + ": Output to printer driver: Zel",
                                        "status: "}));
}

// Keys move the focus as the keyboard does: an octet field's text selected.
TEST(MainWindowPresenter, SaysThePageCtrlTabShowsAndMovesTheFocusByKeys)
{
    PresentedWindow window;
    // The focus is reported to the behaviour directly, as the presenter shares that object with
    // the test.
    window.main.OnFocusChanged(IDC_SET);
    window.presenter.OnSwitchPane(IDC_SET, FieldControls{});
    // Returns the index of the page to show: from page 0 forward to 1, the page that the status
    // line calls "Sound page".
    EXPECT_EQ(window.presenter.OnNextTab(true, IDC_IP_1), 1);
    EXPECT_TRUE(window.presenter.OnTabKey(IDC_SET, true));
    window.presenter.OnHelp();
    // Fatal on a wrong count, because the lines below index up to said[4].
    ASSERT_EQ(window.host.said.size(), 5u);
    EXPECT_EQ(window.host.said[0], "focus " + Id(IDC_IP_1) + " selected");
    EXPECT_EQ(window.host.said[1], "focus " + Id(IDC_SET) + " selected");
    EXPECT_EQ(window.host.said[2], "status: Sound page");
    EXPECT_EQ(window.host.said[3], "focus " + Id(IDC_DISPLAY) + " selected");
    // Just the start is compared, so the list of keys can grow without touching this test; the
    // whole text is printed on failure.
    EXPECT_TRUE(window.host.said[4].starts_with("box: Keys of this window:\nTab, Shift+Tab:")) << window.host.said[4];
}

} // namespace

} // namespace zel::test
