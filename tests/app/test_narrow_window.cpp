// The window where the width is less than its stored layout needs: its sections in one column as
// wide as the window, read from top to bottom in the form's order, nothing past the right edge
// and no sideways scrolling, the tab order the reading order; and the arrangement following a
// screen that turns and a window that is resized, both ways, with the figures, the focus, the
// selection and an open dialog kept. Run once per screen (see CMakeLists.txt): a phone 360
// pixels wide at a scale of 3, a 1024 x 768 laptop at 150 %, and a 1920 x 1080 screen that the
// test turns into a phone's and back.
#include <qpa/qplatformnativeinterface.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>

#include "DesktopLooks.h"
#include "LaidOutControls.h"
#include "WindowFixture.h"
#include "fit/DesktopFit.h"
#include "widgets/ResultLabel.h"

namespace {

QString screenCase() {
    return qEnvironmentVariable("ZEV_SCREEN_CASE");
}

QScrollArea* scrollerOf(const WindowFixture& w) {
    return qobject_cast<QScrollArea*>(w.form->centralWidget());
}

QWidget* clientOf(const WindowFixture& w) {
    return w.form->findChild<QWidget*>(QStringLiteral("clientArea"));
}

// The form's controls as they are read, row by row, each row from left to right.
const QList<QStringList> readingOrder{
    {"Label12"},
    {"Label1", "edit1"},
    {"Label2", "edit2", "Result0"},
    {"Label3", "Ingrediente_1", "Result1"},
    {"Label4", "Ingrediente_2", "Result2"},
    {"Label5", "Ingrediente_3", "Result3"},
    {"Label6"},
    {"GroupBox2"},
    {"Label7", "Edit6"},
    {"Label8", "Edit7", "Label16"},
    {"Label9", "Edit8", "Label17"},
    {"Label10", "Edit9", "Label18"},
    {"Label11", "Edit10", "Label19"},
    {"GroupBox1"},
    {"Label13", "Label22", "Cuad_1", "Label24", "Cuad_2"},
    {"Label21", "Label23", "Cuad_3", "Label25", "Cuad_4", "Label30"},
    {"Label14", "Cuad_5", "Label26"},
    {"Label15", "Cuad_6", "Label27"},
    {"Label20", "Cuad_7", "Label28"},
    {"StaticText1", "Image1", "StaticText2"},
};

const QStringList boxOrder{"edit1",  "edit2",  "Ingrediente_1", "Ingrediente_2", "Ingrediente_3",
                           "Edit6",  "Edit7",  "Edit8",         "Edit9",         "Edit10",
                           "Cuad_1", "Cuad_2", "Cuad_3",        "Cuad_4",        "Cuad_5",
                           "Cuad_6", "Cuad_7"};

// Where a control is seen on the client area; for a group box, its title, which is what is read.
QRect readAt(const WindowFixture& w, const QString& name) {
    auto* widget = w.form->findChild<QWidget*>(name);
    QWidget* client = clientOf(w);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        const QRect title = groupTitleRect(group);
        return QRect(group->mapTo(client, title.topLeft()), title.size());
    }
    return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
}

// b is read after a: on a line below it, or on the same line to its right.
bool readAfter(const QRect& a, const QRect& b) {
    const bool sameLine = b.top() <= a.bottom() && b.bottom() >= a.top();
    return sameLine ? b.left() > a.right() : b.top() > a.bottom();
}

// The snapshot of what the user has on screen that no arrangement may change.
struct UserState {
    QStringList texts;
    QStringList captions;
    QString focused;
    QString selected;
    int cursor;

    static UserState of(const WindowFixture& w) {
        UserState state;
        for (const QString& box : boxOrder)
            state.texts << w.box(box.toLatin1())->text();
        for (QLabel* label : w.form->findChildren<QLabel*>())
            state.captions << label->objectName() + QLatin1Char('=') + label->text();
        auto* focus = qobject_cast<EditBox*>(QApplication::focusWidget());
        state.focused = focus ? focus->objectName() : QString();
        state.selected = focus ? focus->selectedText() : QString();
        state.cursor = focus ? focus->cursorPosition() : -1;
        return state;
    }
    bool operator==(const UserState&) const = default;
};

