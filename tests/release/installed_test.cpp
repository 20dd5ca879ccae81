// The release as a user installs it: the zip unpacked into a folder with spaces in its name, in
// a fresh Wine prefix, and zorvik.exe started from another folder.
//   ZORVIK_INSTALLED   the folder the zip was unpacked into
//   ZORVIK_FAKE_HELP   a stand-in help control library, registered as the system's for F1
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "resources/resource.h"
#include "tests/output/help_log.h"
#include "tests/support/help_registration.h"
#include "tests/support/pixels.h"
#include "tests/support/program_window.h"

namespace {

// A bound on every wait, far above what a start, a copy or a help request takes.
const DWORD WaitLimit = 30000;
const DWORD PollMs = 20;
const int ControlCount = 118;
const char desktopKey[] = "Control Panel\\Desktop";

std::string Environment(const char *name)
{
    char value[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value) : std::string();
}

std::string TempFolder(void)
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return temp;
}

// The display resolution that the next program started reads, as winecfg sets it.
void SetDisplayDpi(DWORD dpi)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, desktopKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &key,
                              NULL), ERROR_SUCCESS);
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, (const BYTE *)&dpi, sizeof dpi);
    RegCloseKey(key);
}

class InstalledProgram : public ::testing::Test {
protected:
    std::string folder = Environment("ZORVIK_INSTALLED");
    PROCESS_INFORMATION process = {};

    static void SetUpTestSuite()
    {
        // Window coordinates as the screen has them, whatever the other process's resolution.
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    }

    void TearDown() override
    {
        EndProgram(&process);
        SetDisplayDpi(96);
    }

    // Starts the installed program in the temporary folder and waits for its window.
    HWND Start(void)
    {
        std::string path = folder + "\\zorvik.exe";
        if (!StartProgram(path, NULL, TempFolder().c_str(), &process)) {
            ADD_FAILURE() << "cannot start " << path << ": error " << GetLastError();
            return NULL;
        }
        HWND window = WaitForProgramWindow(process.dwProcessId, "#32770", WaitLimit, PollMs);
        EXPECT_NE(window, (HWND)NULL) << "no window within " << WaitLimit << " ms";
        return window;
    }

    DWORD CloseAndWait(HWND window)
    {
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        if (WaitForSingleObject(process.hProcess, WaitLimit) != WAIT_OBJECT_0)
            return 999;
        DWORD exitCode = 998;
        GetExitCodeProcess(process.hProcess, &exitCode);
        return exitCode;
    }
};

