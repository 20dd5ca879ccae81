// A built zorvik.exe as Windows reads it: its version information through the version library,
// its manifest through the system's own manifest parser and as resource 1 of type RT_MANIFEST,
// and the dialog template, shortcut table and icons, which must be exactly those of the resource
// script that this test links as well.
// The file may be of either width: it is loaded as a data file.
//   ZORVIK_CHECKED_EXE   the executable, as a Windows path
//   ZORVIK_MANIFEST_OUT  where the manifest's bytes are written, for an XML parser to check
#include <gtest/gtest.h>
#include <windows.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The language every resource lookup asks for and the version translation must name.
const WORD EnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
const WORD WesternCodePage = 1252;

// The variable's text, or empty when it is unset or does not fit in MAX_PATH characters.
std::string Environment(const char *name)
{
    char value[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value) : std::string();
}

// A copy of the US English resource of that type and name; empty when it is absent or cannot be
// locked, which callers take as absence.
std::vector<BYTE> ResourceBytes(HMODULE module, const char *type, const char *name)
{
    HRSRC found = FindResourceExA(module, type, name, EnglishUs);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const BYTE *bytes = (const BYTE *)LockResource(loaded);
    return bytes ? std::vector<BYTE>(bytes, bytes + SizeofResource(module, found)) : std::vector<BYTE>();
}

// A numeric type arrives as its ID, so the set compares directly with the RT_ constants; TRUE
// continues the enumeration.
BOOL CALLBACK CollectType(HMODULE, LPSTR type, LONG_PTR types)
{
    ((std::set<ULONG_PTR> *)types)->insert((ULONG_PTR)type);
    return TRUE;
}

// Counts every name of the type into the int behind the parameter, never stopping early.
BOOL CALLBACK CountName(HMODULE, LPCSTR, LPSTR, LONG_PTR count)
{
    ++*(int *)count;
    return TRUE;
}

class ProgramFile : public ::testing::Test {
protected:
    std::string path = Environment("ZORVIK_CHECKED_EXE");
    HMODULE program = NULL;

    void SetUp() override
    {
        ASSERT_FALSE(path.empty()) << "ZORVIK_CHECKED_EXE names no file";
        // As a data file the image is mapped for its resources only and none of its code runs.
        program = LoadLibraryExA(path.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(program, (HMODULE)NULL) << "cannot load " << path << ": error " << GetLastError();
    }

    void TearDown() override
    {
        // An assertion in SetUp can stop it before loading, so only a loaded module is freed.
        if (program)
            FreeLibrary(program);
    }
};

// Reads the file's whole version resource into block once per test; each query runs on that copy.
class VersionInformation : public ProgramFile {
protected:
    std::vector<char> block;

    void SetUp() override
    {
        ProgramFile::SetUp();
        DWORD unused = 0;
        DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
        ASSERT_GT(size, 0u) << "no version information in " << path;
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
    }