// Turns the offscreen platform's one screen into one of the given size, as a phone turning or
// a display being reconfigured does while the program runs.
void setScreenSize(QSize size) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Configure = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto configure =
        reinterpret_cast<Configure>(native->nativeResourceForIntegration("setConfiguration"));
    QVERIFY(configure);
    const QJsonObject screen{{"name", QGuiApplication::primaryScreen()->name()},
                             {"x", 0},
                             {"y", 0},
                             {"width", size.width()},
                             {"height", size.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1}};
    configure(QJsonObject{{"windowFrameMargins", true}, {"screens", QJsonArray{screen}}}, native);
}

}  // namespace

class NarrowWindowTest : public QObject {
    Q_OBJECT
  private:
    // Everything the narrow arrangement promises, checked on the window as it stands.
    static void verifyColumn(const WindowFixture& w) {
        QVERIFY(w.form->desktopFit().inColumn());
        QScrollArea* scroller = scrollerOf(w);
        QWidget* client = clientOf(w);
        // No sideways scrolling: the column is no wider than what the window shows of it.
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY2(client->width() <= scroller->viewport()->width(),
                 qPrintable(QStringLiteral("column %1 px in a view %2 px wide")
                                .arg(client->width())
                                .arg(scroller->viewport()->width())));
        // Every control whole, inside the width, none cut off by its section's edge.
        for (const Placed& placed : laidOutControls(client)) {
            const QRect whole(placed.control->mapTo(client, QPoint(0, 0)), placed.control->size());
            QVERIFY2(placed.seen == whole && whole.left() >= 0 && whole.right() < client->width(),
                     qPrintable(placed.control->objectName() + QStringLiteral(" at ") +
                                rectText(whole) + QStringLiteral(" in a column ") +
                                QString::number(client->width()) + QStringLiteral(" wide")));
        }
        verifyCaptionsStandClear(client);
        if (QTest::currentTestFailed()) return;
        // Read from top to bottom in the form's order.
        QString previous;
        for (const QStringList& row : readingOrder) {
            for (const QString& name : row) {
                if (!previous.isEmpty())
                    QVERIFY2(readAfter(readAt(w, previous), readAt(w, name)),
                             qPrintable(name + QStringLiteral(" is not read after ") + previous));
                previous = name;
            }
        }
        // Each result beside its box or under it, on a line of its own.
        for (const QStringList& row : readingOrder) {
            if (!w.form->findChild<ResultLabel*>(row.last())) continue;
            const QRect box = readAt(w, row[row.size() - 2]);
            const QRect result = readAt(w, row.last());
            const bool beside = result.left() > box.right() && result.top() <= box.bottom() &&
                                result.bottom() >= box.top();
            QVERIFY2(beside || result.top() > box.bottom(), qPrintable(row.last()));
        }
    }

  private slots:
    void initTestCase() {
        startingScreen_ = QGuiApplication::primaryScreen()->size();
        // The fonts of the desktops these screens come with: KDE's on the laptop, Qt's own
        // without a desktop elsewhere.
        if (screenCase() == QLatin1String("laptop-150"))
            QApplication::setFont(desktopFonts[1].font());
    }

    // Each case starts on the screen the test was given.
    void cleanup() {
        if (QGuiApplication::primaryScreen()->size() == startingScreen_) return;
        setScreenSize(startingScreen_);
        QTRY_COMPARE(QGuiApplication::primaryScreen()->size(), startingScreen_);
    }

    void sectionsInOneColumn() {
        if (screenCase() == QLatin1String("turns")) QSKIP("for a narrow screen");
        WindowFixture w;
        verifyColumn(w);
        // The window takes the screen's width, its frame on the screen.
        QVERIFY2(frameOnScreen(w.form.get()), frameReport(w.form.get()).constData());
        QVERIFY(w.form->width() > w.form->screen()->availableGeometry().width() * 3 / 4);
        qInfo("column %d x %d in a window %d x %d", clientOf(w)->width(), clientOf(w)->height(),
              w.form->width(), w.form->height());
    }

