/*
 * Checks how SendOutcome::Of turns the result of a send into what the user is shown: a box for a
 * failure, a paused queue or a job still waiting, and a plain confirmation for a frame that went
 * out. The helpers build the results by hand, so no port or printer is needed. The first test
 * compares kind, text and detail in English, the second looks the same pieces up in a German
 * catalogue.
 */
#include "tests/behaviour/Catalog.h"

#include "behaviour/SendOutcome.h"

#include "output/FailureText.h"
#include "output/SystemAdvice.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// Only step and cause are set; without a platform text the sentence has no brackets to fill.
SendResult Failed(OutputDestination destination, SendStep step, SendCause cause)
{
    return {destination, {.step = step, .cause = cause}};
}

// The failure stays empty. Paused means that the queue took the job but is not printing, which is
// no failure and yet needs a box.
SendResult Sent(OutputDestination destination, bool paused = false)
{
    return {destination, {}, paused};
}

// The 0 marks a queue, and neither failure nor pause is set: the wait alone has to keep this from
// being said as sent.
SendResult Waiting(const char* queue, JobWait wait)
{
    return {{0, queue}, {}, false, {}, wait};
}

TEST(SendOutcome, SaysFailledWithWhyAHeldJobInABoxAndASendThatWentOutWithoutOne)
{
    using Show = SendOutcome::Show;
    using Kind = Message::Kind;
    // A job is named by queue and number, so job 12 on "Zel" reads Zel-12. Where the advice
    // depends on the platform, the expected text is built with the same functions and FillPlaces,
    // so the rows hold on each one. Confirmations carry their sentence as the text and no detail;
    // their kind is Warning in all four rows.
    const struct {
        const char* what;
        SendResult result;
        Show show;
        Kind kind;
        std::string text;
        std::string detail;
    } rows[] = {
        {"port held by another program",
         Failed({1, "/dev/ttyUSB0"}, SendStep::LockPort, SendCause::PortInUse), Show::Box,
         Kind::Warning, "failled",
         "The port /dev/ttyUSB0 is in use by another program. Close that program and try again."},
        {"unknown queue, with the window's hint",
         Failed({0, "Zel"}, SendStep::QueryQueue, SendCause::NoSuchQueue), Show::Box,
         Kind::Warning, "failled", "There is no printer \"Zel\". Choose one of the printers that \"Setting...\" lists."},
        // The platform's own words for it, each checked with the platform's advice.
        {"paused queue", Sent({0, "Zel"}, true), Show::Box, Kind::Information,
         FillPlaces(PausedQueueText(), {"Zel"}), ""},
        // Neither sent nor failed: said in a box of its own, never "Sent to".
        {"job held on the server", Waiting("Zel", {.job = 12, .held = true, .holdUntil = "night"}), Show::Box,
         Kind::Information,
         "The print server holds the job Zel-12 until it is released (hold: night), and the printer has not got the "
         "frame yet. " +
             FillPlaces(HeldJobAdvice(), {"Zel-12", "Zel"}),
         ""},
        {"job waiting on a stopped printer",
         Waiting("Zel", {.job = 7, .printerState = "cannot reach the printer", .printerStopped = true}), Show::Box,
         Kind::Information,
         "The print server holds the job Zel-7 and has not given it to the printer yet: cannot reach the printer. " +
             FillPlaces(PausedQueueText(), {"Zel"}) + " " + FillPlaces(WaitingJobAdvice(), {"Zel-7", "Zel"}),
         ""},
        {"sent to a port", Sent({1, "/dev/ttyUSB0"}), Show::Confirmation, Kind::Warning,
         "Sent to /dev/ttyUSB0.", ""},
        {"sent to a queue", Sent({0, "Zel"}), Show::Confirmation, Kind::Warning,
         "Sent to Zel.", ""},
        // One full stop, the sentence's.
        {"sent to a Windows port", Sent({1, "COM1:"}), Show::Confirmation, Kind::Warning,
         "Sent to COM1.", ""},
        {"sent to a queue ending in a full stop", Sent({0, "Zel."}), Show::Confirmation,
         Kind::Warning, "Sent to Zel.", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const SendOutcome outcome = SendOutcome::Of(row.result);
        EXPECT_EQ(outcome.show, row.show);
        EXPECT_EQ(outcome.message.kind, row.kind);
        // Text and detail are checked apart, since a failure puts its reason in the detail while
        // the waiting rows put everything in the text.
        EXPECT_EQ(English(outcome.message.text), row.text);
        EXPECT_EQ(English(outcome.message.detail), row.detail);
    }
}

// The box's text, the shared sentence and the window's hint each in the
// context translators know them by.
TEST(SendOutcome, IsSaidInTheUsersLanguage)
{
    // An entry is found by context and source text together, so a changed context loses the
    // translation even if the words stay the same.
    const Translations german{
        {{"CZelIpSettingDlg", "failled"}, "Fehlgeschlagen"},
        {{"FailureText", "There is no printer \"%1\"."}, "Es gibt keinen Drucker „%1“."},
        {{"SendOutcomeText", "Choose one of the printers that \"Setting...\" lists."}, "Wählen Sie einen Drucker."},
        {{"SendOutcome", "Sent to %1."}, "An %1 gesendet."},
    };
    const SendOutcome failed =
        SendOutcome::Of(Failed({0, "Zel"}, SendStep::QueryQueue, SendCause::NoSuchQueue));
    EXPECT_EQ(Compose(failed.message.text, CatalogOf(german)), "Fehlgeschlagen");
    // The detail is two sentences from two contexts, the shared reason and the window's hint,
    // joined by a space after each has been translated.
    EXPECT_EQ(Compose(failed.message.detail, CatalogOf(german)), "Es gibt keinen Drucker „Zel“. Wählen Sie einen Drucker.");
    const SendOutcome sent = SendOutcome::Of(Sent({1, "COM1:"}));
    // The port is named alike in every language, without the colon Windows lists it with.
    EXPECT_EQ(Compose(sent.message.text, CatalogOf(german)), "An COM1 gesendet.");
}

} // namespace

} // namespace zel::test
