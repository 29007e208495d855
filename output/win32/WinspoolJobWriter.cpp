/*
 * Sends one raw job through the spooler's functions and then watches what becomes of it. Open gets
 * the printer handle and starts the document, Write hands over the bytes, and Close ends the
 * document and follows the job by its id. The members printer and job record how far this has
 * come: a job other than 0 is a document that Abandon still has to delete, and a null printer
 * means that nothing is left to release. A failed start, write or end goes through Abandon, so the
 * handle is already closed when the caller sees the failure.
 */
#include "output/win32/WinspoolJobWriter.h"

#include "output/OutputTimeouts.h"
#include "output/win32/SpoolerErrorCause.h"
#include "output/win32/SystemMessage.h"
#include "unicode/WideText.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace zel {

namespace {

// Writable arrays, because the spooler's structures take pointers to text that is not const.
wchar_t kRaw[] = L"RAW";
wchar_t kDocumentName[] = L"Firmware Data";

constexpr DWORD kPrinted = JOB_STATUS_PRINTED | JOB_STATUS_COMPLETE;
constexpr DWORD kDeleted = JOB_STATUS_DELETING | JOB_STATUS_DELETED;

// A raw job usually leaves the spooler within milliseconds: asked soon,
// then less and less often.
constexpr std::chrono::milliseconds kFirstLook{5};
// The pause doubles up to this limit: 5, 10, 20, 40, 80, then 100 ms each time.
constexpr std::chrono::milliseconds kLongestPause{100};

// The status flags that say why a job waits, as the spooler names them.
std::string StatusWords(DWORD status)
{
    static const struct {
        DWORD flag;
        const char* word;
    } words[] = {
        {JOB_STATUS_PAUSED, "paused"},     {JOB_STATUS_ERROR, "error"},
        {JOB_STATUS_OFFLINE, "offline"},   {JOB_STATUS_PAPEROUT, "paper out"},
        {JOB_STATUS_BLOCKED_DEVQ, "blocked"}, {JOB_STATUS_USER_INTERVENTION, "user intervention"},
    };
    // Several flags are joined, so paused and out of paper gives "paused, paper out"; a status
    // with none of these flags gives an empty text.
    std::string text;
    for (const auto& word : words) {
        if ((status & word.flag) != 0)
            text.append(text.empty() ? "" : ", ").append(word.word);
    }
    return text;
}

} // namespace

WinspoolJobWriter::~WinspoolJobWriter()
{
    // Still open here means that Close was not reached: the unfinished job is deleted, and the
    // failure that Abandon returns has no one to go to.
    if (printer != nullptr)
        Abandon(SendStep::None, SendCause::None, NO_ERROR);
}

SendFailure WinspoolJobWriter::Open(const std::string& queue)
{
    std::wstring name = Widen(queue);
    PRINTER_DEFAULTSW defaults{kRaw, nullptr, PRINTER_ACCESS_USE};
    // Kept before the first call that can fail, because Failed finds the server's name from it.
    this->queue = queue;
    if (!calls.openPrinter(name.data(), &printer, &defaults)) {
        const DWORD error = GetLastError();
        // Keeps the destructor and Close from treating a failed open as a handle to release.
        printer = nullptr;
        return Failed(SendStep::QueryQueue, SpoolerErrorCause(error, SendCause::QueueFailed), error);
    }
    // Read before the job starts; Close uses it to skip following a job that a paused queue would
    // not let go.
    paused = ReadPaused();
    DOC_INFO_1W document{kDocumentName, nullptr, kRaw};
    job = calls.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document));
    if (job == 0)
        return Abandon(SendStep::StartDocument, SendCause::QueueFailed, GetLastError());
    return {};
}

bool WinspoolJobWriter::ReadPaused() const
{
    DWORD needed = 0;
    // The first call has no buffer and only asks for the size. If either call fails, the queue
    // counts as not paused, and the job is simply followed.
    calls.getPrinter(printer, 2, nullptr, 0, &needed);
    if (needed == 0)
        return false;
    std::vector<BYTE> buffer(needed);
    if (!calls.getPrinter(printer, 2, buffer.data(), needed, &needed))
        return false;
    return (reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->Status & PRINTER_STATUS_PAUSED) != 0;
}

SendFailure WinspoolJobWriter::Write(std::span<const std::uint8_t> frame)
{
    const DWORD size = static_cast<DWORD>(frame.size());
    DWORD written = 0;
    if (!calls.writePrinter(printer, const_cast<std::uint8_t*>(frame.data()), size, &written))
        return Abandon(SendStep::SendDocument, SendCause::DocumentRefused, GetLastError());
    if (written != size) {
        // The call itself succeeded, so there is no system error to describe, and the byte count
        // becomes the text instead.
        SendFailure failure = Abandon(SendStep::SendDocument, SendCause::DocumentRefused, NO_ERROR);
        failure.platformText = std::to_string(written) + " of " + std::to_string(size) + " bytes written";
        return failure;
    }
    return {};
}

