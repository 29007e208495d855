// Ports and printers as a window test hands them to the windows instead of
// this machine's.
#pragma once

#include "ui/qt/DestinationSources.h"

#include <string>
#include <utility>
#include <vector>

namespace zel::test {

// A list read in full.
inline DestinationList Listed(std::vector<std::string> names)
{
    return {std::move(names), {}};
}

// A list that could not be read in full (found: what was read), for why.
// step: SendStep::ListPorts or ListPrinters.
inline DestinationList NotListed(SendStep step, std::string why, std::vector<std::string> found = {})
{
    return {std::move(found), {.step = step, .cause = SendCause::ListFailed, .platformText = std::move(why)}};
}

inline DestinationSources Sources(DestinationList ports, DestinationList printers)
{
    return {[ports] { return ports; }, [printers] { return printers; }};
}

inline DestinationSources ListedSources(std::vector<std::string> ports, std::vector<std::string> printers)
{
    return Sources(Listed(std::move(ports)), Listed(std::move(printers)));
}

// Two ports and two printers, for the tests that only need some to choose.
inline DestinationSources TwoOfEach()
{
    return ListedSources({"/dev/ttyS0", "/dev/ttyUSB0"}, {"Office", "Zel"});
}

} // namespace zel::test
