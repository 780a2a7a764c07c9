#pragma once

#include <QLabel>

// A result caption ("Necesitas: 375,00gr", a factor): one line, drawn as any label draws it. When
// the window's narrow arrangement gives it less width than that line takes, it breaks the caption
// over as many lines as it needs, between words where it can and anywhere inside a long number,
// so that every digit stays in view; its text stays the one caption.
class ResultLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // The height the caption takes when it is given `width` pixels: one line where it fits.
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool fitsOnOneLine(int width) const;
};
