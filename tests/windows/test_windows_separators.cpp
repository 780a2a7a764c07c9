// The separators come from the Windows locale and the user's own regional settings; a setting
// change while the program runs is read again, and the keypad's decimal key types the user's
// decimal separator. Real Windows calls and messages, under Wine in CI.
#include <windows.h>

#include "RegionalSettings.h"
#include "SystemKeys.h"
#include "WindowFixture.h"
#include "platform/UserSeparators.h"

namespace {

// Keys typed into this process's own window, its event loop running between them.
void typeKeys(std::initializer_list<WORD> keys) {
    pressKeys(keys, [] { QTest::qWait(30); });
}

HWND windowOf(const WindowFixture& w) {
    return reinterpret_cast<HWND>(w.form->winId());
}

}  // namespace

class WindowsSeparatorsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { platform::adoptUserLocale(); }  // as the program's start-up does

    // This test runs with LANG es_ES: Wine gives the user the Spanish locale.
    void localeDefaults() {
        const numbers::NumberFormat format = platform::readUserSeparators();
        QCOMPARE(format.decimalSeparator, ',');
        QCOMPARE(format.thousandsSeparator, '.');
    }

    void customSettings_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<char>("wantDecimal");
        QTest::addColumn<char>("wantThousands");
        QTest::newRow("point and comma") << "."
                                         << "," << '.' << ',';
        QTest::newRow("comma and point") << ","
                                         << "." << ',' << '.';
        QTest::newRow("Swiss apostrophe") << "."
                                          << "'" << '.' << '\'';
        QTest::newRow("no-break space") << "," << QString(QChar(0x00A0)) << ',' << ' ';
        QTest::newRow("narrow no-break space") << "," << QString(QChar(0x202F)) << ',' << ' ';
        QTest::newRow("Arabic decimal mark")
            << QString(QChar(0x066B)) << QString(QChar(0x066C)) << ',' << '\'';
        QTest::newRow("text of three") << " ,,"
                                       << "." << ',' << '.';
    }
    void customSettings() {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        RegionalSeparators custom(reinterpret_cast<const wchar_t*>(decimal.utf16()),
                                  reinterpret_cast<const wchar_t*>(thousands.utf16()));
        QFETCH(char, wantDecimal);
        QFETCH(char, wantThousands);
        const numbers::NumberFormat format = platform::readUserSeparators();
        QCOMPARE(format.decimalSeparator, wantDecimal);
        QCOMPARE(format.thousandsSeparator, wantThousands);
    }

    // A WM_SETTINGCHANGE reaching the window reads the settings again: later conversions use
    // the new separators, captions already shown keep their text.
    void settingChangeWhileRunning() {
        RegionalSeparators before(L".", L",");
        WindowFixture w(&platform::readUserSeparators);
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));
        RegionalSeparators::set(L",", L".");
        broadcastRegionalChange(windowOf(w));
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));
        w.setTexts({{"edit2", "6000,5"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.012,50"));
    }

    // Without the notification nothing is read again.
    void noChangeWithoutNotification() {
        RegionalSeparators before(L".", L",");
        WindowFixture w(&platform::readUserSeparators);
        RegionalSeparators::set(L",", L".");
        w.setTexts({{"edit1", "4"}, {"edit2", "6000.5"}});
        w.enterIn("edit2");
        QCOMPARE(w.caption("Result0"), QStringLiteral("150,012.50"));
    }

    // "2", the keypad's decimal key, "5" reads 2,5 where the user's decimal separator is a
    // comma, whatever the keyboard layout puts on that key; the main keyboard's keys stay as
    // they are.
    void keypadDecimalKey_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("want");
        QTest::newRow("decimal comma") << ","
                                       << "."
                                       << "2,5";
        QTest::newRow("decimal point") << "."
                                       << ","
                                       << "2.5";
    }
    void keypadDecimalKey() {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, want);
        RegionalSeparators custom(reinterpret_cast<const wchar_t*>(decimal.utf16()),
                                  reinterpret_cast<const wchar_t*>(thousands.utf16()));
        WindowFixture w(&platform::readUserSeparators);
        EditBox* box = w.focusQuietly("edit1");
        box->selectAll();
        typeKeys({'2', VK_DECIMAL, '5'});
        QTRY_COMPARE(box->text(), want);
        box->selectAll();
        typeKeys({'2', VK_OEM_COMMA, '5', VK_OEM_PERIOD});
        QTRY_COMPARE(box->text(), QStringLiteral("2,5."));
    }
};

QTEST_MAIN(WindowsSeparatorsTest)
#include "test_windows_separators.moc"
