#include "PictureBox.h"

#include <QPainter>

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
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect();
    const QSize logical = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(area.topLeft(), fittedSize(logical, area.size())), picture);
}
