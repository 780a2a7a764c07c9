#pragma once

#include <QFont>
#include <QHash>
#include <QString>

class QLabel;

// Layout: the label takes the size of its one-line text, its left edge in place.
void fitToText(QLabel* label);

// The same for the fit's labels, each text measured once in its font: the layout's growth, the
// stored layout and the narrow column all ask for the same captions' widths, and shaping a text
// costs far more than keeping its measure.
class LabelTexts {
  public:
    // The width of the label's one line of text, unrounded and without its margins.
    qreal advance(const QLabel* label);
    void fitToText(QLabel* label);
    // Whether the label's text or font is no longer the one last measured.
    bool changed(const QLabel* label) const;
    // Measures afresh from now on: the screen's density, which the measures depend on, may differ.
    void forget() { measured_.clear(); }

  private:
    struct Measure {
        QString text;
        QFont font;
        qreal advance;
        qreal height;
    };
    const Measure& measure(const QLabel* label);
    QHash<const QLabel*, Measure> measured_;
};
