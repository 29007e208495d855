#include "output/DestinationLists.h"

#include "output/SpoolerModule.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

namespace fs = std::filesystem;

void SortUnique(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// lp followed by a digit: lp0, lp1, ...
bool IsPrinterPortName(const std::string& name)
{
    return name.size() > 2 && name.starts_with("lp") && std::isdigit(static_cast<unsigned char>(name[2]));
}

bool IsCharacterDevice(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_character_file(path, ignored);
}

// False, with error set, only when folder is there but cannot be read.
bool AddPrinterPorts(const fs::path& folder, std::vector<std::string>& names, std::string& error)
{
    std::error_code failure;
    fs::directory_iterator entry(folder, failure);
    // A missing /dev/usb only means that no USB printer was ever plugged in.
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory)
        return true;
    for (; !failure && entry != fs::directory_iterator(); entry.increment(failure)) {
        if (IsPrinterPortName(entry->path().filename().string()) && IsCharacterDevice(entry->path()))
            names.push_back(entry->path().string());
    }
    if (!failure)
        return true;
    error = "cannot list " + folder.string() + ": " + failure.message();
    return false;
}

} // namespace

DestinationList EnumeratePorts()
{
    DestinationList list = EnumeratePrinterPorts();
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        list.names.push_back(port.systemLocation().toStdString());
    SortUnique(list.names);
    return list;
}

DestinationList EnumeratePrinterPorts(const fs::path& devRoot)
{
    DestinationList list;
    list.ok = true;
    for (const fs::path& folder : {devRoot, devRoot / "usb"})
        list.ok = AddPrinterPorts(folder, list.names, list.error) && list.ok;
    SortUnique(list.names);
    return list;
}

DestinationList EnumeratePrinters()
{
    return SpoolerModule::Installed().ListPrinters();
}

} // namespace zel
