#include "TouchSizes.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QWidget>

#include "ControlRoles.h"

namespace {
// The stored layout's rows of boxes lie 32 pixels apart; two pixels stay between two boxes.
constexpr int storedRowPitch = 32;
constexpr int spaceBetweenRows = 2;
}  // namespace

double touchLayoutFactor() {
    return double(fingertipHeight + spaceBetweenRows) / storedRowPitch;
}

void fitBoxTextForTouch(const QList<FormControl>& controls, bool touch) {
    QFont font = QApplication::font();
    const bool enlarge = touch && QFontInfo(font).pixelSize() < leastTouchTextPixels;
    if (enlarge) font.setPixelSize(leastTouchTextPixels);
    for (const FormControl& control : controls) {
        if (control.role != ControlRole::EditBox) continue;
        // An empty font follows the system's again.
        control.widget->setFont(enlarge ? font : QFont());
    }
}