SendFailure WinspoolJobWriter::Close()
{
    if (printer == nullptr)
        return {};
    if (!calls.endDocPrinter(printer)) {
        const DWORD error = GetLastError();
        return Abandon(SendStep::FinishDocument, SendCause::DocumentRefused, error);
    }
    // The job is with the spooler now, whatever closing the handle says.
    const DWORD id = std::exchange(job, 0);
    waiting = {};
    // Follow asks about the job through the printer handle, so the handle is closed only after it.
    const SendFailure failure = paused ? SendFailure{} : Follow(id);
    ClosePrinterHandle();
    return failure;
}

// The spooler drops a job once the printer took it; one it still lists
// has not been printed.
SendFailure WinspoolJobWriter::Follow(DWORD id)
{
    const auto until = std::chrono::steady_clock::now() + kJobFollowTimeout;
    std::chrono::milliseconds pause = kFirstLook;
    JobState state = ReadJob(id);
    // Also ends when the next pause would reach the deadline, so no sleep runs past it. A paused
    // job ends the loop at once, since waiting would not move it.
    while (!state.gone && (state.status & (kPrinted | kDeleted | JOB_STATUS_PAUSED)) == 0 &&
           std::chrono::steady_clock::now() + pause < until) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
        state = ReadJob(id);
    }
    // Tested before deletion: a job marked both printed and deleting has reached the printer and
    // counts as a success.
    if (state.gone || (state.status & kPrinted) != 0)
        return {};
    if ((state.status & kDeleted) != 0)
        return {.step = SendStep::FollowJob, .cause = SendCause::JobCanceled, .platformText = state.text,
                .job = static_cast<int>(id)};
    const bool held = (state.status & JOB_STATUS_PAUSED) != 0;
    // Held, or still listed at the deadline: not a failure. Close reports success, and Waiting
    // tells the caller what the job is waiting for.
    waiting = {.job = static_cast<int>(id), .held = held, .holdUntil = held ? "paused" : "",
               .printerState = state.text};
    return {};
}

WinspoolJobWriter::JobState WinspoolJobWriter::ReadJob(DWORD id) const
{
    DWORD needed = 0;
    calls.getJob(printer, id, 1, nullptr, 0, &needed);
    std::vector<BYTE> buffer(std::max<DWORD>(needed, sizeof(JOB_INFO_1W)));
    // Returns the default JobState, whose gone is true. The second call is checked too, because
    // the job can leave the spooler between the two.
    if (needed == 0 || !calls.getJob(printer, id, 1, buffer.data(), needed, &needed))
        return {};
    const auto* info = reinterpret_cast<const JOB_INFO_1W*>(buffer.data());
    // pStatus may be null, and it points into buffer, so its text is copied out here. Where it has
    // words, they are preferred to the flags.
    const std::string words = info->pStatus != nullptr ? Narrow(info->pStatus) : "";
    return {.gone = false, .status = info->Status, .text = words.empty() ? StatusWords(info->Status) : words};
}

SendFailure WinspoolJobWriter::Abandon(SendStep step, SendCause cause, DWORD error)
{
    if (job != 0) {
        // Deleted before the document is ended, since ending it first would release a half-written
        // job for printing. The caller passes error in because these calls can replace the last
        // error.
        calls.setJob(printer, job, 0, nullptr, JOB_CONTROL_DELETE);
        calls.endDocPrinter(printer);
        job = 0;
    }
    ClosePrinterHandle();
    // The printer was there: only the server going away changes the cause.
    const SendCause serverCause = SpoolerErrorCause(error, cause);
    return Failed(step, serverCause == SendCause::ServerNotRunning ? serverCause : cause, error);
}

SendFailure WinspoolJobWriter::Failed(SendStep step, SendCause cause, DWORD error) const
{
    SendFailure failure{.step = step, .cause = cause, .systemError = static_cast<int>(error)};
    if (error != NO_ERROR)
        failure.platformText = SystemMessage(error);
    if (cause == SendCause::ServerNotRunning)
        failure.server = PrintServerOf(queue);
    return failure;
}

void WinspoolJobWriter::ClosePrinterHandle()
{
    if (printer != nullptr)
        calls.closePrinter(printer);
    // Null makes a second Close, or the destructor after Close, do nothing.
    printer = nullptr;
}

} // namespace zel
