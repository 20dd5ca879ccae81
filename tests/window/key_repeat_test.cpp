// The folding of a held key's waiting repeats, on the real dialog's message queue filled by real
// input: keys and mouse through SendInput, which queues them before it returns, in the order
// given, with the repeat flag set on a key-down of a key that is down already, as the keyboard's
// own repeat does. Then the same through the real message loop and shortcut table.
#include <string>
#include <vector>

#include "tests/support/mouse_input.h"
#include "tests/window/dialog_fixture.h"
#include "window/key_repeat.h"

namespace {

// Real time only bounds the waiting for the window to come to the front.
enum { FrontTimeout = 30000 };

// One input: a key going down ("Up"), a key going up ("^Up") or the mouse's wheel turned over
// the focus ("wheel"). The pointer stays away from the dialog and never moves during a test:
// Wine moves the display's pointer too, whose own report of the move would come back at some
// later moment as one more mouse message, and one between two repeats would rightly keep them
// apart.
struct KeyName {
    WORD key;
    const char *name;
};

const KeyName keyNames[] = {
    {VK_UP, "Up"},     {VK_DOWN, "Down"},   {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"},
    {VK_LEFT, "Left"}, {VK_HOME, "Home"},   {VK_F1, "F1"},        {VK_SHIFT, "Shift"},
    {VK_MENU, "Alt"},  {'X', "X"},
};

WORD KeyOf(const std::string &name)
{
    for (const KeyName &known : keyNames) {
        if (name == known.name)
            return known.key;
    }
    ADD_FAILURE() << "no key " << name;
    return 0;
}

std::string NameOf(WPARAM key)
{
    for (const KeyName &known : keyNames) {
        if (key == known.key)
            return known.name;
    }
    return "key " + std::to_string(key);
}

void SendKey(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ASSERT_EQ(1u, SendInput(1, &input, sizeof input));
}

// A message as the queue hands it out: "Up" for a first press, "Up repeat x3" for a repeat
// with its count, "^Up" for a release, "sys" before those of the system keys, "wheel".
std::string Describe(const MSG &message)
{
    if (message.message == WM_MOUSEWHEEL)
        return "wheel";
    std::string prefix =
        message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP ? "sys " : "";
    std::string key = NameOf(message.wParam);
    if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP)
        return prefix + "^" + key;
    if (!(message.lParam & (1 << 30)))
        return prefix + key;
    return prefix + key + " repeat x" + std::to_string(LOWORD(message.lParam));
}

class KeyRepeatTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The dialog is centred on the screen.
        SendMouse(0, POINT{0, 0});
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // The keys go to the window in front, to its focus.
        SetForegroundWindow(window);
        DWORD start = GetTickCount();
        while (GetForegroundWindow() != window || GetActiveWindow() != window) {
            ASSERT_LT(GetTickCount() - start, (DWORD)FrontTimeout)
                << "the dialog never came to the front";
            MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            DiscardMessages();
        }
        DiscardMessages();
        SetFocus(Control(IDC_CELL_FIRST + 17));
        DiscardMessages();
    }

    void TearDown() override
    {
        ReleaseCapture();
        for (const KeyName &known : keyNames) {
            if (GetAsyncKeyState(known.key) < 0)
                SendKey(known.key, true);
        }
        DialogTest::TearDown();
    }

    // The wheel turns over the window under the pointer, or the one that has the mouse.
    static void TurnWheel(void)
    {
        SetCapture(GetFocus());
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.mouseData = WHEEL_DELTA;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        ASSERT_EQ(1u, SendInput(1, &input, sizeof input));
    }

    void Send(const std::vector<std::string> &inputs)
    {
        for (const std::string &input : inputs) {
            if (input == "wheel")
                TurnWheel();
            else if (input[0] == '^')
                SendKey(KeyOf(input.substr(1)), true);
            else
                SendKey(KeyOf(input), false);
        }
    }

    // Takes every waiting message as the message loop does, folding included, and describes the
    // keyboard's and the mouse's; the others (painting, the timer) are handled.
    std::vector<std::string> TakeAll(void)
    {
        std::vector<std::string> taken;
        MSG message;
        while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            FoldKeyRepeats(&message);
            if ((message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                message.message == WM_MOUSEWHEEL)
                taken.push_back(Describe(message));
            else
                DispatchMessageA(&message);
        }
        return taken;
    }
};

