#include "behaviour/SendOutcome.h"

#include "behaviour/FailureWording.h"

namespace zel {

namespace {

constexpr Text kFailled{"CZelIpSettingDlg", QT_TRANSLATE_NOOP("CZelIpSettingDlg", "failled")};
// Names the destination, so that a user who chose among several hears
// where it went.
constexpr Text kSent{"SendOutcome", QT_TRANSLATE_NOOP("SendOutcome", "Sent to %1.")};

// "COM1:" as Windows lists it: the sentence's own full stop follows.
std::string WithoutClosingMark(std::string name)
{
    if (name.size() > 1 && (name.back() == ':' || name.back() == '.'))
        name.pop_back();
    return name;
}

} // namespace

SendOutcome SendOutcome::Of(const SendResult& result)
{
    if (result.Waiting())
        return {Show::Box, {WaitingJobWording(result), {}, Message::Kind::Information}};
    if (!result.Sent())
        return {Show::Box, {kFailled, SendFailureWording(result)}};
    if (result.queuePaused)
        return {Show::Box, {PausedQueueWording(result), {}, Message::Kind::Information}};
    return {Show::Confirmation, {{kSent, {Wording::Verbatim(WithoutClosingMark(result.destination.name))}}}};
}

} // namespace zel
