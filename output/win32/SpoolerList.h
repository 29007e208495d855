// A list from the spooler with the two-call pattern: ask for the size,
// allocate, fetch; asked again while the list grows in between.
#pragma once

#include "output/DestinationLists.h"
#include "output/win32/SystemMessage.h"
#include "unicode/WideText.h"
#include "output/win32/Winspool.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace zel {

// enumerate(calls, buffer, size, &needed, &count) is EnumPortsW or
// EnumPrintersW with their other arguments; nameOf picks a record's name;
// a name that offered(name) declines is left out.
template <typename Record, typename Enumerate, typename NameOf>
DestinationList ListFromSpooler(SendStep step, Enumerate enumerate, NameOf nameOf,
                                bool (*offered)(const std::string&) = nullptr)
{
    DestinationList list;
    std::string loadError;
    const Winspool* calls = Winspool::Load(loadError);
    if (calls == nullptr) {
        list.failure = {.step = step, .cause = SendCause::ListFailed, .platformText = loadError};
        return list;
    }
    std::vector<BYTE> buffer;
    DWORD needed = 0;
    DWORD count = 0;
    while (!enumerate(*calls, buffer.data(), static_cast<DWORD>(buffer.size()), &needed, &count)) {
        const DWORD error = GetLastError();
        if (error != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) {
            list.failure = {.step = step, .cause = SendCause::ListFailed, .platformText = SystemMessage(error),
                            .systemError = static_cast<int>(error)};
            return list;
        }
        buffer.assign(needed, 0);
    }
    const auto* records = reinterpret_cast<const Record*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        const wchar_t* name = nameOf(records[i]);
        if (name == nullptr || *name == L'\0')
            continue;
        std::string narrowed = Narrow(name);
        if (offered == nullptr || offered(narrowed))
            list.names.push_back(std::move(narrowed));
    }
    std::sort(list.names.begin(), list.names.end());
    list.names.erase(std::unique(list.names.begin(), list.names.end()), list.names.end());
    return list;
}

} // namespace zel
