// What the printing module hands to the program that loads it: one
// function, found by its name, that returns this table.
#pragma once

#include "output/DestinationLists.h"
#include "output/JobWriter.h"

#include <memory>

namespace zel {

// Raised whenever the table changes, so that a program never calls into a
// module of another build.
inline constexpr int kSpoolerEntryVersion = 2;

inline constexpr char kSpoolerEntryName[] = "zel_spooler_entry";

struct SpoolerEntry {
    int version = kSpoolerEntryVersion;
    std::unique_ptr<JobWriter> (*newJobWriter)() = nullptr;
    DestinationList (*listPrinters)() = nullptr;
};

using SpoolerEntryFunction = const SpoolerEntry* (*)();

} // namespace zel
