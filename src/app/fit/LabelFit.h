#pragma once

class QLabel;

// Layout: the label takes the size of its one-line text, its left edge in place.
void fitToText(QLabel* label);