struct FoldCase {
    const char *name;
    std::vector<std::string> inputs;
    std::vector<std::string> taken;
};

class FoldTest : public KeyRepeatTest, public testing::WithParamInterface<FoldCase> {};

TEST_P(FoldTest, WaitingRepeatsOfAHeldSteppingKeyAreTakenAsOne)
{
    const FoldCase &c = GetParam();
    Send(c.inputs);
    EXPECT_EQ(c.taken, TakeAll());
}

INSTANTIATE_TEST_SUITE_P(
    KeyRepeat, FoldTest,
    testing::Values(
        FoldCase{"SeveralRepeatsOfUp",
                 {"Up", "Up", "Up", "Up", "Up", "^Up"},
                 {"Up", "Up repeat x4", "^Up"}},
        FoldCase{"SeveralRepeatsOfDown",
                 {"Down", "Down", "Down", "^Down"},
                 {"Down", "Down repeat x2", "^Down"}},
        FoldCase{"SeveralRepeatsOfPageUp",
                 {"PageUp", "PageUp", "PageUp", "^PageUp"},
                 {"PageUp", "PageUp repeat x2", "^PageUp"}},
        FoldCase{"SeveralRepeatsOfPageDown",
                 {"PageDown", "PageDown", "PageDown", "^PageDown"},
                 {"PageDown", "PageDown repeat x2", "^PageDown"}},
        // The press is stepped alone, and so is a single repeat.
        FoldCase{"PressAndOneRepeat", {"Up", "Up", "^Up"}, {"Up", "Up repeat x1", "^Up"}},
        FoldCase{"PressAfterRepeatsOfAnotherKey",
                 {"Down", "Down", "Down", "Up", "Up", "Up", "^Up", "^Down"},
                 {"Down", "Down repeat x2", "Up", "Up repeat x2", "^Up", "^Down"}},
        FoldCase{"ReleaseBetweenRepeats",
                 {"Up", "Up", "Up", "^Up", "Up", "Up", "Up", "^Up"},
                 {"Up", "Up repeat x2", "^Up", "Up", "Up repeat x2", "^Up"}},
        FoldCase{"AnotherKeyBetweenRepeats",
                 {"Up", "Up", "Up", "Shift", "Up", "Up", "^Shift", "^Up"},
                 {"Up", "Up repeat x2", "Shift", "Up repeat x2", "^Shift", "^Up"}},
        // The mouse's input keeps its place between the key's.
        FoldCase{"MouseBetweenRepeats",
                 {"Up", "Up", "Up", "wheel", "Up", "Up", "^Up"},
                 {"Up", "Up repeat x2", "wheel", "Up repeat x2", "^Up"}},
        // Keys that step nothing, go to today or open the help repeat as they always did.
        FoldCase{"LeftIsNotFolded",
                 {"Left", "Left", "Left", "^Left"},
                 {"Left", "Left repeat x1", "Left repeat x1", "^Left"}},
        FoldCase{"HomeIsNotFolded",
                 {"Home", "Home", "Home", "^Home"},
                 {"Home", "Home repeat x1", "Home repeat x1", "^Home"}},
        FoldCase{"F1IsNotFolded",
                 {"F1", "F1", "F1", "^F1"},
                 {"F1", "F1 repeat x1", "F1 repeat x1", "^F1"}},
        FoldCase{"AltXIsNotFolded",
                 {"Alt", "X", "X", "X", "^X", "^Alt"},
                 {"sys Alt", "sys X", "sys X repeat x1", "sys X repeat x1", "sys ^X", "^Alt"}},
        // With Alt down the arrow keys send system key messages, which are no shortcuts.
        FoldCase{"UpWithAltIsNotFolded",
                 {"Alt", "Up", "Up", "Up", "^Up", "^Alt"},
                 {"sys Alt", "sys Up", "sys Up repeat x1", "sys Up repeat x1", "sys ^Up",
                  "^Alt"}}),
    [](const testing::TestParamInfo<FoldCase> &info) { return std::string(info.param.name); });

