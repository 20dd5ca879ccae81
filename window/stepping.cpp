// The four stepping commands. A shortcut, a keyboard click and a mnemonic step once; a mouse
// press on a stepping button steps at once and goes on stepping, faster and faster, until the
// mouse button is released, and then the view stays on the month that was shown at the release.
//
// The repeat starts from the press itself, whichever control had the focus: a button that had
// it already would report no focus change. Each stepping button's window procedure is wrapped;
// the button handles a press of the mouse as usual (it takes the focus and the mouse and is
// drawn pushed), and then the repeat runs. The repeat's pump leaves the release waiting in the
// queue and the repeat ends; the release then reaches the pressed button through the message
// loop, and the click it makes ends the repeat state and takes back the step taken ahead of it.
// A release that will make no click (one away from the button, or one that went to another
// program) is finished here instead.
#include "window/stepping.h"

#include "resources/resource.h"
#include "window/day_change.h"
#include "window/key_repeat.h"
#include "window/month_view.h"
#include "window/startup.h"
#include "window/steps.h"

RepeatState repeatState;

static void SleepPause(DWORD milliseconds)
{
    Sleep(milliseconds);
}

RepeatPause repeatPause = SleepPause;

typedef void (*Step)(ViewState *view);

struct StepCommand {
    int32_t command;
    Step forward;
    Step reverse;
};

static const StepCommand stepCommands[] = {
    {IDC_YEAR_UP, StepYearUp, StepYearDown},
    {IDC_YEAR_DOWN, StepYearDown, StepYearUp},
    {IDC_MONTH_UP, StepMonthUp, StepMonthDown},
    {IDC_MONTH_DOWN, StepMonthDown, StepMonthUp},
};

// The command whose repeat took the last step: the closing click takes that step back, so the
// view is left on the month that was shown when the mouse button came up.
static const StepCommand *lastRepeatStep;
// Repeats run nested when a second stepping button is pressed during a repeat.
static int32_t repeatDepth;

enum PumpEnd { QueueEmpty, ReleaseWaiting, QuitRequested };

static const StepCommand *FindStepCommand(int32_t command)
{
    for (const StepCommand &step : stepCommands) {
        if (step.command == command)
            return &step;
    }
    return NULL;
}

static DWORD PauseAfterStep(int32_t stepCount)
{
    if (stepCount < 10)
        return 200;
    if (stepCount < 30)
        return 100;
    return 50;
}

static int32_t PointInClient(HWND control, POINT screenPoint)
{
    RECT client;
    GetClientRect(control, &client);
    ScreenToClient(control, &screenPoint);
    return PtInRect(&client, screenPoint) != 0;
}

// The physical button behind the left-button messages.
static int32_t PrimaryButtonDown(void)
{
    int key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return GetAsyncKeyState(key) < 0;
}

