// Makes the picture of the window shown in the README: the program's own start-up
// (runCalculator, as src/app/main.cpp), then a user's calculation typed with real key events into
// the focused control of the active window, then the window's own rendering saved as PNG.
//
// Typed: 4 in edit1, Tab, 6 in edit2, Tab, 250, Tab, 100, Tab, 3 in the ingredient boxes,
// Shift+Tab back to edit2 and Enter there. Prints the servings captions; fails (exit 1) unless
// they are the expected 150 and 375 / 150 / 4.5 g in the user's number format.
//
// Usage: window_screenshot OUTPUT.png
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "ActiveWindow.h"
#include "form/StartUp.h"
#include "form/Unit1.h"
#include "numbers/numbers.h"
#include "widgets/EditBox.h"

namespace {

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "window_screenshot: %s\n", message);
    std::_Exit(1);
}

// Key events go to the window, which hands them to its focused control, as typing does.
void type(QWindow* window, const char* text) {
    for (const char* c = text; *c != '\0'; ++c)
        QTest::keyClick(window, *c);
}

void expectFocus(TForm1& form, const char* name) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != &form ||
        focused->objectName() != QLatin1String(name)) {
        std::fprintf(stderr, "window_screenshot: expected the focus in %s\n", name);
        std::_Exit(1);
    }
}

// Types the calculation into the shown window and saves its picture to `output`.
void typeAndSave(TForm1& form, const QString& output) {
    if (!waitUntilActive(form)) fail("the window never became active");
    QWindow* window = form.windowHandle();

    const char* const boxes[] = {"edit1", "edit2", "Ingrediente_1", "Ingrediente_2",
                                 "Ingrediente_3"};
    const char* const texts[] = {"4", "6", "250", "100", "3"};
    for (int i = 0; i < 5; ++i) {
        expectFocus(form, boxes[i]);
        type(window, texts[i]);
        if (i < 4) QTest::keyClick(window, Qt::Key_Tab);
    }
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    expectFocus(form, "edit2");
    QTest::keyClick(window, Qt::Key_Return);
    QTest::qWait(200);  // the repaint of the rewritten captions

    const auto caption = [&form](const char* name) {
        return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    const auto amount = [&form](double value) {
        return QString::fromStdString(numbers::formatAmount(value, form.numberFormat()));
    };
    const auto need = [&form](double value) {
        return QString::fromStdString(numbers::needText(value, form.numberFormat()));
    };
    for (const char* name : {"Result0", "Result1", "Result2", "Result3"})
        std::printf("%s: %s\n", name, caption(name).toUtf8().constData());
    if (caption("Result0") != amount(150) || caption("Result1") != need(375) ||
        caption("Result2") != need(150) || caption("Result3") != need(4.5))
        fail("the servings captions are not the expected ones");

    if (!form.grab().save(output, "PNG")) fail("cannot save the picture");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) fail("usage: window_screenshot OUTPUT.png");
    const QString output = QString::fromLocal8Bit(argv[1]);
    int programArgc = 1;  // the program itself takes no arguments
    return runCalculator(programArgc, argv, [&output](TForm1& form) {
        // A dialog opened by a failing handler would wait for a user forever.
        QTimer::singleShot(60000, [] { fail("timed out"); });
        QTimer::singleShot(0, &form, [&form, &output] {
            typeAndSave(form, output);
            QApplication::exit(0);
        });
    });
}
