/*
 * Maps a failed CUPS request to a cause in two passes: first by status, then, for any status not
 * singled out, by the step that failed.
 */
#include "output/cups/IppCause.h"

namespace zel {

SendCause IppCause(SendStep step, ipp_status_t status)
{
    // The queue's own refusals, at whichever step they come.
    switch (status) {
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return SendCause::RawDataRefused;
    case IPP_STATUS_ERROR_NOT_FOUND:
        // While listing there is no queue to miss; at SendDocument this gives NoSuchQueue, not
        // DocumentRefused.
        return step == SendStep::ListPrinters ? SendCause::ListFailed : SendCause::NoSuchQueue;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return SendCause::QueueRejectingJobs;
    default:
        break;
    }
    switch (step) {
    case SendStep::SendDocument:
    case SendStep::FinishDocument:
        return SendCause::DocumentRefused;
    case SendStep::ListPrinters:
        return SendCause::ListFailed;
    default:
        return SendCause::QueueFailed;
    }
}

} // namespace zel
