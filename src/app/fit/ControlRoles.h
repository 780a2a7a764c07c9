#pragma once

#include <QList>
#include <QRect>

class QWidget;

// What each control of the form is, decided once: the fit to the desktop, the label sizes, the
// label colours and the press that ends editing all ask here. The form names a fixed font with
// the dynamic property "fontRole"; every other label is a system label, in the system's font.
enum class ControlRole {
    SystemLabel,  // a label in the system's font and text colour
    Result,       // a label in the bold 13 px result font, rewritten by the calculations
    Heading27,    // a label in the bold 27 px heading font
    Heading29,    // a label in the bold 29 px heading font
    Link,         // a static text in the link font: fixed size, takes the focus by a click
    Picture,      // the logo
    EditBox,
    Group,    // a group box, its title in the system's font and text colour
    Section,  // a frameless container that holds a section's controls
};

// A control laid out by the form, with where the form put it: relative to its parent, as the
// layout stores it at 96 DPI.
struct FormControl {
    QWidget* widget;
    ControlRole role;
    QRect stored;
};

// The controls laid out under clientArea (its direct children and those of its containers), in
// the form's order, each classified. A control of a kind the form does not use, or a "fontRole"
// the program does not know, stops the program with a message that names the control.
QList<FormControl> classifyControls(QWidget* clientArea);

// A container of other controls: a group box or a section's frameless container.
bool holdsControls(ControlRole role);
// Drawn in the system's user-interface font and text colour.
bool takesSystemFont(ControlRole role);
// Drawn in one of the form's fixed pixel fonts (result, heading, link).
bool hasFixedFont(ControlRole role);
// A label that takes the size of its one-line text.
bool sizesToText(ControlRole role);
// Cannot take the focus, so a press on it ends editing in the focused box.
bool pressEndsEditing(ControlRole role);
