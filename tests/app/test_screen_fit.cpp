// The whole window stays on the screen. Run once per screen (see CMakeLists.txt): a small one
// where the stored position would push the frame off the right edge, a 1920 x 1080 one at 175 %
// where the grown window still fits, the same at 200 %, where it is too narrow for the layout:
// its sections stand in one column that scrolls up and down, and every box stays usable; a
// 1280 x 1024 one at 150 %, too narrow too; and two screens of different densities that the
// window is moved between.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "fit/DesktopFit.h"
#include "placement/WindowPlacement.h"

#include "DesktopLooks.h"
#include "WindowFixture.h"

namespace {

QString screenCase() {
    return qEnvironmentVariable("ZEV_SCREEN_CASE");
}

QScrollArea* scrollerOf(const WindowFixture& w) {
    return qobject_cast<QScrollArea*>(w.form->centralWidget());
}

bool scrolls(const WindowFixture& w) {
    QScrollArea* s = scrollerOf(w);
    return s->horizontalScrollBar()->isVisible() || s->verticalScrollBar()->isVisible();
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The fonts these screens are seen with: the design's where the window must only move,
        // KDE's at 175 %, and the font of Qt without a desktop, the widest growth, at 200 %.
        if (screenCase() == QLatin1String("moves") ||
            screenCase() == QLatin1String("two-densities"))
            QApplication::setFont(designFittingFont());
        if (screenCase() == QLatin1String("scale-175"))
            QApplication::setFont(desktopFonts[1].font());
        if (screenCase() == QLatin1String("scale-200"))
            QApplication::setFont(desktopFonts[0].font());
    }

