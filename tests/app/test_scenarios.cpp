// The scenarios of tests/scenarios on the window, as the browser check plays them on the page.
// A scenario that ends the program plays in a child process (this program again, with
// --play FILE NAME), which prints "step N" as each step matches: the program must end with
// exit code 0 inside the step that ends it, or, when the window closes itself (Salir), at the
// table's end step, its event loop then ending with 0.
#include <QProcess>
#include <cstdio>

#include "ScenarioPlayer.h"

namespace {
const QString tables = QStringLiteral(SCENARIO_TABLES);
const QString face = QStringLiteral("desktop");

const Scenario* find(const QList<Scenario>& scenarios, const QString& file, const QString& name) {
    for (const Scenario& scenario : scenarios)
        if (scenario.file == file && scenario.name == name) return &scenario;
    return nullptr;
}

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child: the window as the program shows it, the scenario played from its event loop.
int playInChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    const QList<Scenario> scenarios = readScenarios(tables);
    const Scenario* scenario =
        find(scenarios, QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    if (!scenario) {
        say(QStringLiteral("FAIL no such scenario"));
        return 3;
    }
    TForm1 form(separatorsOf(scenario->language));
    form.show();
    if (!waitUntilActive(form)) {
        say(QStringLiteral("FAIL the window never became active"));
        return 3;
    }
    QTimer::singleShot(0, &form, [&form, scenario] {
        ScenarioPlayer player(form, *scenario,
                              [](qsizetype step) { say(QStringLiteral("step %1").arg(step + 1)); });
        const QString failure = player.play();
        if (!failure.isEmpty()) {
            say(QStringLiteral("FAIL ") + failure);
            std::_Exit(3);
        }
    });
    QTimer::singleShot(30000, [] {
        say(QStringLiteral("FAIL still running"));
        std::_Exit(4);
    });
    const int code = QApplication::exec();
    say(QStringLiteral("event loop ended %1").arg(code));
    return code;
}
}  // namespace

class ScenariosTest : public QObject {
    Q_OBJECT
  private slots:
    void scenario_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        for (const Scenario& scenario : readScenarios(tables))
            if (scenario.playedBy(face))
                QTest::newRow(qPrintable(scenario.file + u' ' + scenario.name))
                    << scenario.file << scenario.name;
    }
    void scenario() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QList<Scenario> scenarios = readScenarios(tables);
        const Scenario& played = *find(scenarios, file, name);
        if (played.ends()) return endsTheProgram(played);
        WindowFixture w(separatorsOf(played.language));
        ScenarioPlayer player(*w.form, played);
        const QString failure = player.play();
        if (!failure.isEmpty()) QFAIL(qPrintable(failure));
    }

  private:
    static void endsTheProgram(const Scenario& played) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--play"), played.file, played.name},
                    QIODevice::ReadOnly | QIODevice::Text);
        QVERIFY2(child.waitForFinished(60000), "the child never ended");
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("FAIL"))) QFAIL(qPrintable(line));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        // The step that ends the program: the last one before the end that is not a dialog's.
        qsizetype ending = played.steps.size() - 2;
        while (ending > 0 && stepKind(played.steps[ending]) == QLatin1String("dialog"))
            --ending;
        QStringList upToIt;
        for (qsizetype i = 0; i < ending; ++i)
            upToIt << QStringLiteral("step %1").arg(i + 1);
        QStringList toTheEnd;
        for (qsizetype i = 0; i < played.steps.size(); ++i)
            toTheEnd << QStringLiteral("step %1").arg(i + 1);
        toTheEnd << QStringLiteral("event loop ended 0");
        QVERIFY2(lines == upToIt || lines == toTheEnd,
                 qPrintable(QStringLiteral("the child printed: ") + lines.join(u'|')));
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--play"))
        return playInChild(argc, argv);
    QApplication app(argc, argv);
    ScenariosTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scenarios.moc"
