#pragma once

#include <string>

class QLabel;

// How a calculation shows a value: it replaces a label's caption, and the label then takes the
// size of its new text, its left edge in place (LabelFit.h). The formats are the number core's
// (numbers/amount_format.h, numbers/general_format.h) with the user's current separators.
void showCaption(QLabel* label, const std::string& text);
void showAmount(QLabel* label, double value);   // "###,0.00"
void showNeed(QLabel* label, double value);     // "Necesitas: " + amount + "gr"
void showGeneral(QLabel* label, double value);  // up to 15 significant digits
