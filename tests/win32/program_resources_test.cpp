// ktr-zelta.exe's own resources, read back as the system reads them: the version information that the file's
// properties show (through the version library, as the shell reads it) and the application manifest that the
// loader reads at start-up (DPI awareness, the supported systems, no rights asked for, no themed controls).

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The program, built beside this test; the build's own path, on Wine's drive for the root of the file system.
const std::wstring programPath = L"Z:" ZELTA_PROGRAM_PATH;

std::string Narrow(const std::wstring& text)
{
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

class VersionInformation : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version information in " << Narrow(programPath) << " (error " << GetLastError()
                            << ")";
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(programPath.c_str(), 0, size, block_.data()));
    }

    // The string of the first translation the block names, as the file's properties show it.
    std::string Value(const wchar_t* name)
    {
        struct Translation {
            WORD Language;
            WORD CodePage;
        }* translations = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(
                block_.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length)
            || length < sizeof(Translation))
            return "<no translation>";
        wchar_t path[128];
        wsprintfW(path, L"\\StringFileInfo\\%04x%04x\\%s", translations[0].Language, translations[0].CodePage, name);
        wchar_t* value = nullptr;
        if (!VerQueryValueW(block_.data(), path, reinterpret_cast<void**>(&value), &length) || length == 0)
            return "<missing>";
        return Narrow(std::wstring(value, length - 1));
    }

    std::vector<unsigned char> block_;
};

TEST_F(VersionInformation, NamesTheProductItsVersionAndLicence)
{
    const struct {
        const wchar_t* Name;
        std::string Expected;
    } cases[] = {
        { L"FileDescription", "KTR - ZELTA GAME" },
        { L"ProductName", "KTR - ZELTA GAME" },
        { L"FileVersion", ZELTA_VERSION },
        { L"ProductVersion", ZELTA_VERSION },
        { L"LegalCopyright", ZELTA_COPYRIGHT },
        { L"OriginalFilename", "ktr-zelta.exe" },
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Value(entry.Name), entry.Expected) << Narrow(entry.Name);
}

TEST_F(VersionInformation, FixedPartHoldsTheSameVersionForAnApplication)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(ZELTA_VERSION_MINOR, ZELTA_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u)
        << "a release is neither a debug nor a pre-release build";
}

std::string Manifest()
{
    HMODULE program = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!program)
        return "<cannot open the program>";
    std::string text = "<no manifest>";
    // The process manifest: resource 1 of type RT_MANIFEST.
    if (HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* data = static_cast<const char*>(LockResource(LoadResource(program, found)));
        text.assign(data, SizeofResource(program, found));
    }
    FreeLibrary(program);
    return text;
}

TEST(ApplicationManifest, DeclaresSystemDpiAwarenessSupportedSystemsAndNoThemes)
{
    const std::string manifest = Manifest();
    const struct {
        const char* What;
        const char* Text;
    } wanted[] = {
        { "system DPI awareness",
            "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>" },
        { "Windows Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}" },
        { "Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" },
        { "Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" },
        { "Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}" },
        { "Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" },
        { "the rights of the player who starts it", "level=\"asInvoker\"" },
        { "the program's version", "version=\"" ZELTA_VERSION ".0.0\"" },
    };
    for (const auto& entry : wanted)
        EXPECT_NE(manifest.find(entry.Text), std::string::npos)
            << "the manifest does not declare " << entry.What << ":\n"
            << manifest;
    // Per-monitor awareness would leave the scaling of a window moved to another screen to the program; themed
    // controls (common controls 6) would change every button's look.
    for (const char* unwanted : { "dpiAwareness", "PerMonitor", "Microsoft.Windows.Common-Controls" })
        EXPECT_EQ(manifest.find(unwanted), std::string::npos) << "the manifest names " << unwanted;
}

} // namespace
