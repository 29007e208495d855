// How the printing module names the cause of an IPP status.
#include "output/cups/IppCause.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(IppCause, NamesTheCauseOfEachStatusAtEachStep)
{
    // Step and status decide together. A forbidden request is QueueFailed when creating a job but
    // ListFailed when listing printers. At FinishDocument, an unsupported format is
    // RawDataRefused, while an internal error is DocumentRefused.
    const struct {
        SendStep step;
        ipp_status_t status;
        SendCause cause;
    } cases[] = {
        {SendStep::QueryQueue, IPP_STATUS_ERROR_NOT_FOUND, SendCause::NoSuchQueue},
        {SendStep::CreateJob, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, SendCause::QueueRejectingJobs},
        {SendStep::StartDocument, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, SendCause::RawDataRefused},
        {SendStep::FinishDocument, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, SendCause::RawDataRefused},
        {SendStep::CreateJob, IPP_STATUS_ERROR_FORBIDDEN, SendCause::QueueFailed},
        {SendStep::SendDocument, IPP_STATUS_ERROR_INTERNAL, SendCause::DocumentRefused},
        {SendStep::FinishDocument, IPP_STATUS_ERROR_INTERNAL, SendCause::DocumentRefused},
        {SendStep::ListPrinters, IPP_STATUS_ERROR_FORBIDDEN, SendCause::ListFailed},
    };
    for (const auto& c : cases) {
        // Shows the status in words but not the step, so the two rows with the forbidden status
        // have the same trace; the expected cause tells them apart.
        SCOPED_TRACE(ippErrorString(c.status));
        EXPECT_EQ(IppCause(c.step, c.status), c.cause);
    }
}

} // namespace

} // namespace zel::test
