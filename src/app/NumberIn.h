#pragma once

class EditBox;

// The number an edit box holds: its text under the decimal entry rule (numbers/entry.h) with the
// user's current separators. A rejected text throws the entry error, which ends the handler.
double numberIn(const EditBox* box);
