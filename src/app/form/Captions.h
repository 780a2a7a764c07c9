#pragma once

#include <string>

#include "numbers/numbers.h"

class QLabel;

// How a calculation shows a value: it replaces a result label's caption, and the label then
// takes the size of its new text, its left edge in place (LabelFit.h). The formats are the
// number core's (numbers/amount_format.h, numbers/general_format.h) with the given separators,
// the user's as the window last read them.
void showCaption(QLabel* label, const std::string& text);
void showAmount(QLabel* label, double value, const numbers::NumberFormat& format);  // "###,0.00"
// "Necesitas: " + amount + "gr"
void showNeed(QLabel* label, double value, const numbers::NumberFormat& format);
// up to 15 significant digits
void showGeneral(QLabel* label, double value, const numbers::NumberFormat& format);
