#include "output/posix/SpoolerModule.h"

#include "output/cups/SpoolerEntry.h"
#include "output/posix/ProgramFile.h"

#include <dlfcn.h>

namespace zel {

namespace {

// Empty when the program's own path is unknown: a path relative to the
// working folder could load whatever lies there.
std::string InstalledFile(const ProgramFile& program)
{
    if (program.path.empty())
        return {};
    return (program.path.parent_path() / ZEL_SPOOLER_MODULE).lexically_normal().string();
}

} // namespace

SpoolerModule::SpoolerModule(std::string file) : file(std::move(file)) {}

SpoolerModule::SpoolerModule(std::string file, std::string unknownBecause)
    : file(std::move(file)), unknownBecause(std::move(unknownBecause))
{
}

const SpoolerModule& SpoolerModule::Installed()
{
    static const SpoolerModule installed = [] {
        const ProgramFile program = OwnProgramFile();
        return SpoolerModule(InstalledFile(program), program.unknownBecause);
    }();
    return installed;
}

std::unique_ptr<JobWriter> SpoolerModule::NewJobWriter() const
{
    const SpoolerEntry* loaded = Entry();
    return loaded != nullptr ? loaded->newJobWriter() : nullptr;
}

DestinationList SpoolerModule::ListPrinters() const
{
    const SpoolerEntry* loaded = Entry();
    if (loaded != nullptr)
        return loaded->listPrinters();
    DestinationList list;
    list.failure = {.step = SendStep::ListPrinters, .cause = SendCause::SpoolerUnavailable, .platformText = error};
    return list;
}

std::string SpoolerModule::Error() const
{
    Entry();
    return error;
}

const SpoolerEntry* SpoolerModule::Entry() const
{
    std::call_once(loading, [this] { Load(); });
    return entry;
}

void SpoolerModule::Load() const
{
    if (file.empty()) {
        error = "the program's own folder is unknown (" + unknownBecause + ")";
        return;
    }
    // The module is linked to bind its own calls at load (-z now): one that
    // does not fit this system's libcups fails here, before a job is begun.
    // What libcups's own libraries call among themselves is bound when first
    // called, as in any program that links libcups: binding all of it here
    // cost half a millisecond of a 13 ms listing.
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        error = dlerror();
        return;
    }
    const auto function = reinterpret_cast<SpoolerEntryFunction>(dlsym(handle, kSpoolerEntryName));
    const SpoolerEntry* found = function != nullptr ? function() : nullptr;
    if (found == nullptr || found->version != kSpoolerEntryVersion) {
        error = file + " is not the printing module of this version of the program";
        dlclose(handle);
        return;
    }
    // Never unloaded: the writers it makes run its code.
    entry = found;
}

} // namespace zel
