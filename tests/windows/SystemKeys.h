#pragma once
// Keys pressed and released through the system's input queue, as a keyboard does.
#include <windows.h>

#include <initializer_list>

// Sends each key's press and release, then lets settle() run (a sleep when the program is
// another process, its event loop when it is this one), so that keys arrive one at a time.
template <typename Settle>
void pressKeys(std::initializer_list<WORD> keys, Settle settle) {
    for (WORD key : keys) {
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = key;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
        settle();
    }
}
