// What the writer makes of the job states the Windows spooler reports
// after the document ended. Wine's spooler hands each job to CUPS at once
// and then knows no job and no printer state at all, so the states come
// from a spooler of the test's own making, behind the same calls.
#include "output/FailureText.h"
#include "output/SystemAdvice.h"
#include "output/win32/WinspoolJobWriter.h"
#include "protocol/CommandFrames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace zel::test {

namespace {

constexpr DWORD kJob = 12;

// As zelctl says it.
std::string English(const Wording& wording)
{
    return Compose(wording, Untranslated);
}

// What GetJobW reports, one entry a look; past the end, the last again.
// Nothing: the spooler no longer has the job.
struct Look {
    std::optional<DWORD> status;
    const wchar_t* words = nullptr;
};

std::vector<Look> looks;
std::size_t looked = 0;
int deletes = 0;

HANDLE Handle()
{
    static int printer;
    return reinterpret_cast<HANDLE>(&printer);
}

BOOL WINAPI OpenPrinter(LPWSTR, LPHANDLE printer, LPPRINTER_DEFAULTSW)
{
    *printer = Handle();
    return TRUE;
}

BOOL WINAPI Succeed(HANDLE)
{
    return TRUE;
}

DWORD WINAPI StartDoc(HANDLE, DWORD, LPBYTE)
{
    return kJob;
}

BOOL WINAPI Write(HANDLE, LPVOID, DWORD size, LPDWORD written)
{
    *written = size;
    return TRUE;
}

BOOL WINAPI SetJob(HANDLE, DWORD, DWORD, LPBYTE, DWORD command)
{
    deletes += command == JOB_CONTROL_DELETE ? 1 : 0;
    return TRUE;
}

BOOL WINAPI NoPrinterInfo(HANDLE, DWORD, LPBYTE, DWORD, LPDWORD needed)
{
    *needed = 0;
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

// The size is asked first, then the job: the size's call takes the look.
BOOL WINAPI GetJob(HANDLE, DWORD id, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed)
{
    if (buffer == nullptr)
        looked = std::min(looked + 1, looks.size());
    const Look& look = looks[looked - 1];
    if (id != kJob || level != 1 || !look.status) {
        *needed = 0;
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *needed = sizeof(JOB_INFO_1W);
    if (buffer == nullptr || size < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    JOB_INFO_1W info{};
    info.JobId = kJob;
    info.Status = *look.status;
    info.pStatus = const_cast<wchar_t*>(look.words);
    std::memcpy(buffer, &info, sizeof info);
    return TRUE;
}

Winspool FakeSpooler()
{
    Winspool calls;
    calls.openPrinter = OpenPrinter;
    calls.closePrinter = Succeed;
    calls.startDocPrinter = StartDoc;
    calls.writePrinter = Write;
    calls.endDocPrinter = Succeed;
    calls.setJob = SetJob;
    calls.getJob = GetJob;
    calls.getPrinter = NoPrinterInfo;
    return calls;
}

SendResult Send(std::vector<Look> states)
{
    looks = std::move(states);
    looked = 0;
    deletes = 0;
    const Winspool calls = FakeSpooler();
    WinspoolJobWriter writer(calls);
    SendResult result{{0, "Zel"}, {}};
    result.failure = writer.Open("Zel");
    if (!result.failure.Failed())
        result.failure = writer.Write(MakeDisplayFrame());
    if (!result.failure.Failed())
        result.failure = writer.Close();
    result.waiting = writer.Waiting();
    return result;
}

TEST(WinspoolJobWriter, SentOnlyOnceTheSpoolerGaveTheJobToThePrinter)
{
    const struct {
        const char* what;
        std::vector<Look> looks;
    } cases[] = {
        {"left the queue while printing", {{JOB_STATUS_SPOOLING}, {JOB_STATUS_PRINTING}, {}}},
        {"printed, and kept", {{JOB_STATUS_PRINTING}, {JOB_STATUS_PRINTED}}},
        {"gone at once", {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SendResult result = Send(c.looks);
        EXPECT_TRUE(result.Sent()) << English(ExplainFailure(result).text) << English(ExplainWaiting(result));
        EXPECT_EQ(deletes, 0);
    }
}

TEST(WinspoolJobWriter, JobDeletedInTheQueueIsNotSent)
{
    const SendResult result = Send({{JOB_STATUS_SPOOLING}, {JOB_STATUS_DELETING}});
    EXPECT_EQ(result.failure.cause, SendCause::JobCanceled);
    EXPECT_TRUE(English(ExplainFailure(result).text).starts_with("The job Zel-12 was cancelled on the print server"))
        << English(ExplainFailure(result).text);
}

TEST(WinspoolJobWriter, JobThatTheQueueHoldsIsNamedAndLeftThere)
{
    const SendResult paused = Send({{JOB_STATUS_PAUSED}});
    ASSERT_TRUE(paused.Waiting()) << English(ExplainFailure(paused).text);
    EXPECT_TRUE(paused.waiting.held);
    EXPECT_EQ(English(ExplainWaiting(paused)), "The print server holds the job Zel-12 until it is released (hold: paused), and "
                                      "the printer has not got the frame yet. " +
                                          FillPlaces(HeldJobAdvice(), {"Zel-12", "Zel"}));

    // Until the deadline: the printer may come back.
    const SendResult offline = Send({{JOB_STATUS_PRINTING}, {JOB_STATUS_OFFLINE | JOB_STATUS_ERROR, L"Toner low"}});
    ASSERT_TRUE(offline.Waiting()) << English(ExplainFailure(offline).text);
    EXPECT_FALSE(offline.waiting.held);
    EXPECT_EQ(offline.waiting.printerState, "Toner low");
    EXPECT_EQ(English(ExplainWaiting(offline)), "The print server holds the job Zel-12 and has not given it to the printer "
                                       "yet: Toner low. " +
                                           FillPlaces(WaitingJobAdvice(), {"Zel-12", "Zel"}));
    EXPECT_EQ(deletes, 0);
}

} // namespace

} // namespace zel::test
