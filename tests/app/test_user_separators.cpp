// Numbers follow the user's regional settings: this test runs with LC_ALL=es_ES.UTF-8, where
// the decimal separator is a comma and the thousands separator a point.
#include <QEvent>

#include "WindowFixture.h"
#include "platform/UserSeparators.h"

namespace {
numbers::NumberFormat pointAndQuote() {
    return {'.', '\''};
}

// The user's settings as a test changes them while the window runs.
numbers::NumberFormat userSettings;
numbers::NumberFormat currentUserSettings() {
    return userSettings;
}
}  // namespace

class UserSeparatorsTest : public QObject {
    Q_OBJECT
  private slots:
    void spanishLocale() {
        const numbers::NumberFormat format = platform::readUserSeparators();
        QCOMPARE(format.decimalSeparator, ',');
        QCOMPARE(format.thousandsSeparator, '.');
    }

    void workedExampleInSpanish() {
        WindowFixture w(&platform::readUserSeparators);
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}, {"Ingrediente_1", "250"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150,00"));
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 375,00gr"));
        w.setTexts({{"Ingrediente_1", "2500,5"}});
        w.enterIn("Ingrediente_1");
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 3.750,75gr"));
    }

    // A change of the user's settings reaches the window as a locale change: later conversions
    // use the new separators, captions already shown keep the old ones.
    void settingsReadAgainOnLocaleChange() {
        userSettings = commaAndPoint();
        WindowFixture w(&currentUserSettings);
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150,00"));
        userSettings = pointAndQuote();
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(w.form.get(), &change);
        QCOMPARE(w.caption("Result0"), QStringLiteral("150,00"));
        w.setTexts({{"edit2", "6000.5"}, {"Ingrediente_1", "1"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150'012.50"));
    }
};

QTEST_MAIN(UserSeparatorsTest)
#include "test_user_separators.moc"
