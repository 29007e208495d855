/*
 * Builds IPP requests about one queue or job, sends them on the caller's connection and reduces
 * the answers to plain structs, flags and lists. The requests start in QueueRequest and go to the
 * queue's own path; cupsDoRequest frees them, while the answers are freed here. Success is mostly
 * read from cupsLastError(), which the next request overwrites, so each result is settled before
 * another request is made. A job passes through CreateJob, the document the caller writes and
 * DocumentConfirmed; ReadJobStatus then tells how it fares, and the two cancelling functions
 * remove what should not print.
 */
#include "output/cups/SpoolerJob.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

namespace zel {

namespace {

bool IsUnreserved(unsigned char c)
{
    // std::isalnum is defined only for unsigned char values and EOF, hence the parameter's type.
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Works byte by byte: "a/b c" becomes "a%2Fb%20c", and a two-byte UTF-8 letter becomes two
// escapes.
std::string PercentEncoded(const std::string& text)
{
    std::string encoded;
    for (const char character : text) {
        // Escapes name bytes, whatever char's signedness.
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreserved(c)) {
            encoded += character;
            continue;
        }
        // Room for the percent sign, two hex digits and the terminating null.
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

// The queue name comes from outside and must not add path segments,
// queries or fragments.
std::string QueuePath(const std::string& queue)
{
    return "/printers/" + PercentEncoded(queue);
}

// The host is localhost whichever server the connection leads to; the connection, not this URI,
// decides where the request goes.
std::string QueueUri(const std::string& queue)
{
    return "ipp://localhost:" + std::to_string(ippPort()) + QueuePath(queue);
}

// A request about the queue, from the current user, with the queue's URI.
ipp_t* QueueRequest(ipp_op_t operation, const std::string& queue)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// Speaks of the latest request on this thread only, so call it before making another. The success
// codes, including those for ignored or conflicting attributes, run from 0 up to
// IPP_STATUS_OK_CONFLICTING.
bool Succeeded()
{
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// The server's answer about the queue's attributes named in wanted; null
// when none came.
template <std::size_t count>
ipp_t* QueueAttributes(http_t* http, const std::string& queue, const char* const (&wanted)[count])
{
    ipp_t* request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", static_cast<int>(count),
                  nullptr, wanted);
    // The answer belongs to the caller, who must ippDelete it.
    return cupsDoRequest(http, request, QueuePath(queue).c_str());
}

// An answer that lacks printer-state counts as not stopped.
bool Stopped(ipp_t* response)
{
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    return state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
}

// The ids of the jobs in a Get-Jobs answer that are ours, have no document
// and were made at or after since.
std::vector<int> EmptyJobs(ipp_t* response, time_t since)
{
    // With since 1000 and three jobs of our title, job 7 (no documents, created 1005) is kept,
    // while job 8 (one document, created 1006) and job 9 (no documents, created 990) are not.
    std::vector<int> ids;
    int id = 0;
    bool ours = false;
    int documents = -1;
    time_t created = 0;
    // Ends one job: keeps its id if it qualifies, then resets the fields so that nothing carries
    // over to the next. The document count restarts at -1, not 0, so a job whose count the server
    // left out is not taken for an empty one.
    const auto take = [&] {
        if (id > 0 && ours && documents == 0 && created >= since)
            ids.push_back(id);
        id = 0;
        ours = false;
        documents = -1;
        created = 0;
    };
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        const char* name = ippGetName(attribute);
        // The answer is one flat list in which a nameless attribute separates the groups, so a gap
        // means the job before it is complete. The operation attributes at the front end here too,
        // with id still 0, and add nothing.
        if (name == nullptr) {
            take();
            continue;
        }
        const std::string_view named(name);
        if (named == "job-id")
            id = ippGetInteger(attribute, 0);
        else if (named == "job-name")
            ours = std::string_view(ippGetString(attribute, 0, nullptr)) == kDocumentName;
        else if (named == "number-of-documents")
            documents = ippGetInteger(attribute, 0);
        else if (named == "time-at-creation")
            created = ippGetInteger(attribute, 0);
    }
    // The last job need not be followed by a separator. If it was, the fields are already reset
    // and this adds nothing.
    take();
    return ids;
}

// The keywords of attribute but "none", comma separated.
std::string Keywords(ipp_attribute_t* attribute)
{
    // The separator goes in only once something is there, so a skipped "none" leaves no stray
    // comma: "none", "media-low", "door-open" gives "media-low, door-open". A missing attribute
    // has a count of 0 and gives an empty string.
    std::string keywords;
    for (int i = 0; i < ippGetCount(attribute); ++i) {
        const char* keyword = ippGetString(attribute, i, nullptr);
        if (keyword != nullptr && std::string_view(keyword) != "none")
            keywords.append(keywords.empty() ? "" : ", ").append(keyword);
    }
    return keywords;
}

std::string Text(ipp_t* response, const char* name)
{
    // IPP_TAG_ZERO matches a value of any type; a missing attribute ends up as an empty string.
    const char* text = ippGetString(ippFindAttribute(response, name, IPP_TAG_ZERO), 0, nullptr);
    return text != nullptr ? text : "";
}

void ReadPrinterStatus(http_t* http, const std::string& queue, JobStatus& status)
{
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons"};
    ipp_t* response = QueueAttributes(http, queue, wanted);
    // Without a good answer the printer fields keep their defaults; status.answered speaks of the
    // job alone.
    if (response != nullptr && Succeeded()) {
        status.printerStopped = Stopped(response);
        status.printerMessage = Text(response, "printer-state-message");
        status.printerReasons = Keywords(ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD));
    }
    ippDelete(response);
}

} // namespace

JobStatus ReadJobStatus(http_t* http, const std::string& queue, int jobId)
{
    ipp_t* request = QueueRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    static const char* const wanted[] = {"job-state", "job-hold-until", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    JobStatus status;
    ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    // Settled before the printer is asked, since that request replaces cupsLastError(). A success
    // without job-state does not count as an answer, as state would then be only its default.
    status.answered = response != nullptr && Succeeded() && state != nullptr;
    if (status.answered) {
        status.state = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
        status.holdUntil = Text(response, "job-hold-until");
        status.message = Text(response, "job-printer-state-message");
    }
    ippDelete(response);
    if (status.answered)
        ReadPrinterStatus(http, queue, status);
    return status;
}

QueueState QueryQueue(http_t* http, const std::string& queue)
{
    static const char* const wanted[] = {"printer-state", "printer-type", "member-names"};
    ipp_t* response = QueueAttributes(http, queue, wanted);
    QueueState state;
    // A refusal such as "not found" is answered but not ok; no answer at all is neither.
    state.answered = response != nullptr;
    state.ok = response != nullptr && Succeeded();
    if (state.ok) {
        state.paused = Stopped(response);
        ipp_attribute_t* type = ippFindAttribute(response, "printer-type", IPP_TAG_ENUM);
        // printer-type is a set of bits, so the class bit is tested by itself.
        state.isClass = type != nullptr && (ippGetInteger(type, 0) & CUPS_PRINTER_CLASS) != 0;
        ipp_attribute_t* members = ippFindAttribute(response, "member-names", IPP_TAG_NAME);
        for (int i = 0; i < ippGetCount(members); ++i) {
            if (const char* member = ippGetString(members, i, nullptr))
                state.members.emplace_back(member);
        }
    }
    ippDelete(response);
    return state;
}

bool NoMemberTakesJobs(http_t* http, const std::vector<std::string>& members)
{
    static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
    // Stops at the first member that takes jobs, sparing the remaining requests. One stopped
    // member and one idle member that refuses jobs give true; so does an empty list.
    return std::ranges::none_of(members, [&](const std::string& member) {
        ipp_t* response = QueueAttributes(http, member, wanted);
        bool takes = response == nullptr || !Succeeded();
        if (!takes) {
            ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
            // A member whose answer leaves out printer-is-accepting-jobs is taken to accept them.
            takes = !Stopped(response) && (accepting == nullptr || ippGetBoolean(accepting, 0) != 0);
        }
        ippDelete(response);
        return takes;
    });
}

JobCreation CreateJob(http_t* http, const std::string& queue)
{
    ipp_t* request = QueueRequest(IPP_OP_CREATE_JOB, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, kDocumentName);
    // What cupsd applies to a raw job of the queue's defaults: banner pages
    // would reach the printer around the frame, and the device's backend
    // makes the copies (filters, which would apply number-up, page ranges
    // and the like, do not run for raw data).
    static const char* const noBanners[] = {"none", "none"};
    // Two values, because job-sheets names a banner before the job and one after it.
    ippAddStrings(request, IPP_TAG_JOB, IPP_TAG_NAME, "job-sheets", 2, nullptr, noBanners);
    ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", 1);
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    JobCreation job;
    job.answered = response != nullptr;
    job.succeeded = response != nullptr && Succeeded();
    if (job.succeeded) {
        ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
        // A missing or negative id becomes 0, so callers have a single value to test for.
        job.id = id != nullptr ? std::max(ippGetInteger(id, 0), 0) : 0;
    }
    ippDelete(response);
    return job;
}

bool DocumentConfirmed(http_t* http, const std::string& queue)
{
    // Reads the answer to a request already under way, so it comes after the document's last byte
    // and once per document. The status is taken from the answer itself, not from cupsLastError().
    ipp_t* response = cupsGetResponse(http, QueuePath(queue).c_str());
    const bool confirmed = response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
    ippDelete(response);
    return confirmed;
}

bool CancelJobById(http_t* http, const std::string& queue, int jobId)
{
    ipp_t* request = QueueRequest(IPP_OP_CANCEL_JOB, queue);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    const bool cancelled = response != nullptr && Succeeded();
    ippDelete(response);
    return cancelled;
}

bool CancelEmptyJobs(http_t* http, const std::string& queue, time_t since)
{
    ipp_t* request = QueueRequest(IPP_OP_GET_JOBS, queue);
    // Limits the list to jobs of the user named in requesting-user-name.
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    static const char* const wanted[] = {"job-id", "job-name", "number-of-documents", "time-at-creation"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, QueuePath(queue).c_str());
    bool cancelled = response != nullptr && Succeeded();
    // The cancel call stands left of && so that one failure does not skip the jobs after it: true,
    // false, true gives false, with all three tried. A failed listing also gives false, while a
    // good one without empty jobs gives true.
    for (const int id : EmptyJobs(response, since))
        cancelled = CancelJobById(http, queue, id) && cancelled;
    ippDelete(response);
    return cancelled;
}

} // namespace zel
