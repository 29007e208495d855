#include "output/DestinationLists.h"

#include "output/SpoolerConnection.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <glob.h>

namespace {

constexpr const char* kPrinterPortPatterns[] = {"/dev/lp[0-9]*", "/dev/usb/lp[0-9]*"};

void SortUnique(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// A missing /dev/usb only means that no USB printer was ever plugged in.
int StopUnlessMissing(const char*, int error)
{
    return error != ENOENT;
}

// False only when a directory could not be read; no match is no error.
bool AddMatches(const char* pattern, std::vector<std::string>& names, std::string& error)
{
    glob_t matches{};
    const int result = glob(pattern, 0, StopUnlessMissing, &matches);
    for (std::size_t i = 0; result == 0 && i < matches.gl_pathc; ++i)
        names.emplace_back(matches.gl_pathv[i]);
    globfree(&matches);
    if (result == 0 || result == GLOB_NOMATCH)
        return true;
    error = std::string("cannot list ") + pattern + ": " + (result == GLOB_NOSPACE ? "out of memory" : "read error");
    return false;
}

} // namespace

DestinationList EnumeratePorts()
{
    DestinationList list;
    list.ok = true;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        list.names.push_back(port.systemLocation().toStdString());
    for (const char* pattern : kPrinterPortPatterns)
        list.ok = AddMatches(pattern, list.names, list.error) && list.ok;
    SortUnique(list.names);
    return list;
}

DestinationList EnumeratePrinters()
{
    DestinationList list;
    SpoolerConnection connection;
    if (!connection.Open()) {
        list.error = connection.ErrorText();
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.Http(), &dests);
    // An empty answer is either a server without queues or a failure.
    const ipp_status_t status = connection.Status();
    list.ok = count > 0 || status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND;
    if (!list.ok)
        list.error = "cannot list the printers: " + connection.ErrorText();
    // Instances (Zel/draft) are option sets of a queue and come with the
    // queue's name: the job goes to the queue, listed once.
    for (int i = 0; i < count; ++i)
        list.names.emplace_back(dests[i].name);
    cupsFreeDests(count, dests);
    SortUnique(list.names);
    return list;
}
