#pragma once

#include <string>

class EditBox;
class QLabel;

// What every calculation does with the window: read an edit box as a number (the decimal entry
// rule with the current separators; a rejected text throws the entry error) and replace a
// label's caption (the label grows or shrinks to its new text, its left edge in place).
double readNumber(const EditBox* box);
void fitToText(QLabel* label);  // the label takes the size of its caption, left edge in place
void showCaption(QLabel* label, const std::string& text);
void showAmount(QLabel* label, double value);   // "###,0.00"
void showNeed(QLabel* label, double value);     // "Necesitas: " + amount + "gr"
void showGeneral(QLabel* label, double value);  // up to 15 significant digits
