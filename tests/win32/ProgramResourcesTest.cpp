// The resources of the built programs, read back through the calls that
// Windows itself reads them with.
#include "BuiltPrograms.h"
#include "unicode/WideText.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zel::test {
namespace {

std::wstring VersionString(const std::vector<BYTE>& block, const std::wstring& name)
{
    void* value = nullptr;
    UINT length = 0;
    // The key names the string table by language and code page in hexadecimal: 0411 is Japanese
    // and 04b0 is 1200, the pair that the VersionBlock test expects as the translation.
    const std::wstring key = L"\\StringFileInfo\\041104b0\\" + name;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || length == 0)
        return L"(none)";
    // The value points into the block, so the text is copied out here.
    return static_cast<const wchar_t*>(value);
}

TEST(ProgramResources, VersionBlock)
{
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        const std::wstring path = BuiltProgramPath(program).wstring();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version block, error " << GetLastError();
        std::vector<BYTE> block(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
        // Each number packs two parts of 16 bits: 0x10000 is 1 and 0, and 1 is 0 and 1, together
        // 1.0.0.1.
        EXPECT_EQ(std::make_pair(fixed->dwFileVersionMS, fixed->dwFileVersionLS), std::make_pair(0x10000ul, 1ul));
        EXPECT_EQ(std::make_pair(fixed->dwProductVersionMS, fixed->dwProductVersionLS), std::make_pair(0x10000ul, 1ul));
        // Only the bits that the mask marks as valid count; none of them, such as debug or
        // prerelease, may be set.
        EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
        EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

        // One translation: Japanese, Unicode, the string table's own.
        WORD* translation = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                                   &length));
        // The length is in bytes: 4 is one pair of language and code page, so a second pair would
        // fail here.
        ASSERT_EQ(length, 2 * sizeof(WORD));
        EXPECT_EQ(translation[0], 0x0411);
        EXPECT_EQ(translation[1], 1200);

        const std::pair<const wchar_t*, std::wstring> strings[] = {
            {L"FileDescription", program.description},
            {L"InternalName", program.file},
            {L"OriginalFilename", program.file},
            {L"FileVersion", L"1.0.0.1"},
            {L"ProductVersion", L"1.0.0.1"},
            {L"CompanyName", L"Velmaro"},
            {L"ProductName", L"ZelIpSetting"},
            {L"LegalCopyright", L"Copyright (C) 2026 Velmaro. All rights reserved."},
        };
        for (const auto& [name, value] : strings) {
            SCOPED_TRACE(Narrow(name));
            EXPECT_EQ(VersionString(block, name), value);
        }
    }
}

// A resource of a program loaded as data.
std::pair<const BYTE*, DWORD> ResourceOf(HMODULE module, const wchar_t* id, const wchar_t* type)
{
    HRSRC found = FindResourceW(module, id, type);
    if (found == nullptr)
        return {nullptr, 0};
    // The pointer leads into the loaded module and needs no freeing, but it is valid only until
    // FreeLibrary.
    return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

#pragma pack(push, 2)
// One entry of the icon group as it lies in the resource, 14 bytes long. Without the packing to 2
// the compiler would round it up to 16, and the entries after the first would be read from the
// wrong place.
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits;
    DWORD bytes;
    // Names the RT_ICON resource that holds the image itself.
    WORD id;
};
#pragma pack(pop)

struct IconImage {
    int size;
    int bits;
    // Compares the size first and the bits second, in the order of the fields, so 16px/32 sorts
    // before 24px/4. Sorting and comparing the lists of images rest on this.
    friend auto operator<=>(const IconImage&, const IconImage&) = default;
    friend void PrintTo(const IconImage& image, std::ostream* out) { *out << image.size << "px/" << image.bits; }
};

// The size and colour depth an image says of itself: a PNG's header, or
// the bitmap header, whose height counts the mask too.
IconImage ImageOf(const BYTE* data)
{
    static constexpr BYTE png[] = {0x89, 'P', 'N', 'G'};
    if (std::equal(std::begin(png), std::end(png), data)) {
        // A PNG has 8 bytes of signature, then 8 of length and type of its first chunk, so the
        // width starts at byte 16, highest byte first. The bytes 0 0 1 0 give 1 << 8, which is
        // 256.
        const int width = (data[16] << 24) | (data[17] << 16) | (data[18] << 8) | data[19];
        const int channels = data[25] == 6 ? 4 : 0; // RGBA, or anything else
        // Byte 24 is the depth of one channel, so RGBA with 8 bits gives 32. Another colour type
        // gives 0 bits, which matches no expected image.
        return {width, data[24] * channels};
    }
    BITMAPINFOHEADER header;
    // Copied rather than cast, so the data's alignment does not matter.
    std::memcpy(&header, data, sizeof header);
    EXPECT_EQ(header.biHeight, 2 * header.biWidth);
    return {header.biWidth, header.biBitCount};
}