    // Where a frame must stand to lie within an area.
    void keptInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("at");  // in an area of 1000 x 700 at the origin
        QTest::newRow("inside stays") << QRect(100, 50, 400, 300) << QPoint(100, 50);
        QTest::newRow("touching the corner stays") << QRect(600, 400, 400, 300) << QPoint(600, 400);
        QTest::newRow("past the right edge") << QRect(800, 50, 400, 300) << QPoint(600, 50);
        QTest::newRow("past the bottom") << QRect(100, 600, 400, 300) << QPoint(100, 400);
        QTest::newRow("title bar above the top") << QRect(100, -22, 400, 300) << QPoint(100, 0);
        QTest::newRow("left of the left edge") << QRect(-50, 50, 400, 300) << QPoint(0, 50);
        QTest::newRow("taller: top edge, title bar in reach")
            << QRect(100, -40, 400, 800) << QPoint(100, 0);
        QTest::newRow("larger both ways: top-left corner")
            << QRect(300, 200, 1200, 900) << QPoint(0, 0);
    }
    void keptInside() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, at);
        QCOMPARE(::keptInside(frame, QRect(0, 0, 1000, 700)), at);
        QCOMPARE(::keptInside(frame.translated(40, 30), QRect(40, 30, 1000, 700)),
                 at + QPoint(40, 30));
    }

    void wholeFrameOnScreen() {
        WindowFixture w;
        QVERIFY2(frameOnScreen(w.form.get()), frameReport(w.form.get()).constData());
    }

    // A window manager that draws a frame thicker than the program's estimate, and tells of it
    // only once the window is mapped: the window is checked again then, its title bar on the
    // screen and its whole frame within the free area.
    void titleBarOnScreenWithALateFrame() {
        LateFrameInPlace frame;
        WindowFixture w;
        QTRY_VERIFY2(frameOnScreen(w.form.get()), frameReport(w.form.get()).constData());
        QCOMPARE(QApplication::focusWidget(), w.box("edit1"));
    }

    void movedOnlyAsFarAsNeeded() {
        if (screenCase() != QLatin1String("moves")) QSKIP("for the small screen");
        WindowFixture w;
        QCOMPARE(w.form->size(), QSize(933, w.form->menuBar()->height() + 478));
        QVERIFY(!scrolls(w));
        const QRect available = w.form->screen()->availableGeometry();
        QVERIFY(w.form->x() < 301);                                          // moved left...
        QVERIFY(w.form->frameGeometry().right() >= available.right() - 16);  // ...no further
        QCOMPARE(w.form->y(), 127);  // the height fits: the stored top stays
    }

    void fitsAt175WithoutScrolling() {
        if (screenCase() != QLatin1String("scale-175")) QSKIP("for 175 %");
        WindowFixture w;
        QCOMPARE(w.form->devicePixelRatioF(), 1.75);
        QVERIFY(w.form->layoutFactor() > 1);
        QVERIFY(!scrolls(w));
    }

    void columnAt200() {
        if (screenCase() != QLatin1String("scale-200")) QSKIP("for 200 %");
        WindowFixture w;
        QCOMPARE(w.form->devicePixelRatioF(), 2.0);
        const double f = w.form->layoutFactor();
        qInfo("layout %d px wide at 200 %%", qRound(933 * f * 2));
        QVERIFY(qRound(933 * f) > w.form->screen()->availableGeometry().width());
        QVERIFY(w.form->desktopFit().inColumn());
        QVERIFY(scrolls(w));
        QVERIFY(!scrollerOf(w)->horizontalScrollBar()->isVisible());
    }

    // Too narrow for the layout but tall enough for it: the sections stand in one column as
    // wide as the screen lets the window be, which scrolls up and down only.
    void tooNarrowTakesTheColumn() {
        if (screenCase() != QLatin1String("narrow")) QSKIP("for the 1280 x 1024 screen at 150 %");
        WindowFixture w;
        QVERIFY(w.form->desktopFit().inColumn());
        QScrollArea* s = scrollerOf(w);
        QVERIFY(!s->horizontalScrollBar()->isVisible());
        QVERIFY(frameOnScreen(w.form.get()));
        const QRect free =
            w.form->screen()->availableGeometry().marginsRemoved(frameAround(w.form.get()));
        QCOMPARE(w.form->width(), free.width());
    }

    // Moved to a screen of twice the density that gives it less room (a 1600 x 900 panel at
    // 200 %), the window shrinks to it, its sections in one column that scrolls; moved back, it
    // takes the whole layout again. The user's entry stays.
    void followsAMoveBetweenScreens() {
        if (screenCase() != QLatin1String("two-densities")) QSKIP("for two screens");
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QScreen* desk = screens[0];
        QScreen* laptop = screens[1];
        QCOMPARE(laptop->devicePixelRatio(), 2.0);
        WindowFixture w;
        TForm1* form = w.form.get();
        const QSize whole = form->size();
        QCOMPARE(form->screen(), desk);
        QVERIFY(!scrolls(w));
        QTest::keyClicks(w.box("edit1"), "8");  // typed over the selected "1", not confirmed
        DialogWatcher dialogs;

        form->move(laptop->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(form->screen(), laptop);
        QTRY_VERIFY(frameOnScreen(form));
        QVERIFY(form->width() < whole.width() && form->height() < whole.height());
        QTRY_VERIFY(scrolls(w));
        QVERIFY(form->desktopFit().inColumn());

        form->move(desk->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(form->screen(), desk);
        QTRY_COMPARE(form->size(), whole);
        QTRY_VERIFY(!scrolls(w));
        QVERIFY(!form->desktopFit().inColumn());
        QCOMPARE(form->layoutFactor(), 1.0);

        QCOMPARE(QApplication::focusWidget(), w.box("edit1"));
        QCOMPARE(w.box("edit1")->text(), QStringLiteral("8"));
        QCOMPARE(w.caption("Result0"), QStringLiteral("---"));
        QCOMPARE(dialogs.seen.size(), 0);
    }

    // Tab brings every box into view, and each can be typed into and finished with Enter.
    void everyBoxReachableAndUsable() {
        WindowFixture w;
        QScrollArea* scroller = scrollerOf(w);
        QWidget* viewport = scroller->viewport();
        const QStringList order{
            "edit1",  "edit2",  "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6",
            "Edit7",  "Edit8",  "Edit9",         "Edit10",        "Cuad_1",        "Cuad_2",
            "Cuad_3", "Cuad_4", "Cuad_5",        "Cuad_6",        "Cuad_7"};
        DialogWatcher dialogs;
        for (int i = 0; i < order.size(); ++i) {
            EditBox* box = w.box(order[i].toLatin1());
            QCOMPARE(QApplication::focusWidget(), box);
            const auto inView = [&] {
                return QRect(box->mapTo(viewport, QPoint(0, 0)), box->size());
            };
            QTRY_VERIFY2(viewport->rect().contains(inView()), qPrintable(order[i]));
            if (i + 1 < order.size()) QTest::keyClick(box, Qt::Key_Tab);
        }
        // The last box, bottom right of the layout: the user types a new amount and Enter.
        EditBox* last = w.box("Cuad_7");
        QTest::keyClicks(last, "200");
        QTest::keyClick(last, Qt::Key_Return);
        QVERIFY(w.caption("Label28").startsWith(QStringLiteral("Necesitas: ")));
        QVERIFY(w.caption("Label28") != QStringLiteral("Necesitas:"));
        // A click on a box that was scrolled to works like anywhere else.
        QTest::mouseClick(w.box("Cuad_4"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.box("Cuad_4"));
        QCOMPARE(dialogs.seen.size(), 0);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