    // The result points into block, valid while block lives; a missing path gives NULL and length
    // 0.
    const void *Value(const std::string &query, UINT *length)
    {
        void *value = NULL;
        *length = 0;
        if (!VerQueryValueA(block.data(), query.c_str(), &value, length))
            return NULL;
        return value;
    }
};

TEST_F(VersionInformation, NumbersAreTheProjectVersion)
{
    UINT length;
    const VS_FIXEDFILEINFO *fixed = (const VS_FIXEDFILEINFO *)Value("\\", &length);
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The most significant DWORD holds major over minor, the least holds patch over a fourth field
    // of 0; for version 1.4.2, high is 0x00010004 and low is 0x00020000.
    const DWORD high = MAKELONG(ZORVIK_VERSION_MINOR, ZORVIK_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, ZORVIK_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    // Only flags the mask declares valid count, so any set debug, patched or pre-release bit fails
    // the check.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "a debug, patched or pre-release build";
    EXPECT_EQ(fixed->dwFileOS, (DWORD)VOS_NT_WINDOWS32);
    EXPECT_EQ(fixed->dwFileType, (DWORD)VFT_APP);
}

TEST_F(VersionInformation, OneTranslationUsEnglishWesternCodePage)
{
    UINT length;
    const WORD *translation = (const WORD *)Value("\\VarFileInfo\\Translation", &length);
    ASSERT_NE(translation, nullptr);
    // Exactly one language and code page pair, two WORDs; a second translation would double the
    // length.
    ASSERT_EQ(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], EnglishUs);
    EXPECT_EQ(translation[1], WesternCodePage);
}

TEST_F(VersionInformation, TextsNameTheProgramAndTheProjectVersion)
{
    struct Entry {
        const char *name;
        const char *text;
    };
    const Entry expected[] = {
        {"ProductName", "Zorvik"},
        {"FileDescription", "Zorvik calendar"},
        {"InternalName", "zorvik"},
        {"OriginalFilename", "zorvik.exe"},
        {"LegalCopyright", "Copyright (c) 2026 the Zorvik authors"},
        {"FileVersion", ZORVIK_VERSION_TEXT},
        {"ProductVersion", ZORVIK_VERSION_TEXT},
    };
    for (const Entry &entry : expected) {
        UINT length;
        // The string table key is the language and code page as eight hex digits, the pair the
        // translation test checks, followed by the entry's name.
        const char *text = (const char *)Value(std::string("\\StringFileInfo\\040904E4\\") + entry.name, &length);
        ASSERT_NE(text, nullptr) << entry.name;
        EXPECT_EQ(std::string(text), entry.text) << entry.name;
    }
}

TEST_F(ProgramFile, TemplateShortcutsAndIconsAreThoseOfTheResourceScript)
{
    // The test executable, which links the same resource script and so holds the reference copy of
    // each resource.
    HMODULE own = GetModuleHandleA(NULL);
    struct Named {
        const char *type;
        const char *name;
    };
    const Named shared[] = {
        {RT_DIALOG, "ZorvikBox"},          {RT_ACCELERATOR, "ZorvikAccel"},
        {RT_GROUP_ICON, "ZorvikIcon"},     {RT_GROUP_ICON, "ZorvikIcon2"},
        {RT_ICON, MAKEINTRESOURCEA(1)},    {RT_ICON, MAKEINTRESOURCEA(2)},
    };
    for (const Named &resource : shared) {
        std::vector<BYTE> expected = ResourceBytes(own, resource.type, resource.name);
        ASSERT_FALSE(expected.empty()) << "this test lacks resource " << (ULONG_PTR)resource.name;
        // Compared byte for byte; the message prints a numeric name as its number and a string
        // name as text.
        EXPECT_EQ(ResourceBytes(program, resource.type, resource.name), expected)
            << "type " << (ULONG_PTR)resource.type << ", name "
            << (IS_INTRESOURCE(resource.name) ? std::to_string((ULONG_PTR)resource.name) : resource.name);
    }
}

TEST_F(ProgramFile, HoldsOnlyTheExpectedKindsOfResource)
{
    std::set<ULONG_PTR> types;
    EnumResourceTypesA(program, CollectType, (LONG_PTR)&types);
    const std::set<ULONG_PTR> expected = {
        (ULONG_PTR)RT_ICON,    (ULONG_PTR)RT_GROUP_ICON, (ULONG_PTR)RT_DIALOG,
        (ULONG_PTR)RT_ACCELERATOR, (ULONG_PTR)RT_VERSION, (ULONG_PTR)RT_MANIFEST,
    };
    // Set equality fails on any extra kind of resource as well as on a missing one.
    EXPECT_EQ(types, expected);
}

TEST_F(ProgramFile, ManifestIsTheOneResourceOfItsKind)
{
    int manifests = 0;
    // Counts all manifest resources whatever their names, so a second manifest fails even when
    // resource 1 is correct.
    EnumResourceNamesA(program, RT_MANIFEST, CountName, (LONG_PTR)&manifests);
    EXPECT_EQ(manifests, 1);
    std::vector<BYTE> manifest = ResourceBytes(program, RT_MANIFEST, MAKEINTRESOURCEA(1));
    ASSERT_FALSE(manifest.empty()) << "no manifest as resource 1";

    std::string outPath = Environment("ZORVIK_MANIFEST_OUT");
    ASSERT_FALSE(outPath.empty()) << "ZORVIK_MANIFEST_OUT names no file";
    // CREATE_ALWAYS replaces any earlier output, so a stale manifest from another run cannot pass
    // the XML check.
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(out, INVALID_HANDLE_VALUE) << outPath;
    DWORD written = 0;
    WriteFile(out, manifest.data(), (DWORD)manifest.size(), &written, NULL);
    CloseHandle(out);
    // The written count must equal the resource's size; a failed or partial write leaves it
    // smaller.
    EXPECT_EQ(written, manifest.size());
}

// The manifest as the loader reads it when the program starts: an activation context made from
// the executable's resource 1. The supported systems are checked in the XML alone, since the
// layout of the answer to their query differs between Windows versions.
TEST_F(ProgramFile, SystemReadsAsInvokerAndDpiAwareness)
{
    ACTCTXA description = {};
    description.cbSize = sizeof description;
    // The flag makes CreateActCtxA use lpResourceName, so the context comes from resource 1 of
    // lpSource.
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = path.c_str();
    description.lpResourceName = MAKEINTRESOURCEA(1);
    HANDLE context = CreateActCtxA(&description);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "the manifest does not parse: error " << GetLastError();

    WCHAR dpiAware[32] = L"";
    SIZE_T written = 0;
    EXPECT_TRUE(QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                                     L"dpiAware", dpiAware, 32, &written));
    EXPECT_EQ(std::wstring(dpiAware), L"true");

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level = {};
    EXPECT_TRUE(QueryActCtxW(0, context, NULL, RunlevelInformationInActivationContext, &level,
                             sizeof level, NULL));
    // As invoker means no elevation is asked for; uiAccess must be false.
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);

    ReleaseActCtx(context);
}

}  // namespace
