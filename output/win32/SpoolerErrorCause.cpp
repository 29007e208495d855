/*
 * Maps a winspool error to a cause and finds the print server in a printer's name. The RPC and
 * network failures listed here all become ServerNotRunning; an error without a case leaves the
 * choice to the caller through otherwise.
 */
#include "output/win32/SpoolerErrorCause.h"

#include "unicode/WideText.h"

#include <windows.h>

namespace zel {

SendCause SpoolerErrorCause(unsigned long error, SendCause otherwise)
{
    switch (error) {
    case ERROR_INVALID_PRINTER_NAME:
        return SendCause::NoSuchQueue;
    // The spooler is reached by RPC, a shared printer over the network.
    case RPC_S_SERVER_UNAVAILABLE:
    case RPC_S_SERVER_TOO_BUSY:
    case RPC_S_CALL_FAILED:
    case RPC_S_CALL_FAILED_DNE:
    case ERROR_BAD_NETPATH:
    case ERROR_REM_NOT_LIST:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_BAD_NET_RESP:
    case ERROR_NETWORK_BUSY:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_CONNECTION_REFUSED:
    case ERROR_SEM_TIMEOUT:
        return SendCause::ServerNotRunning;
    default:
        return otherwise;
    }
}

std::string PrintServerOf(const std::string& printer)
{
    if (printer.starts_with("\\\\")) {
        // In \\srv\lp the search from 2 stops at 5, giving \\srv; an empty server name ends at 2
        // and is passed over.
        const std::size_t end = printer.find('\\', 2);
        if (end != std::string::npos && end > 2)
            return printer.substr(0, end);
    }
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // Going in, the buffer's size with its terminator; coming out, the name's length without it.
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &length))
        return "this computer";
    return "\\\\" + Narrow(std::wstring_view(name, length));
}

} // namespace zel