// The counts of the folded repeats add up, as in one message of the keyboard's, up to the
// largest count a message can carry; the rest of the message stays as it was.
TEST_F(KeyRepeatTest, RepeatCountsAddUpToTheLargest)
{
    const struct {
        WORD countBefore;
        int waiting;
        WORD countAfter;
    } cases[] = {{1, 3, 4}, {0xFFF0, 3, 0xFFF3}, {0xFFFE, 2, 0xFFFF}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.countBefore);
        Send({"Up", "Up"});
        MSG press, repeat;
        ASSERT_TRUE(PeekMessageA(&press, NULL, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
        ASSERT_TRUE(PeekMessageA(&repeat, NULL, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
        repeat.lParam = (repeat.lParam & ~0xFFFF) | c.countBefore;
        MSG before = repeat;
        Send(std::vector<std::string>(c.waiting, "Up"));
        Send({"^Up"});
        FoldKeyRepeats(&repeat);
        EXPECT_EQ(c.countAfter, LOWORD(repeat.lParam));
        EXPECT_EQ(HIWORD(before.lParam), HIWORD(repeat.lParam));
        EXPECT_EQ(before.hwnd, repeat.hwnd);
        EXPECT_EQ(before.time, repeat.time);
        EXPECT_EQ(std::vector<std::string>{"^Up"}, TakeAll());
    }
}

// Another program's posted key-downs are its own messages, not the keyboard's repeats.
TEST_F(KeyRepeatTest, PostedRepeatsAreNotFolded)
{
    HWND focus = GetFocus();
    for (int i = 0; i < 3; i++)
        PostMessageA(focus, WM_KEYDOWN, VK_UP, 0x40000001);
    EXPECT_EQ((std::vector<std::string>{"Up repeat x1", "Up repeat x1", "Up repeat x1"}),
              TakeAll());
}

// Through the real loop and shortcut table: a held key steps once for its press and once for
// the repeats that wait together, and the shortcut after it still comes, in its turn.
class KeyRepeatLoopTest : public KeyRepeatTest, public testing::WithParamInterface<int> {
protected:
    static inline WNDPROC recordingProc;

    // Records as the fixture does, and ends the loop at Home, which the test sends last.
    static LRESULT CALLBACK RecordUntilToday(HWND target, UINT message, WPARAM wParam,
                                             LPARAM lParam)
    {
        LRESULT result = CallWindowProcA(recordingProc, target, message, wParam, lParam);
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_TODAY)
            PostQuitMessage(0);
        return result;
    }

    static void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(99); }
};

TEST_P(KeyRepeatLoopTest, HeldKeyStepsOnceForItsWaitingRepeatsWhateverHasTheFocus)
{
    shortcutTable = LoadAcceleratorsA(GetModuleHandleA(NULL), "ZorvikAccel");
    ASSERT_NE((HACCEL)NULL, shortcutTable);
    SetFocus(Control(GetParam()));
    DiscardMessages();
    RecordCommandsInstead();
    recordingProc =
        (WNDPROC)SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)RecordUntilToday);

    Send({"Up", "Up", "Up", "Up", "Up", "^Up", "PageDown", "PageDown", "PageDown", "^PageDown",
          "Down", "^Down", "Home", "^Home"});
    UINT_PTR timer = SetTimer(NULL, 0, 10000, GiveUp);
    int exitCode = RunMessageLoop();
    KillTimer(NULL, timer);

    EXPECT_EQ(0, exitCode);
    std::vector<CommandSeen> expected = {{IDC_MONTH_UP, 1, 1},   {IDC_MONTH_UP, 1, 1},
                                         {IDC_YEAR_DOWN, 1, 1},  {IDC_YEAR_DOWN, 1, 1},
                                         {IDC_MONTH_DOWN, 1, 1}, {IDC_TODAY, 1, 1}};
    EXPECT_EQ(expected, commandsSeen);
    EXPECT_EQ(Control(GetParam()), GetFocus());
}

INSTANTIATE_TEST_SUITE_P(KeyRepeat, KeyRepeatLoopTest,
                         testing::Values(IDHELP, IDC_TODAY, IDC_MONTH_UP, IDC_CELL_FIRST + 17),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param);
                         });

}  // namespace