    // Tab goes through the boxes in the order they are read, bringing each into view, and each
    // section computes there as anywhere.
    void tabFollowsTheColumn() {
        if (screenCase() == QLatin1String("turns")) QSKIP("for a narrow screen");
        WindowFixture w;
        QWidget* viewport = scrollerOf(w)->viewport();
        DialogWatcher dialogs;
        const QStringList texts{"4", "6", "250", "100", "3"};
        for (int i = 0; i < boxOrder.size(); ++i) {
            EditBox* box = w.box(boxOrder[i].toLatin1());
            QCOMPARE(QApplication::focusWidget(), box);
            const auto inView = [&] {
                return QRect(box->mapTo(viewport, QPoint(0, 0)), box->size());
            };
            QTRY_VERIFY2(viewport->rect().contains(inView()),
                         qPrintable(boxOrder[i] + QLatin1Char(' ') + rectText(inView()) +
                                    QStringLiteral(" in ") + rectText(viewport->rect())));
            if (i < texts.size()) QTest::keyClicks(box, texts[i]);
            if (i + 1 < boxOrder.size()) QTest::keyClick(box, Qt::Key_Tab);
        }
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));
        QCOMPARE(w.caption("Result1"), need("375.00"));
        QCOMPARE(dialogs.seen.size(), 0);
        verifyColumn(w);
    }

    // A finger slid up over the column scrolls it, as a phone's page does, and neither focuses
    // the box it started on nor ends the editing of the focused one; a tap then works as ever.
    void fingerScrollsTheColumn() {
        if (screenCase() != QLatin1String("phone")) QSKIP("for the phone");
        WindowFixture w;
        QScrollBar* bar = scrollerOf(w)->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->maximum() > 20);
        const int slide = std::min(60, bar->maximum());
        QPointingDevice* finger = QTest::createTouchDevice();
        QWidget* window = w.form.get();
        EditBox* start = w.box("Ingrediente_2");
        const QPoint at = start->mapTo(window, start->rect().center());
        QTest::touchEvent(window, finger).press(0, at, window);
        for (int dy = 5; dy <= slide; dy += 5)
            QTest::touchEvent(window, finger).move(0, at - QPoint(0, dy), window);
        QTest::touchEvent(window, finger).release(0, at - QPoint(0, slide), window);
        QCOMPARE(bar->value(), slide);
        QCOMPARE(QApplication::focusWidget(), w.box("edit1"));
        QCOMPARE(w.caption("Result0"), f);

        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        EditBox* tapped = w.box("Edit9");
        const QPoint onIt = tapped->mapTo(window, tapped->rect().center());
        QTest::touchEvent(window, finger).press(0, onIt, window);
        QTest::touchEvent(window, finger).release(0, onIt, window);
        QCOMPARE(QApplication::focusWidget(), tapped);
        QCOMPARE(tapped->selectedText(), tapped->text());
        QCOMPARE(bar->value(), slide);  // already in view: nothing moved
    }

    // A result too long for the width is broken over lines inside it, every digit kept.
    void longResultStaysInside() {
        if (screenCase() == QLatin1String("turns")) QSKIP("for a narrow screen");
        WindowFixture w;
        DialogWatcher dialogs;
        // The longest need the amount format writes out in full: 18 digits.
        w.setTexts({{"Ingrediente_1", "123456789012345678"}});
        w.enterIn("edit2");  // 1 diner for 1: the amount as it is
        QCOMPARE(dialogs.seen.size(), 0);
        ResultLabel* result = w.form->findChild<ResultLabel*>(QStringLiteral("Result1"));
        QCOMPARE(result->text(), need("123,456,789,012,345,680.00"));
        verifyColumn(w);
        // Where one line is wider than the column, it takes more than one.
        const QFontMetrics metrics(result->font());
        if (metrics.horizontalAdvance(result->text()) > clientOf(w)->width() - result->x())
            QVERIFY(result->height() >= 2 * metrics.height());
        qInfo("the need in %d x %d", result->width(), result->height());
    }

    // A caption written before the window first shows (a calculation as the window is made)
    // takes its place in the column once it shows: Qt tells of a hidden control's new size only
    // then, and the column must not take that for the size it gave the caption.
    void captionWrittenBeforeTheWindowShows() {
        if (screenCase() == QLatin1String("turns")) QSKIP("for a narrow screen");
        WindowFixture w(&pointAndComma, WindowFixture::Shown::Later);
        QVERIFY(w.form->desktopFit().inColumn());
        w.setTexts({{"edit1", "1"}, {"edit2", "1"}, {"Ingrediente_1", "123456789012345678"}});
        w.form->edit2EditingDone(nullptr);
        QCOMPARE(w.caption("Result1"), need("123,456,789,012,345,680.00"));
        w.show();
        verifyColumn(w);
    }

    // The screen turns from a desktop's to a phone's, portrait then landscape, and back, once
    // with the error dialog open: the arrangement follows each time, and what the user had on
    // screen stays.
    void followsTheScreen() {
        if (screenCase() != QLatin1String("turns")) QSKIP("for the screen that turns");
        const QSize desktop = startingScreen_;
        WindowFixture w;
        QVERIFY(!w.form->desktopFit().inColumn());
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}, {"Ingrediente_1", "250"}});
        w.enterIn("edit2");
        QHash<QString, QRect> stored;
        for (QWidget* widget : clientOf(w)->findChildren<QWidget*>())
            stored.insert(widget->objectName(), widget->geometry());
        EditBox* box = w.focusQuietly("Ingrediente_1");
        box->setSelection(1, 2);  // "50" selected, as a user might before typing over it
        const UserState before = UserState::of(w);

        for (const QSize portrait : {QSize(390, 844), QSize(360, 640)}) {
            setScreenSize(portrait);
            QTRY_VERIFY(w.form->desktopFit().inColumn());
            QTRY_VERIFY(w.form->width() <= portrait.width());
            verifyColumn(w);
            QCOMPARE(UserState::of(w), before);
        }
        setScreenSize({844, 390});
        QTRY_VERIFY(w.form->width() > 400);
        verifyColumn(w);
        QCOMPARE(UserState::of(w), before);

        setScreenSize(desktop);
        QTRY_VERIFY(!w.form->desktopFit().inColumn());
        for (QWidget* widget : clientOf(w)->findChildren<QWidget*>())
            QVERIFY2(
                widget->geometry() == stored.value(widget->objectName()),
                qPrintable(widget->objectName() + QLatin1Char(' ') + rectText(widget->geometry())));
        QCOMPARE(UserState::of(w), before);

        // With the error dialog open: it stays open through the turn and is answered after.
        w.setTexts({{"Ingrediente_2", "2x"}});
        bool stayedOpen = false;
        DialogWatcher dialogs(DialogWatcher::Answer::ClickOk, [&](QMessageBox* dialog) {
            setScreenSize({390, 844});
            QTest::qWait(100);
            stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog &&
                         w.form->desktopFit().inColumn();
        });
        w.enterIn("Ingrediente_2");
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(dialogs.waitAnswered());
        QVERIFY(stayedOpen);
        QVERIFY(w.waitUntilActive());
        verifyColumn(w);
        QCOMPARE(QApplication::focusWidget(), w.box("Ingrediente_2"));
        QCOMPARE(w.caption("Result1"), need("375.00"));
    }

    // A window the user (or a tiling window manager) makes narrower takes the column, and
    // made wide again, the stored layout.
    void followsTheWindowsWidth() {
        if (screenCase() != QLatin1String("turns")) QSKIP("for a wide screen");
        WindowFixture w;
        const QSize whole = w.form->size();
        w.setTexts({{"edit1", "8"}});
        const UserState before = UserState::of(w);
        w.form->resize(whole.width() / 2, whole.height());
        QTRY_VERIFY(w.form->desktopFit().inColumn());
        verifyColumn(w);
        QCOMPARE(UserState::of(w), before);
        w.form->resize(whole);
        QTRY_VERIFY(!w.form->desktopFit().inColumn());
        QCOMPARE(clientOf(w)->size(), whole - QSize(0, w.form->menuBar()->height()));
        QCOMPARE(UserState::of(w), before);
    }

  private:
    QSize startingScreen_;
};

QTEST_MAIN(NarrowWindowTest)
#include "test_narrow_window.moc"