TEST(ProgramResources, IconOfThirteenImages)
{
    // Four sizes in three depths and one of 256 pixels make thirteen. The list has to stay sorted
    // by size and then bits, since it is compared with a sorted one.
    const std::vector<IconImage> expected = {
        {16, 4}, {16, 8}, {16, 32}, {24, 4}, {24, 8}, {24, 32}, {32, 4},
        {32, 8}, {32, 32}, {48, 4}, {48, 8}, {48, 32}, {256, 32},
    };
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        // Loaded as data, the program's resources can be read without running its code or loading
        // the libraries it needs.
        HMODULE module = LoadLibraryExW(BuiltProgramPath(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        const auto [group, groupSize] = ResourceOf(module, MAKEINTRESOURCEW(ZEL_IDR_MAINFRAME), RT_GROUP_ICON);
        ASSERT_NE(group, nullptr) << "no icon " << ZEL_IDR_MAINFRAME;
        // The group starts with three WORDs, the last of which is the number of images. The
        // entries follow at byte 6, so thirteen images make 6 + 13 * 14 = 188 bytes.
        const WORD count = reinterpret_cast<const WORD*>(group)[2];
        ASSERT_EQ(groupSize, 6 + count * sizeof(IconGroupEntry));
        const auto* entries = reinterpret_cast<const IconGroupEntry*>(group + 6);

        std::vector<IconImage> images;
        for (const IconGroupEntry& entry : std::span(entries, count)) {
            const auto [data, size] = ResourceOf(module, MAKEINTRESOURCEW(entry.id), RT_ICON);
            ASSERT_NE(data, nullptr);
            const IconImage image = ImageOf(data);
            SCOPED_TRACE(testing::Message() << image.size << " px, " << image.bits << " bits");
            EXPECT_EQ(entry.bits, image.bits);
            EXPECT_EQ(entry.width, image.size % 256); // 0 stands for 256
            // Windows makes an icon of it.
            HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(data), size, TRUE, 0x00030000, image.size,
                                                  image.size, LR_DEFAULTCOLOR);
            EXPECT_NE(icon, nullptr);
            DestroyIcon(icon);
            images.push_back(image);
        }
        // The order of the images within the group does not matter.
        std::ranges::sort(images);
        EXPECT_EQ(images, expected);
        // Comes last because group, entries and data all point into the module.
        FreeLibrary(module);
    }
}

// The supportedOS ids of Windows 7, 8, 8.1, and 10 and 11 (one id).
std::vector<std::wstring> SystemsFromSevenToEleven()
{
    // In the order of their text, not of the Windows versions, because SupportedSystems sorts what
    // it returns. A new id has to go in at its sorted place, in lower case and with braces.
    return {L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
            L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"};
}

// The compatibility information as Windows 10 and Wine give it: mingw's
// header still lacks the element's last field.
struct CompatibilityElement {
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    // Makes an element 32 bytes long: 16 for the id, 4 for the type, 4 of padding and 8 here.
    // Without this field the step would be 20 bytes, and the second element would be misread.
    ULONGLONG maxVersionTested;
};
struct CompatibilityInformation {
    DWORD count;
    // Stands for as many elements as count says; they lie one after another in the buffer.
    CompatibilityElement elements[1];
};

// The Windows versions the manifest names, sorted, in lower case.
std::vector<std::wstring> SupportedSystems(HANDLE context)
{
    // Room for the ids of every Windows there is and more.
    std::vector<BYTE> buffer(4096);
    SIZE_T size = 0;
    std::vector<std::wstring> systems;
    // The call fails when the buffer is too small. With 8 bytes before the first element and 32
    // for each, 4096 bytes hold 127 of them.
    if (!QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer.data(), buffer.size(),
                      &size)) {
        ADD_FAILURE() << "no compatibility information, error " << GetLastError();
        return systems;
    }
    const auto* information = reinterpret_cast<const CompatibilityInformation*>(buffer.data());
    // Indexed through a pointer, since the array is declared with a single element.
    const CompatibilityElement* elements = information->elements;
    for (DWORD i = 0; i < information->count; ++i) {
        // The list can also hold elements that are not Windows versions; those are left out.
        if (elements[i].type != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS)
            continue;
        // An id in braces is 38 characters long, and the closing null makes 39.
        wchar_t id[40] = {};
        StringFromGUID2(elements[i].id, id, static_cast<int>(std::size(id)));
        std::wstring text = id;
        // StringFromGUID2 writes capitals, and the expected ids are in lower case.
        std::ranges::transform(text, text.begin(), towlower);
        systems.push_back(text);
    }
    std::ranges::sort(systems);
    return systems;
}

