#pragma once

#include <QLabel>

// A picture box: shows its picture at the top-left corner, shrunk to fit with its proportions
// kept (never enlarged); the rest of the box shows what lies behind it.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // The size the picture is drawn at in a box of the given size (integer arithmetic).
    static QSize fittedSize(QSize picture, QSize box);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
