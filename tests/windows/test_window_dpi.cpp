// The window at the system's pixel density (Wine's LogPixels, set per run: ZEV_WINE_DPI): the
// whole layout scales by density / 96, once, and every caption is whole, measured in the fonts
// shown; the fonts fall back to the system's user-interface family where Segoe UI is missing,
// and the stored layout is exact where it is installed; where the screen is too narrow for the
// layout, the sections stand in one column as wide as the window, which never scrolls sideways.
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>

#include "WholeCaptions.h"
#include "WindowFixture.h"
#include "fit/DesktopFit.h"

namespace {
int systemDpi() {
    return qEnvironmentVariableIntValue("ZEV_WINE_DPI");
}
bool segoeInstalled() {
    return !QFontDatabase::styles(QStringLiteral("Segoe UI")).isEmpty();
}
QWidget* clientAreaOf(const WindowFixture& w) {
    return w.form->findChild<QWidget*>(QStringLiteral("clientArea"));
}
}  // namespace

class WindowDpiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (systemDpi() == 0) QSKIP("ZEV_WINE_DPI names the density this run was given");
    }

    void layoutScalesByDensity() {
        WindowFixture w;
        const qreal ratio = w.form->devicePixelRatioF();
        QCOMPARE(ratio, systemDpi() / 96.0);
        if (w.form->desktopFit().inColumn()) QSKIP("the screen is too narrow for the layout");
        const double growth = w.form->layoutFactor();
        const auto grown = [growth](int v) { return qRound(v * growth); };
        QWidget* client = w.form->findChild<QWidget*>(QStringLiteral("clientArea"));
        QCOMPARE(client->size(), QSize(grown(933), grown(478)));
        EditBox* edit1 = w.box("edit1");
        QCOMPARE(edit1->mapTo(client, QPoint(0, 0)), QPoint(grown(112), grown(48)));
        QCOMPARE(edit1->width(), grown(63));
        // On the screen, in device pixels, every length is the layout's times density / 96.
        const QImage shot = client->grab().toImage();
        QCOMPARE(shot.size(), QSize(qRound(grown(933) * ratio), qRound(grown(478) * ratio)));
        QCOMPARE(qRound(w.label("Result0")->font().pixelSize() * ratio), qRound(grown(13) * ratio));
    }

    void fontsAndFit() {
        WindowFixture w;
        const QFont result = w.label("Result0")->font();
        const QFont link = w.label("StaticText1")->font();
        if (segoeInstalled()) {
            QCOMPARE(QFontInfo(result).family(), QStringLiteral("Segoe UI"));
            QCOMPARE(w.form->layoutFactor(), 1.0);
        } else {
            // The system's user-interface face, never a face the font matcher picks.
            const QString system = QFontInfo(QApplication::font()).family();
            QCOMPARE(QFontInfo(result).family(), system);
            QCOMPARE(QFontInfo(link).family(), system);
        }
        QVERIFY(result.bold());
        // Every caption whole in the fonts now shown, and clear of the controls beside it.
        const QStringList faults = captionFaults(clientAreaOf(w));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // And the window is on the screen.
        QVERIFY2(frameOnScreen(w.form.get()), frameReport(w.form.get()).constData());
    }

    // The check above sees a caption cut short and a control moved onto another.
    void wholeCaptionsCheckSeesFaults() {
        WindowFixture w;
        QWidget* client = clientAreaOf(w);
        QVERIFY(captionFaults(client).isEmpty());
        QLabel* caption = w.label("Label1");
        caption->resize(caption->width() - 2, caption->height());
        QVERIFY(captionFaults(client).join(u' ').contains(QStringLiteral("Label1 ")));
        caption->resize(caption->width() + 2, caption->height());
        w.box("edit2")->move(w.label("Label2")->pos() + QPoint(4, 0));
        QVERIFY(captionFaults(client).join(u' ').contains(QStringLiteral("overlaps")));
    }

    // Where the screen is too narrow for the layout (144 DPI on a 1280 x 1024 screen), the
    // sections stand in one column inside the window's width: nothing scrolls sideways, and the
    // window with its frame lies on the screen.
    void columnWhereTheScreenIsTooNarrow() {
        WindowFixture w;
        auto* scroller = qobject_cast<QScrollArea*>(w.form->centralWidget());
        QVERIFY(scroller);
        const QWidget* client = clientAreaOf(w);
        const bool narrow = systemDpi() == 144;
        QCOMPARE(w.form->desktopFit().inColumn(), narrow);
        if (!narrow) return;
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY2(client->width() <= scroller->viewport()->width(),
                 qPrintable(QStringLiteral("column %1 px wide, room for %2")
                                .arg(client->width())
                                .arg(scroller->viewport()->width())));
        QVERIFY2(frameOnScreen(w.form.get()), frameReport(w.form.get()).constData());
    }
};

QTEST_MAIN(WindowDpiTest)
#include "test_window_dpi.moc"
