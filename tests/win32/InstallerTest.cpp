// The installer, run silently as an administrator would, and its
// uninstaller: what is on disk and in the registry after each. Wine reports
// success even for an installer that crashed, so only what they left counts.
#include "BuiltPrograms.h"
#include "unicode/WideText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Opened under HKEY_LOCAL_MACHINE, so the entry is the machine's and not one user's.
const wchar_t uninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZelIpSetting";

fs::path KnownFolder(REFKNOWNFOLDERID id)
{
    // The shell allocates the string and the caller frees it, so it is copied into a path before
    // CoTaskMemFree.
    PWSTR path = nullptr;
    EXPECT_EQ(SHGetKnownFolderPath(id, 0, nullptr, &path), S_OK);
    const fs::path folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::string Contents(const fs::path& file)
{
    // Binary mode keeps line ends and control bytes as they are, so programs compare byte for
    // byte. A file that cannot be opened reads as empty, which is why the tests check that an
    // installed program exists before they compare it.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs a command and waits until it and every process it started have
// ended: the uninstaller runs on from a copy of itself. exitCode: the
// command's own.
void RunToEnd(std::wstring command, DWORD* exitCode = nullptr)
{
    // The job counts the command and the processes it starts, and tells the port when none is
    // left. Waiting for the process handle alone would return while the uninstaller's copy is
    // still deleting files.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job, port};
    // The port is tied to the job before a process joins it, so the message that the job is empty
    // cannot be missed.
    ASSERT_TRUE(SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                                        sizeof association));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the function's own copy of the string.
    // The process starts suspended so that it cannot start a child before it is in the job.
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                               &startup, &process))
        << "error " << GetLastError();
    ASSERT_TRUE(AssignProcessToJobObject(job, process.hProcess));
    ResumeThread(process.hThread);
    DWORD message = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED overlapped = nullptr;
    // Other messages, such as a process joining or leaving the job, are read and dropped. The 120
    // seconds are the longest wait for one message, not for the whole run.
    while (message != JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO)
        ASSERT_TRUE(GetQueuedCompletionStatus(port, &message, &key, &overlapped, 120000)) << Narrow(command);
    if (exitCode != nullptr) {
        // The code can still be read after the process has ended, because its handle stays open
        // until below. It goes out through a pointer since ASSERT_TRUE compiles only in a function
        // that returns void.
        ASSERT_TRUE(GetExitCodeProcess(process.hProcess, exitCode));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(port);
    CloseHandle(job);
}

std::wstring RegistryText(const wchar_t* name)
{
    // The first call asks only for the size, in bytes and with the closing null. A missing value
    // gives "(none)", which no expected value equals.
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, uninstallKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return L"(none)";
    std::wstring text(size / sizeof(wchar_t), L'\0');
    RegGetValueW(HKEY_LOCAL_MACHINE, uninstallKey, name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    text.resize(wcslen(text.c_str()));
    return text;
}

bool UninstallKeyExists()
{
    // Opens the key rather than reading a value, so a key left behind empty still counts as
    // existing.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

fs::path ShortcutTarget(const fs::path& shortcut)
{
    // COM must be initialised on this thread first, which the tests that call this do at their
    // start.
    IShellLinkW* link = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                               reinterpret_cast<void**>(&link)),
              S_OK);
    IPersistFile* file = nullptr;
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    // Stays as it is when the shortcut cannot be loaded, so the caller gets a path that is not the
    // program's.
    wchar_t target[MAX_PATH] = L"(none)";
    if (file->Load(shortcut.c_str(), STGM_READ) == S_OK)
        link->GetPath(target, MAX_PATH, nullptr, 0);
    file->Release();
    link->Release();
    return target;
}

std::wstring SetupCommand(const std::wstring& arguments)
{
    // The setup's path is quoted for the spaces it may hold. The arguments follow as given, so a
    // folder after /D= reaches the setup without quotes even when it has spaces.
    return L"\"" + WindowsPath(ZEL_SETUP).wstring() + L"\" " + arguments;
}

TEST(Installer, InstallsAndUninstallsCleanly)
{
    // S_OK means that COM was not yet initialised on this thread; a second call would give
    // S_FALSE. So a test that begins this way has to end with CoUninitialize, or the next one
    // fails here.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    const fs::path folder = KnownFolder(FOLDERID_ProgramFiles) / L"ZelIpSetting";
    const fs::path shortcut = KnownFolder(FOLDERID_CommonPrograms) / L"ZelIpSetting.lnk";
    const fs::path uninstaller = folder / L"uninstall.exe";
    // The checks after uninstalling mean something only if no earlier installation left this
    // folder.
    ASSERT_FALSE(fs::exists(folder));

    RunToEnd(SetupCommand(L"/S"));
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        ASSERT_TRUE(fs::exists(folder / program.file));
        EXPECT_EQ(Contents(folder / program.file), Contents(BuiltProgramPath(program)));
    }
    EXPECT_TRUE(fs::exists(uninstaller));
    // Asks whether both paths lead to the same file, so a difference in case or in short names
    // does not matter.
    EXPECT_TRUE(fs::equivalent(ShortcutTarget(shortcut), folder / L"ZelIpSetting.exe"));
    const std::pair<const wchar_t*, std::wstring> entries[] = {
        {L"DisplayName", L"ZelIpSetting"},
        {L"DisplayVersion", L"1.0.0.1"},
        {L"Publisher", L"Velmaro"},
        {L"UninstallString", L"\"" + uninstaller.wstring() + L"\""},
        {L"QuietUninstallString", L"\"" + uninstaller.wstring() + L"\" /S"},
        {L"InstallLocation", folder.wstring()},
    };
    for (const auto& [name, value] : entries) {
        SCOPED_TRACE(Narrow(name));
        EXPECT_EQ(RegistryText(name), value);
    }

    // Runs the command exactly as the registry holds it, so its quoting is tested too.
    RunToEnd(RegistryText(L"QuietUninstallString"));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(UninstallKeyExists());
    CoUninitialize();
}

