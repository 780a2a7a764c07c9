#pragma once

#include <QList>

class QLabel;
class QWidget;

// What the window's narrow arrangement knows of the form: its parts from top to bottom, each a
// block that moves as one, and in each section its rows. The form names them (its controls keep
// their own names); the fit only reads them.

// One row of a section: its caption at the left, then its boxes, each after its own short
// caption where it has one ("L", "A"), and the result caption beside them.
struct SectionRow {
    QWidget* caption = nullptr;
    QList<QWidget*> fields;
    QLabel* result = nullptr;
};

// A part of the window: a section in its container (a group box or a frameless widget), or, with
// no container, controls that lie on the client area itself. Its centred controls come first,
// each line centred (a heading, or the links and the logo), then its rows.
struct FormSection {
    QWidget* container = nullptr;
    QList<QWidget*> centred;
    QList<SectionRow> rows;
};
