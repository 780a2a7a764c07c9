// The links go to the browser the shell has registered for https addresses: with a stand-in
// browser registered, a click on each link starts it with the link's address.
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "SiteSettings.h"
#include "WindowFixture.h"

namespace {

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Registers a program as the handler of https addresses while it lives: for the current user,
// as a browser installs itself per user; under Wine, whose shell reads only the machine's
// classes, in the machine's, put back as they were afterwards. Where the user has a handler of
// their own (a real desktop), it touches nothing and says so.
class HttpsHandler {
  public:
    explicit HttpsHandler(const QString& program) {
        const std::wstring command = QStringLiteral("\"%1\" \"%2\"")
                                         .arg(QDir::toNativeSeparators(program), "%1")
                                         .toStdWString();
        if (!underWine()) {
            HKEY existing = nullptr;
            if (RegOpenKeyExW(root_, userKey, 0, KEY_READ, &existing) == ERROR_SUCCESS) {
                RegCloseKey(existing);
                return;
            }
        }
        if (RegCreateKeyExW(root_, commandKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS)
            return;
        wchar_t old[1024] = {};
        DWORD size = sizeof old;
        hadOld_ = RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old),
                                   &size) == ERROR_SUCCESS;
        old_ = old;
        registered_ = write(command);
    }
    ~HttpsHandler() {
        if (!key_) return;
        if (!underWine())
            RegDeleteTreeW(HKEY_CURRENT_USER, userKey);
        else if (hadOld_)
            write(old_);
        RegCloseKey(key_);
    }
    HttpsHandler(const HttpsHandler&) = delete;
    HttpsHandler& operator=(const HttpsHandler&) = delete;

    bool registered() const { return registered_; }

  private:
    bool write(const std::wstring& value) const {
        return RegSetValueExW(
                   key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

    static constexpr const wchar_t* userKey = L"Software\\Classes\\https";
    static constexpr const wchar_t* commandKey = L"Software\\Classes\\https\\shell\\open\\command";
    HKEY root_ = underWine() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY key_ = nullptr;
    bool hadOld_ = false;
    std::wstring old_;
    bool registered_ = false;
};

QPoint centreOf(const QWidget* w) {
    return w->rect().center();
}

}  // namespace

class ShellLinksTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        log = dir.filePath(QStringLiteral("opened.txt"));
        qputenv("ZEV_FAKE_BROWSER_LOG", QDir::toNativeSeparators(log).toUtf8());
    }

    void linkStartsTheRegisteredBrowser_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::newRow("Acceder al Blog") << "StaticText1" << QString::fromUtf8(site::URL_Sitio);
        QTest::newRow("Ver Moldes") << "StaticText2" << QString::fromUtf8(site::URL_Moldes);
        QTest::newRow("logo") << "Image1" << QString::fromUtf8(site::URL_Sitio);
    }
    void linkStartsTheRegisteredBrowser() {
        QFETCH(QString, control);
        QFETCH(QString, address);
        HttpsHandler handler(QStringLiteral(FAKE_BROWSER));
        if (!handler.registered()) QSKIP("this user has an https handler of their own");
        QFile::remove(log);
        WindowFixture w;
        QLabel* target = w.label(control.toLatin1().constData());
        QTest::mouseClick(target, Qt::LeftButton, {}, centreOf(target));
        QFile opened(log);
        QTRY_VERIFY_WITH_TIMEOUT(opened.exists() && opened.size() > 0, 20000);
        QVERIFY(opened.open(QIODevice::ReadOnly | QIODevice::Text));
        QString text = QString::fromUtf8(opened.readAll()).trimmed();
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        QCOMPARE(text, address);
    }

  private:
    QTemporaryDir dir;
    QString log;
};

QTEST_MAIN(ShellLinksTest)
#include "test_shell_links.moc"