// Installing again, as for an update, goes to the folder chosen first; the
// uninstaller takes its own files and leaves the user's.
TEST(Installer, InstallsAgainWhereItIsAndLeavesTheUsersFiles)
{
    const fs::path chosen = L"C:\\Zel printer tools";
    const fs::path usersFile = chosen / L"notes.txt";
    RunToEnd(SetupCommand(L"/S /D=" + chosen.wstring()));
    ASSERT_TRUE(fs::exists(chosen / L"zelctl.exe"));
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the setup runs again.
    std::ofstream(usersFile) << "mine";

    // No /D= this time: the setup has to find the chosen folder from the first installation.
    RunToEnd(SetupCommand(L"/S"));
    EXPECT_FALSE(fs::exists(KnownFolder(FOLDERID_ProgramFiles) / L"ZelIpSetting"));
    EXPECT_EQ(RegistryText(L"InstallLocation"), chosen.wstring());

    RunToEnd(RegistryText(L"QuietUninstallString"));
    EXPECT_FALSE(fs::exists(chosen / L"zelctl.exe"));
    EXPECT_EQ(Contents(usersFile), "mine");
    EXPECT_FALSE(UninstallKeyExists());
}

// A folder the programs must not go to is refused before anything is
// written, and the exit code says why: 3 no such drive, 4 a folder of
// Windows.
TEST(Installer, RefusesAMissingDriveAndTheFoldersOfWindows)
{
    const fs::path windows = KnownFolder(FOLDERID_Windows);
    // Several rows are other spellings of a refused folder: with a closing backslash, or by way of
    // "..", as in C:\windows\..\windows. Comparing the text alone would let them through.
    const struct {
        std::wstring folder;
        DWORD exitCode;
    } cases[] = {
        {L"Q:\\ZelIpSetting", 3},
        {(KnownFolder(FOLDERID_System)).wstring(), 4},
        {windows.wstring(), 4},
        {windows.wstring() + L"\\", 4},
        {(windows / L"ZelIpSetting").wstring(), 4},
        {windows.wstring() + L"\\..\\" + windows.filename().wstring(), 4},
        {windows.root_path().wstring(), 4},
        {KnownFolder(FOLDERID_ProgramFiles).wstring(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.folder));
        // Starts at 0, which no row expects, so a run whose code was not read cannot pass. Below,
        // where 0 is expected, it starts at 1.
        DWORD exitCode = 0;
        RunToEnd(SetupCommand(L"/S /D=" + c.folder), &exitCode);
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_FALSE(UninstallKeyExists());
        EXPECT_FALSE(fs::exists(fs::path(c.folder) / L"zelctl.exe"));
    }
    // A folder beside Windows' own is a folder like any other.
    const fs::path beside = windows.wstring() + L" tools";
    DWORD exitCode = 1;
    RunToEnd(SetupCommand(L"/S /D=" + beside.wstring()), &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(fs::exists(beside / L"zelctl.exe"));
    RunToEnd(RegistryText(L"QuietUninstallString"));
    EXPECT_FALSE(UninstallKeyExists());
}

// An update to another folder moves the programs there: the first folder
// keeps only the user's files, and the one uninstall entry is the new
// folder's.
TEST(Installer, UpdateToAnotherFolderLeavesNoCopyBehind)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    const fs::path first = L"C:\\Zel first";
    const fs::path second = L"C:\\Zel second";
    RunToEnd(SetupCommand(L"/S /D=" + first.wstring()));
    ASSERT_TRUE(fs::exists(first / L"zelctl.exe"));
    std::ofstream(first / L"notes.txt") << "mine";

    RunToEnd(SetupCommand(L"/S /D=" + second.wstring()));
    EXPECT_TRUE(fs::exists(second / L"zelctl.exe"));
    // The uninstaller is in the list as well, since one left here would have no entry in the
    // registry any more.
    for (const wchar_t* file : {L"ZelIpSetting.exe", L"zelctl.exe", L"uninstall.exe"})
        EXPECT_FALSE(fs::exists(first / file)) << Narrow(file);
    EXPECT_EQ(Contents(first / L"notes.txt"), "mine");
    EXPECT_EQ(RegistryText(L"InstallLocation"), second.wstring());
    EXPECT_TRUE(fs::equivalent(ShortcutTarget(KnownFolder(FOLDERID_CommonPrograms) / L"ZelIpSetting.lnk"),
                               second / L"ZelIpSetting.exe"));

    RunToEnd(RegistryText(L"QuietUninstallString"));
    // This folder goes entirely, because the user's file was put only into the first one.
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(UninstallKeyExists());
    CoUninitialize();
}

} // namespace
} // namespace zel::test