TEST(ProgramResources, ManifestAsWindowsReadsIt)
{
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        const std::wstring path = BuiltProgramPath(program).wstring();
        ACTCTXW request{};
        request.cbSize = sizeof request;
        // Tells Windows that lpResourceName is set, so the manifest is read from the program's
        // resources and not from lpSource as a manifest file.
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path.c_str();
        request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        HANDLE context = CreateActCtxW(&request);
        // A failure gives INVALID_HANDLE_VALUE here, not null.
        ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();

        ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
        SIZE_T written = 0;
        ASSERT_TRUE(QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level, sizeof level,
                                 &written));
        EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
        EXPECT_EQ(level.UiAccess, 0u);

        wchar_t dpiAware[16] = {};
        // With no namespace given, Windows looks in that of 2005, where dpiAware belongs. The
        // newer dpiAwareness below has to name its own.
        ASSERT_TRUE(QueryActCtxSettingsW(0, context, nullptr, L"dpiAware", dpiAware, std::size(dpiAware), &written));
        EXPECT_STREQ(dpiAware, L"true");
        // Per monitor (v2) where Windows has it, the system's DPI before.
        wchar_t dpiAwareness[64] = {};
        ASSERT_TRUE(QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                         L"dpiAwareness", dpiAwareness, std::size(dpiAwareness), &written));
        EXPECT_STREQ(dpiAwareness, L"PerMonitorV2, System");
        EXPECT_EQ(SupportedSystems(context), SystemsFromSevenToEleven());

        // The common controls the program gets: version 6, from the side-by-side store.
        ULONG_PTR cookie = 0;
        // While the context is active, the bare name comctl32.dll is resolved by the program's
        // manifest instead of the test's own.
        ASSERT_TRUE(ActivateActCtx(context, &cookie));
        HMODULE controls = LoadLibraryW(L"comctl32.dll");
        // Done before the check of the result, so a failed load does not leave the context active
        // for later tests.
        DeactivateActCtx(0, cookie);
        ASSERT_NE(controls, nullptr);
        wchar_t loaded[MAX_PATH] = {};
        GetModuleFileNameW(controls, loaded, MAX_PATH);
        std::wstring folder = loaded;
        std::ranges::transform(folder, folder.begin(), towlower);
        // The folder's name goes on with the build number, so the search stops after "6.0.".
        EXPECT_NE(folder.find(L"\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::wstring::npos)
            << Narrow(loaded);
        FreeLibrary(controls);
        ReleaseActCtx(context);
    }
}

// A little-endian number of the file's bytes at offset.
std::uint32_t Number(const std::string& bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    // Bytes past the end count as zero, so a file cut short gives a wrong number but no read
    // outside it. The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. The cast to unsigned char keeps
    // a byte from 0x80 up from turning negative and setting the higher bits.
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

// What a release program gives away of the machine that built it: no
// debug sections (a long section name is one of them, the static runtime's
// too), no symbol table, and no path of the source or build folder.
TEST(ProgramResources, ReleaseProgramsCarryNoDebugSectionsNorBuildPaths)
{
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        std::ifstream file(BuiltProgramPath(program), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 0x40u);
        // The DOS header is 0x40 bytes long and holds at 0x3C where the PE header starts.
        const std::size_t header = Number(bytes, 0x3C, 4);
        // The length is given because the signature ends in two nulls, at which a plain literal
        // would stop.
        ASSERT_EQ(bytes.compare(header, 4, std::string("PE\0\0", 4)), 0);
        // After the 4 bytes of signature comes the file header: the number of sections at 6, the
        // place of the symbol table at 12 and the size of the optional header at 20.
        const std::size_t sections = Number(bytes, header + 6, 2);
        EXPECT_EQ(Number(bytes, header + 12, 4), 0u) << "a symbol table";
        // The section table follows the signature, the file header of 20 bytes and the optional
        // header. With the header at 0x80 and an optional header of 0xF0 bytes it starts at 0x80 +
        // 0x18 + 0xF0 = 0x188.
        const std::size_t table = header + 24 + Number(bytes, header + 20, 2);
        ASSERT_LE(table + 40 * sections, bytes.size());
        for (std::size_t i = 0; i < sections; ++i) {
            // A name fills 8 bytes, padded with nulls, and c_str() cuts the padding off. A longer
            // name is held as a slash and its offset in the string table, such as "/4".
            const std::string name = bytes.substr(table + 40 * i, 8).c_str();
            EXPECT_FALSE(name.starts_with("/") || name.starts_with(".debug")) << name;
        }
        // Searches the whole file, so a path in any section is found, but only in the Linux
        // spelling of the build.
        for (const char* folder : {ZEL_LINUX_SOURCE_DIR, ZEL_LINUX_BINARY_DIR})
            EXPECT_EQ(bytes.find(folder), std::string::npos) << folder;
    }
}

} // namespace
} // namespace zel::test