// Handles every waiting message as the message loop does, shortcuts included (so that Alt+X
// closes during a hold too, and an arrow key steps once as it always does, with its waiting
// repeats folded), but stops at a waiting release of the mouse button and leaves it in the
// queue. Each message is looked at before it is taken, so a release is never taken out of turn.
static PumpEnd PumpUntilRelease(HWND window)
{
    MSG message;
    for (;;) {
        if (!PeekMessageA(&message, NULL, 0, 0, PM_NOREMOVE))
            return QueueEmpty;
        if (message.message == WM_LBUTTONUP)
            return ReleaseWaiting;
        UINT kind = message.message;
        if (!PeekMessageA(&message, NULL, kind, kind, PM_REMOVE))
            return QueueEmpty;
        if (message.message == WM_QUIT) {
            PostQuitMessage((int)message.wParam);
            return QuitRequested;
        }
        FoldKeyRepeats(&message);
        if (TranslateShortcut(&message) || IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

static int32_t IsSteppingButton(HWND window, HWND control)
{
    return control && GetParent(control) == window && FindStepCommand(GetDlgCtrlID(control));
}

// Whether the waiting release will make a click that ends the repeat: the release goes to the
// stepping button that has the mouse (the pressed one takes it, if it has not yet), and that
// button clicks when the pointer is over it.
static int32_t ClickWillFollow(HWND window, HWND button)
{
    HWND receiver = GetCapture();
    if (!receiver)
        receiver = button;
    MSG release;
    // A quit request is found whatever the range asked for.
    if (!IsSteppingButton(window, receiver) ||
        !PeekMessageA(&release, NULL, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) ||
        release.message != WM_LBUTTONUP)
        return 0;
    return PointInClient(receiver, release.pt);
}

static void TakeStep(HWND window, Step step)
{
    step(&viewState);
    RefreshView(window);
}

// Back to idle, taking back the step that was taken ahead of the release. The focus then goes
// to Today, so that the next press of a stepping button reports the focus and repeats again.
static void FinishRepeat(HWND window)
{
    repeatState.repeatActive = 0;
    repeatState.releasePending = 0;
    if (lastRepeatStep)
        TakeStep(window, lastRepeatStep->reverse);
    SetFocus(GetDlgItem(window, IDC_TODAY));
    ReleaseDayChange(window, HeldByRepeat);
}

// After the outermost repeat loop: the click of the waiting release ends the repeat state, or,
// when no click will come, the repeat is finished here. The focus then leaves the button,
// which lets go of the mouse, and its release makes no click.
static void EndRepeatLoop(HWND window, HWND button)
{
    if (!repeatState.releasePending || ClickWillFollow(window, button))
        return;
    FinishRepeat(window);
}

static void RunRepeat(HWND window, const StepCommand *step)
{
    HWND button = GetDlgItem(window, step->command);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    repeatState.repeatActive = 1;
    repeatState.releasePending = 1;
    repeatState.repeatCount = 0;
    HoldDayChange(HeldByRepeat);
    repeatDepth++;
    for (;;) {
        lastRepeatStep = step;
        TakeStep(window, step->forward);
        PumpEnd pumpEnd = PumpUntilRelease(window);
        repeatState.repeatCount++;
        if (pumpEnd != QueueEmpty || !PrimaryButtonDown() || !repeatState.repeatActive)
            break;
        repeatPause(PauseAfterStep(repeatState.repeatCount));
        if (!repeatState.repeatActive)
            break;
    }
    repeatDepth--;
    // An outer repeat is still waiting in its pump; it sees the same release and decides.
    if (repeatDepth == 0)
        EndRepeatLoop(window, button);
}

INT_PTR HandleStepCommand(HWND window, int32_t command, int32_t notifyCode)
{
    const StepCommand *step = FindStepCommand(command);
    if (!step)
        return FALSE;
    if (shortcutMark) {
        shortcutMark = 0;
        TakeStep(window, step->forward);
    }
    if (notifyCode != BN_CLICKED)
        return FALSE;
    if (repeatState.releasePending)
        FinishRepeat(window);
    else
        TakeStep(window, step->forward);
    return FALSE;
}

static WNDPROC buttonProc;

// A press of the real mouse carries its button's flag; the press that a mnemonic's click sends
// carries none and stays a single step. A second press in quick succession is a press as well,
// not a double click, which a notifying button would only report. A press that reaches a button
// already holding the mouse (its own repeat runs) starts nothing new.
static LRESULT CALLBACK SteppingButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) || !(wParam & MK_LBUTTON))
        return CallWindowProcA(buttonProc, button, message, wParam, lParam);
    int32_t heldAlready = GetCapture() == button;
    LRESULT result = CallWindowProcA(buttonProc, button, WM_LBUTTONDOWN, wParam, lParam);
    const StepCommand *step = FindStepCommand(GetDlgCtrlID(button));
    if (step && !heldAlready && GetCapture() == button)
        RunRepeat(GetParent(button), step);
    return result;
}

void AttachSteppingButtons(HWND window)
{
    for (const StepCommand &step : stepCommands) {
        HWND button = GetDlgItem(window, step.command);
        if ((WNDPROC)GetWindowLongPtrA(button, GWLP_WNDPROC) == SteppingButtonProc)
            continue;
        buttonProc = (WNDPROC)SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)SteppingButtonProc);
    }
}
