#pragma once

#include <QLabel>
#include <QPixmap>

// A picture box: shows its picture at the top-left corner, shrunk to fit with its proportions
// kept (never enlarged); the rest of the box shows what lies behind it. The picture is decoded
// at the size it is drawn, on first paint, rather than at its full size during start-up.
class PictureBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
  public:
    using QLabel::QLabel;

    QString picture() const { return picture_; }
    void setPicture(const QString& resource);

    // The picture's own size, read from its header.
    QSize pictureSize() const;

    // The size the picture is drawn at in a box of the given size (integer arithmetic).
    static QSize fittedSize(QSize picture, QSize box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
    QSize natural_;  // the picture's own size, read once
    QPixmap drawn_;  // decoded at the fitted size for the current pixel density
};
