// The repeats of a held stepping key that the program has not read yet, taken as one.
#ifndef ZORVIK_WINDOW_KEY_REPEAT_H
#define ZORVIK_WINDOW_KEY_REPEAT_H

#include <windows.h>

// Called with a message just taken from the queue. When it is a repeat of Up, Down, Page Up or
// Page Down, the repeats of the same key that wait right behind it in the keyboard's and the
// mouse's input are taken out of the queue and added to its repeat count, so that it steps once
// for all of them. Anything else in between ends the folding and stays where it is.
void FoldKeyRepeats(MSG *message);

#endif
