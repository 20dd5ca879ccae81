// A held key repeats at the keyboard's pace, whatever the program does with it. Windows folds
// the repeats that a program has not read yet into the one key-down waiting at the end of its
// input, counted in its repeat count; Wine queues each of them. A step takes longer than the
// interval between two repeats on a slow or busy machine, so the repeats would pile up in the
// queue and the view would run on for as many steps once the key is up. Taking the waiting
// repeats together here leaves the program behind the key by one step at most.
//
// Only the keys of the stepping shortcuts are folded, and only repeats with nothing else of the
// user's input between them: the input is looked at in the order it was made, so a first press,
// a release, another key or a mouse message ends the folding and keeps its place. A message that
// another program posted is not the keyboard's own repeat and is never folded.
#include "window/key_repeat.h"

#include <stdint.h>

// lParam of a key message: bits 0-15 the repeat count, bit 30 set when the key was down already.
enum { RepeatCountMask = 0xFFFF, WasDownBit = 1 << 30 };

static const WPARAM foldedKeys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT};

static int32_t IsFoldedKey(WPARAM key)
{
    for (WPARAM folded : foldedKeys) {
        if (key == folded)
            return 1;
    }
    return 0;
}

static int32_t IsRepeat(const MSG *message)
{
    return message->message == WM_KEYDOWN && (message->lParam & WasDownBit) != 0;
}

static int32_t RepeatsSameKey(const MSG *next, const MSG *message)
{
    return IsRepeat(next) && next->wParam == message->wParam && next->hwnd == message->hwnd;
}

// The counts add up as Windows adds them, and stop at the largest count a message can carry.
static void AddRepeatCount(MSG *message, const MSG *folded)
{
    LPARAM count = (message->lParam & RepeatCountMask) + (folded->lParam & RepeatCountMask);
    if (count > RepeatCountMask)
        count = RepeatCountMask;
    message->lParam = (message->lParam & ~(LPARAM)RepeatCountMask) | count;
}

void FoldKeyRepeats(MSG *message)
{
    if (!IsRepeat(message) || !IsFoldedKey(message->wParam))
        return;
    MSG next;
    // PM_QS_INPUT: the keyboard's and the mouse's messages only, in the order they were made.
    // The repeat found first is the first key-down of that input, so the second look takes it.
    while (PeekMessageA(&next, NULL, 0, 0, PM_NOREMOVE | PM_QS_INPUT) &&
           RepeatsSameKey(&next, message)) {
        if (!PeekMessageA(&next, NULL, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE | PM_QS_INPUT))
            return;
        // A quit request can be handed out whatever was asked for; it goes back for the loop.
        if (next.message == WM_QUIT) {
            PostQuitMessage((int)next.wParam);
            return;
        }
        AddRepeatCount(message, &next);
    }
}