std::string ControlText(HWND window, int id)
{
    char text[64] = "";
    SendMessageA(GetDlgItem(window, id), WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

TEST_F(InstalledProgram, OpensOnTodaysMonthAndF1ReachesTheHelpFileBesideIt)
{
    ASSERT_FALSE(folder.empty()) << "ZORVIK_INSTALLED names no folder";
    std::string library = Environment("ZORVIK_FAKE_HELP");
    ASSERT_FALSE(library.empty()) << "ZORVIK_FAKE_HELP names no library";
    ASSERT_TRUE(RegisterHelpControl(library.c_str()));
    std::string logPath = TempFolder() + "zorvik-installed-help.txt";
    DeleteFileA(logPath.c_str());
    SetEnvironmentVariableA("ZORVIK_HELP_LOG", logPath.c_str());
    SetEnvironmentVariableA("ZORVIK_HELP_LOG_FILE", "1");

    HWND window = Start();
    ASSERT_NE(window, (HWND)NULL);
    std::string before = MonthLabelOfToday();
    std::string shown = ControlText(window, IDC_MONTH_YEAR);
    std::string after = MonthLabelOfToday();
    EXPECT_TRUE(shown == before || shown == after) << shown << " is not " << before;

    PostMessageA(window, WM_KEYDOWN, VK_F1, 0x003B0001);
    std::vector<std::string> log;
    for (DWORD waited = 0; log.size() < 3 && waited < WaitLimit; waited += PollMs) {
        Sleep(PollMs);
        log = ReadHelpLog(logPath);
    }
    char windowText[32];
    snprintf(windowText, sizeof windowText, "%p", (void *)window);
    std::vector<std::string> expected = {
        "load " + library,
        std::string("call window=") + windowText + " file=zorvik.chm command=0 data=0",
        "opens " + folder + "\\zorvik.chm (present)",
    };
    ASSERT_EQ(log.size(), expected.size());
    EXPECT_EQ(lstrcmpiA(log[0].c_str(), expected[0].c_str()), 0) << log[0];
    EXPECT_EQ(log[1], expected[1]);
    EXPECT_EQ(lstrcmpiA(log[2].c_str(), expected[2].c_str()), 0) << log[2];
    EXPECT_EQ(CloseAndWait(window), 0u);
}

struct Measured {
    RECT client = {};
    int controls = 0;
    int outside = 0;
};

BOOL CALLBACK MeasureControl(HWND control, LPARAM lParam)
{
    Measured *measured = (Measured *)lParam;
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(NULL, GetParent(control), (POINT *)&box, 2);
    measured->controls++;
    if (box.left < 0 || box.top < 0 || box.right > measured->client.right ||
        box.bottom > measured->client.bottom)
        measured->outside++;
    return TRUE;
}

Measured Measure(HWND window)
{
    Measured measured;
    GetClientRect(window, &measured.client);
    EnumChildWindows(window, MeasureControl, (LPARAM)&measured);
    return measured;
}

TEST_F(InstalledProgram, AtHighDpiTheWindowGrowsWithItsControlsAndCopyTakesItsLeftPart)
{
    ASSERT_FALSE(folder.empty()) << "ZORVIK_INSTALLED names no folder";
    SetDisplayDpi(96);
    HWND window = Start();
    ASSERT_NE(window, (HWND)NULL);
    Measured normal = Measure(window);
    EXPECT_EQ(CloseAndWait(window), 0u);
    EndProgram(&process);

    SetDisplayDpi(144);
    window = Start();
    ASSERT_NE(window, (HWND)NULL);
    Measured high = Measure(window);
    EXPECT_EQ(high.controls, ControlCount);
    EXPECT_EQ(high.outside, 0) << "controls outside the client area";
    // Dialog units follow the font, which grows with the resolution (not exactly 1.5 times).
    EXPECT_GE(high.client.right * 10, normal.client.right * 14)
        << high.client.right << " wide at 144 DPI, " << normal.client.right << " at 96";
    EXPECT_GE(high.client.bottom * 10, normal.client.bottom * 14)
        << high.client.bottom << " high at 144 DPI, " << normal.client.bottom << " at 96";

    // Another month, so that no mark of today differs between the window and the picture.
    PostMessageA(window, WM_KEYDOWN, VK_UP, 0x01480001);
    std::string next = ControlText(window, IDC_MONTH_YEAR);
    for (DWORD waited = 0; next == MonthLabelOfToday() && waited < WaitLimit; waited += PollMs) {
        Sleep(PollMs);
        next = ControlText(window, IDC_MONTH_YEAR);
    }
    ASSERT_NE(next, MonthLabelOfToday());
    DWORD sequence = GetClipboardSequenceNumber();
    PostMessageA(window, WM_COMMAND, IDC_COPY, 0);
    for (DWORD waited = 0; GetClipboardSequenceNumber() == sequence && waited < WaitLimit;
         waited += PollMs)
        Sleep(PollMs);
    ASSERT_NE(GetClipboardSequenceNumber(), sequence) << "nothing was copied";
    // The program has answered every message before this one: its copy is complete.
    SendMessageA(window, WM_NULL, 0, 0);

    ASSERT_TRUE(OpenClipboard(NULL));
    HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    BITMAP header = {};
    if (bitmap)
        GetObjectA(bitmap, sizeof header, &header);
    int width = high.client.right * 822 / 1000;
    EXPECT_EQ(header.bmWidth, width);
    EXPECT_EQ(header.bmHeight, high.client.bottom);
    Pixels picture;
    if (bitmap && header.bmWidth == width && header.bmHeight == high.client.bottom)
        picture = ReadBitmap(bitmap, width, high.client.bottom);
    CloseClipboard();
    ASSERT_EQ(picture.width, width);
    EXPECT_TRUE(picture == CaptureClient(window).Strip(width))
        << "the picture is not the left part of the window";
    EXPECT_EQ(CloseAndWait(window), 0u);
}

}  // namespace
