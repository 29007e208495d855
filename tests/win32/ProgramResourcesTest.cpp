// The resources of the built programs, read back through the calls that
// Windows itself reads them with.
#include "BuiltPrograms.h"
#include "unicode/WideText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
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
    const std::wstring key = L"\\StringFileInfo\\041104b0\\" + name;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || length == 0)
        return L"(none)";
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
        EXPECT_EQ(std::make_pair(fixed->dwFileVersionMS, fixed->dwFileVersionLS), std::make_pair(0x10000ul, 1ul));
        EXPECT_EQ(std::make_pair(fixed->dwProductVersionMS, fixed->dwProductVersionLS), std::make_pair(0x10000ul, 1ul));
        EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
        EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

        // One translation: Japanese, Unicode, the string table's own.
        WORD* translation = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                                   &length));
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
    return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

struct IconImage {
    int size;
    int bits;
    friend auto operator<=>(const IconImage&, const IconImage&) = default;
    friend void PrintTo(const IconImage& image, std::ostream* out) { *out << image.size << "px/" << image.bits; }
};

// The size and colour depth an image says of itself: a PNG's header, or
// the bitmap header, whose height counts the mask too.
IconImage ImageOf(const BYTE* data)
{
    static constexpr BYTE png[] = {0x89, 'P', 'N', 'G'};
    if (std::equal(std::begin(png), std::end(png), data)) {
        const int width = (data[16] << 24) | (data[17] << 16) | (data[18] << 8) | data[19];
        const int channels = data[25] == 6 ? 4 : 0; // RGBA, or anything else
        return {width, data[24] * channels};
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof header);
    EXPECT_EQ(header.biHeight, 2 * header.biWidth);
    return {header.biWidth, header.biBitCount};
}

TEST(ProgramResources, IconOfThirteenImages)
{
    const std::vector<IconImage> expected = {
        {16, 4}, {16, 8}, {16, 32}, {24, 4}, {24, 8}, {24, 32}, {32, 4},
        {32, 8}, {32, 32}, {48, 4}, {48, 8}, {48, 32}, {256, 32},
    };
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        HMODULE module = LoadLibraryExW(BuiltProgramPath(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        const auto [group, groupSize] = ResourceOf(module, MAKEINTRESOURCEW(ZEL_IDR_MAINFRAME), RT_GROUP_ICON);
        ASSERT_NE(group, nullptr) << "no icon " << ZEL_IDR_MAINFRAME;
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
        std::ranges::sort(images);
        EXPECT_EQ(images, expected);
        FreeLibrary(module);
    }
}

TEST(ProgramResources, ManifestAsWindowsReadsIt)
{
    for (const BuiltProgram& program : builtPrograms) {
        SCOPED_TRACE(Narrow(program.file));
        const std::wstring path = BuiltProgramPath(program).wstring();
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path.c_str();
        request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        HANDLE context = CreateActCtxW(&request);
        ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();

        ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
        SIZE_T written = 0;
        ASSERT_TRUE(QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level, sizeof level,
                                 &written));
        EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
        EXPECT_EQ(level.UiAccess, 0u);

        wchar_t dpiAware[16] = {};
        ASSERT_TRUE(QueryActCtxSettingsW(0, context, nullptr, L"dpiAware", dpiAware, std::size(dpiAware), &written));
        EXPECT_STREQ(dpiAware, L"true");

        // The common controls the program gets: version 6, from the side-by-side store.
        ULONG_PTR cookie = 0;
        ASSERT_TRUE(ActivateActCtx(context, &cookie));
        HMODULE controls = LoadLibraryW(L"comctl32.dll");
        DeactivateActCtx(0, cookie);
        ASSERT_NE(controls, nullptr);
        wchar_t loaded[MAX_PATH] = {};
        GetModuleFileNameW(controls, loaded, MAX_PATH);
        std::wstring folder = loaded;
        std::ranges::transform(folder, folder.begin(), towlower);
        EXPECT_NE(folder.find(L"\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::wstring::npos)
            << Narrow(loaded);
        FreeLibrary(controls);
        ReleaseActCtx(context);
    }
}

} // namespace
} // namespace zel::test
