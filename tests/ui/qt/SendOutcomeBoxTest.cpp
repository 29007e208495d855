// The main window's real message box after a send that the destination
// refuses or holds, through the private cupsd of the test fixture and a
// kernel pseudo-terminal that another program holds: "failled" with the
// cause and what to do under it, or once that a paused queue holds the job.
#include "tests/ui/qt/LayoutChecks.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/QtPrinters.h"

#include "tests/fixtures/AnotherProgram.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/TemporaryQueue.h"

#include "ui/qt/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/file.h>
#include <vector>

namespace zel::test {

namespace {

struct Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString detail;
};

// Every message box shown while it lives: what it held, checked to show its
// title and texts in full, then closed with Enter as a person would.
class ShownBoxes {
public:
    ShownBoxes() { WatchForNext(); }

    std::vector<Box> seen;

private:
    void WatchForNext()
    {
        watches.push_back(std::make_unique<NextModal>("QMessageBox", [this](QWidget& shown) { Record(shown); }));
    }

    void Record(QWidget& shown)
    {
        auto& box = static_cast<QMessageBox&>(shown);
        seen.push_back({box.icon(), box.windowTitle(), box.text(), box.informativeText()});
        ExpectTitleAndTextsShown(box);
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        WatchForNext();
    }

    std::vector<std::unique_ptr<NextModal>> watches;
};

class SendOutcomeBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.Open());
        // Real boxes instead of the driver's record of their texts.
        MessageBox::SetHook({});
        ASSERT_GE(heldPort.Get(), 0) << std::strerror(errno);
        ASSERT_EQ(flock(heldPort.Get(), LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    }

    void TearDown() override { CancelAllJobs("Paused"); }

    // Its jobs wait on the server until released.
    const TemporaryQueue held{"Held", {"job-hold-until-default=indefinite"}};

    QString PortPath() const { return QString::fromStdString(pty.SlavePath()); }

    PrinterPort pty;
    const UniqueFd heldPort = OpenAsAnotherProgram(pty.SlavePath());
    MainWindowDriver driver{{[this] { return DestinationList{{pty.SlavePath()}, {}}; },
                             [] { return DestinationList{{"Held", "NoSuchQueue", "Paused", "Rejecting"}, {}}; }}};
};

TEST_F(SendOutcomeBoxTest, RefusedSendSaysFailledWithTheCauseAndAPausedQueueSaysOnceThatItHoldsTheJob)
{
    struct Case {
        const char* what;
        int directToPort;
        QString name; // empty: the held port
        QMessageBox::Icon icon;
        QString text;
        QString detail; // %1: the destination
        int jobsHeld;
    };
    const Case cases[] = {
        {"port held by another program", 1, {}, QMessageBox::Warning, "failled",
         "The port %1 is in use by another program. Close that program and try again.", 0},
        {"queue that rejects jobs", 0, "Rejecting", QMessageBox::Warning, "failled",
         "The printer %1 does not accept jobs. Let it accept them with \"cupsaccept %1\", then try again.", 0},
        {"queue unknown to the print server, with the window's hint", 0, "NoSuchQueue", QMessageBox::Warning,
         "failled", "There is no printer \"%1\". Choose one of the printers that \"Setting...\" lists.", 0},
        {"paused queue", 0, "Paused", QMessageBox::Information,
         "The printer Paused is paused: it holds the job until it is resumed (cupsenable Paused).", {}, 1},
        // %2: the job's number, known once it is made.
        {"queue that holds its jobs", 0, "Held", QMessageBox::Information,
         "The print server holds the job Held-%2 until it is released (hold: indefinite), and the printer has not got "
         "the frame yet. Release it with \"lp -i Held-%2 -H resume\", or cancel it with \"cancel Held-%2\".",
         {}, 1},
    };
    Click(driver.window.ipPage.controls.useDhcp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.name.isEmpty() ? PortPath() : c.name;
        driver.ChooseDestination(c.directToPort, name);
        const ShownBoxes boxes;
        Click(driver.controls.set);

        ASSERT_EQ(boxes.seen.size(), 1u);
        const Box& box = boxes.seen.front();
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, QCoreApplication::applicationName());
        const QString job = c.directToPort ? QString() : QString::number(NewestJobId(c.name.toStdString()));
        EXPECT_EQ(box.text, QString(c.text).replace("%2", job));
        EXPECT_EQ(box.detail, c.detail.isEmpty() ? QString() : c.detail.arg(name));
        if (!c.directToPort) {
            EXPECT_EQ(ActiveJobCount(c.name.toStdString()), c.jobsHeld);
        }
        EXPECT_EQ(driver.OutputName(), name);
        ASSERT_TRUE(driver.Activate());
    }
    EXPECT_TRUE(pty.ReadSent().empty());
}

} // namespace

} // namespace zel::test
