/*
 * Turns what FindAddressDoubts reports about a static address into one Yes/No question, or into
 * nothing when it reports nothing. Each finding becomes a translatable sentence with its values
 * filled in, and the sentences are joined line by line into the text above "Send anyway?". However
 * many findings there are, the first alone decides which field gets the focus after No.
 */
#include "behaviour/AddressQuestion.h"

#include "res/ResourceIds.h"

#include <string>
#include <vector>

namespace zel {

namespace {

constexpr Text kSendAnyway{"CTabIpSetting", QT_TRANSLATE_NOOP("CTabIpSetting", "Send anyway?")};

// Where the user corrects a field: its first octet.
int FirstOctetOf(AddressField field)
{
    switch (field) {
    case AddressField::IpAddress:
        break;
    case AddressField::Netmask:
        return IDC_MASK_1;
    case AddressField::Gateway:
        return IDC_GW_1;
    }
    // IpAddress breaks out of the switch to get here, so this is also the answer for a value that
    // is no enumerator.
    return IDC_IP_1;
}

Wording FindingWording(const AddressFinding& finding, const StaticAddress& addresses)
{
    const FindingSentence sentence = SentenceOf(finding, addresses);
    std::vector<Wording> values;
    for (const std::string& value : sentence.values)
        values.push_back(Wording::Verbatim(value));
    return {{kAddressFindingContext, sentence.text}, std::move(values)};
}

// One finding a line.
Wording FindingsWording(const std::vector<AddressFinding>& findings, const StaticAddress& addresses)
{
    std::vector<Wording> lines;
    for (const AddressFinding& finding : findings)
        lines.push_back(FindingWording(finding, addresses));
    return Wording::Joined(std::move(lines), "\n");
}

} // namespace

std::optional<Question> AskAboutAddresses(const StaticAddress& addresses)
{
    const std::vector<AddressFinding> findings = FindAddressDoubts(addresses);
    if (findings.empty())
        return std::nullopt;
    // front() needs at least one finding, which the early return above ensures.
    return Question{{FindingsWording(findings, addresses), kSendAnyway}, FirstOctetOf(findings.front().field)};
}

} // namespace zel
