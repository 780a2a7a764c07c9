#pragma once

class QKeyEvent;

namespace platform {

// Whether a key press is the numeric keypad's decimal key where the system lets it type the
// keyboard layout's character, which need not be the user's decimal separator (a "." on a US
// keyboard with a decimal comma set): Windows. Elsewhere the key types what the keyboard layout
// and its options say, as in every other program, and this is always false.
bool isKeypadDecimalKey(const QKeyEvent& event);

}  // namespace platform
