// The seeded random-input test. Each run drives the real window in a child process (Abort and
// "Salir" end it), from a seed; a run ended that way goes on in a new child. The child's home,
// settings, cache, runtime and temporary folders and its working folder are fresh and must
// stay empty. Runs a fixed set of seeds; ZEV_RANDOM_SEED replays one, ZEV_SOAK_SECONDS runs
// fresh seeds for that long instead.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "RandomUserChild.h"

namespace {

int eventsPerSeed() {
    const int asked = qEnvironmentVariableIntValue("ZEV_RANDOM_EVENTS");
    return asked > 0 ? asked : 1200;
}

QString replayCommand(std::uint64_t seed) {
    // The same screen as the run: a seed's clicks land where that screen's layout put things.
    return QStringLiteral("ZEV_RANDOM_SEED=%1 QT_QPA_PLATFORM='%2' %3 seeds")
        .arg(seed)
        .arg(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")))
        .arg(QCoreApplication::applicationFilePath());
}

// Everything a child may write to, and the check that it wrote nothing.
class Sandbox {
  public:
    Sandbox() {
        for (const char* name :
             {"home", "config", "data", "cache", "state", "runtime", "tmp", "work"})
            QDir(root_.path()).mkpath(QString::fromLatin1(name));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const char* name) const { return root_.path() + u'/' + QString::fromLatin1(name); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("TMPDIR"), path("tmp"));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Whatever is there now besides the empty folders made above.
    QStringList written() const {
        QStringList entries;
        QDirIterator it(root_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = QDir(root_.path()).relativeFilePath(it.next());
            if (entry.contains(u'/') || it.fileInfo().isFile()) entries << entry;
        }
        return entries;
    }

  private:
    QTemporaryDir root_;
};

struct SeedResult {
    QString failure;  // empty when the seed ran through
    int events = 0;
    int runs = 0;
    qint64 milliseconds = 0;
};

// Runs a seed's events in as many children as Abort and "Salir" make it take.
SeedResult runSeed(std::uint64_t seed, int events) {
    SeedResult result;
    QElapsedTimer clock;
    clock.start();
    for (int part = 0; result.events < events; ++part) {
        result.runs = part + 1;
        Sandbox sandbox;
        QProcess child;
        child.setProcessEnvironment(sandbox.environment());
        child.setWorkingDirectory(sandbox.path("work"));
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // As text: on Windows the child's lines end in CR LF.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QString::number(seed), QString::number(part),
                     QString::number(events - result.events)},
                    QIODevice::ReadWrite | QIODevice::Text);
        const QString where = QStringLiteral("seed %1, run %2").arg(seed).arg(part + 1);
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            result.failure = where + QStringLiteral(": no end after 120 s (hung)");
            return result;
        }
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        const QString last = lines.isEmpty() ? QString() : lines.last();
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            result.failure = QStringLiteral("%1: %2 (exit %3)\n%4")
                                 .arg(where, last.isEmpty() ? QStringLiteral("crashed") : last)
                                 .arg(child.exitCode())
                                 .arg(errors.right(3000));
            return result;
        }
        const QStringList files = sandbox.written();
        if (!files.isEmpty()) {
            result.failure = where + QStringLiteral(": wrote ") + files.join(u' ');
            return result;
        }
        if (last.startsWith(QLatin1String("done "))) {
            result.events += last.section(u' ', 1, 1).toInt();
            break;
        }
        // Ended by Abort or "Salir": only right after an event that could do it.
        int at = -1;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("may end at event ")))
                at = line.section(u' ', 4, 4).toInt();
        const bool endedByEvent = last.startsWith(QLatin1String("may end at event ")) ||
                                  (last == QLatin1String("event loop ended") && lines.size() > 1 &&
                                   lines[lines.size() - 2].startsWith(QLatin1String("may end")));
        if (!endedByEvent || at < 1) {
            result.failure = where + QStringLiteral(": ended after \"%1\"").arg(last);
            return result;
        }
        result.events += at;
    }
    result.milliseconds = clock.elapsed();
    return result;
}

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT
  private slots:
    void seeds_data() {
        QTest::addColumn<quint64>("seed");
        if (qEnvironmentVariableIsSet("ZEV_RANDOM_SEED")) {
            const quint64 seed = qEnvironmentVariable("ZEV_RANDOM_SEED").toULongLong();
            QTest::addRow("seed %llu", seed) << seed;
            return;
        }
        if (qEnvironmentVariableIsSet("ZEV_SOAK_SECONDS")) return;
        for (const quint64 seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %llu", seed) << seed;
    }
    void seeds() {
        QFETCH(quint64, seed);
        const SeedResult result = runSeed(seed, eventsPerSeed());
        if (!result.failure.isEmpty())
            QFAIL(qPrintable(result.failure + "\nReplay: " + replayCommand(seed)));
        qInfo("seed %llu: %d events in %d runs, %lld ms, %.0f events/s", seed, result.events,
              result.runs, result.milliseconds,
              1000.0 * result.events / qMax<qint64>(1, result.milliseconds));
    }

    // Fresh seeds for ZEV_SOAK_SECONDS seconds.
    void soak() {
        const int seconds = qEnvironmentVariableIntValue("ZEV_SOAK_SECONDS");
        if (seconds <= 0) QSKIP("runs only when ZEV_SOAK_SECONDS is set");
        std::random_device entropy;
        QElapsedTimer clock;
        clock.start();
        qint64 events = 0;
        int seeds = 0;
        while (clock.elapsed() < seconds * 1000LL) {
            const std::uint64_t seed = (std::uint64_t(entropy()) << 32) | entropy();
            const SeedResult result = runSeed(seed, eventsPerSeed());
            if (!result.failure.isEmpty())
                QFAIL(qPrintable(result.failure + "\nReplay: " + replayCommand(seed)));
            events += result.events;
            ++seeds;
        }
        qInfo("soak: %d seeds, %lld events in %lld s, %.0f events/s", seeds, events,
              clock.elapsed() / 1000, 1000.0 * events / qMax<qint64>(1, clock.elapsed()));
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) return runRandomUserChild(argc, argv);
    QCoreApplication app(argc, argv);
    RandomInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_random_input.moc"
