#include "PictureBox.h"

#include <QImageReader>
#include <QPainter>

void PictureBox::setPicture(const QString& resource) {
    picture_ = resource;
    natural_ = QSize();
    drawn_ = QPixmap();
    update();
}

QSize PictureBox::pictureSize() const {
    return QImageReader(picture_).size();
}

QSize PictureBox::fittedSize(QSize picture, QSize box) {
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0 || (pw <= bw && ph <= bh)) return picture;
    int w = bw;
    int h = ph * bw / pw;
    if (h > bh) {
        h = bh;
        w = pw * bh / ph;
    }
    return {w, h};
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty()) return;
    if (natural_.isEmpty()) natural_ = pictureSize();
    const QRect area = contentsRect();
    const QSize fitted = fittedSize(natural_, area.size());
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(fitted) * ratio).toSize();
    if (drawn_.isNull() || drawn_.size() != pixels) {
        // JPEG decoders scale while decoding, far cheaper than decoding 512 x 512 and shrinking.
        QImageReader reader(picture_);
        reader.setScaledSize(pixels);
        reader.setQuality(100);
        drawn_ = QPixmap::fromImageReader(&reader);
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(QRect(area.topLeft(), fitted), drawn_);
}
