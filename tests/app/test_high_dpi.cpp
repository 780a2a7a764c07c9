// At twice the pixel density everything in the layout doubles (the test runs with a scale
// factor of 2); Qt's own high-DPI scaling does it, so logical coordinates stay as stored.
#include "DesktopLooks.h"
#include "WindowFixture.h"

namespace {
numbers::NumberFormat pointAndComma() {
    return {'.', ','};
}
}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        setSeparatorSource(&pointAndComma);
        QApplication::setFont(designFittingFont());  // the stored layout, unchanged but for DPI
    }

    void layoutDoubles() {
        WindowFixture w;
        const qreal ratio = w.form->devicePixelRatioF();
        QCOMPARE(ratio, 2.0);
        EditBox* edit1 = w.box("edit1");
        const QPoint at = edit1->mapTo(w.form->centralWidget(), QPoint(0, 0)) * ratio;
        QCOMPARE(at, QPoint(224, 96));
        QCOMPARE(qRound(edit1->width() * ratio), 126);
        QCOMPARE(qRound(w.label("Result0")->font().pixelSize() * ratio), 26);
        const QImage shot = w.form->grab().toImage();
        const int menuBar = qRound(w.form->menuBar()->height() * ratio);
        QCOMPARE(shot.size(), QSize(1866, menuBar + 956));
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
