// The program's command line: the program takes one recipe link and no options, and Qt is handed
// none of it. Each line below is the words a Windows shell or a Linux launcher hands the real
// program (a child process, started through main()'s own start-up) when a link carries a quote or
// options follow it. Each one is refused with the link's message and changes nothing, not the
// boxes, not the captions, and not what Qt's own options would: the window's title, a style sheet
// read from a file, the layout direction, the platform.
#include <QTemporaryDir>

#include "WindowFixture.h"

namespace {

// What the child prints for the program as it starts, before its message.
const QStringList atStart = {"edit1=1",
                             "edit2=1",
                             "Ingrediente_1=1",
                             "Edit7=24",
                             "Cuad_4=7",
                             "Result0=---",
                             "Result1=Necesitas:",
                             "Label16=---",
                             "Label30=---",
                             "title=Zevoderaviz Ingredienes y Moldes By Velbrano",
                             "window title=Zevoderaviz Ingredienes y Moldes By Velbrano",
                             "style sheet=",
                             "direction=left to right",
                             "platform=offscreen"};

const QString linkProblem = QStringLiteral("message=No se ha podido abrir el enlace de la receta.");
const QString notALink = QStringLiteral("El enlace no es de la calculadora.");
QString wordCount(int count) {
    return QStringLiteral("La calculadora abre un solo enlace y ha recibido %1 datos.").arg(count);
}

}  // namespace

class StartArgumentsTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir folder_;
    // A style sheet that, read, would write into every box and caption.
    QString styleSheet_;

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        styleSheet_ = folder_.filePath(QStringLiteral("probe.qss"));
        QFile file(styleSheet_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("QLineEdit, QLabel { qproperty-text: \"INYECTADO\"; }\n");
    }

    void refusedAndNothingChanges_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("why");
        const QString link = QStringLiteral("zevoderaviz:?g=7");
        // `"program" "%1"` with `zevoderaviz:?g=7" -qwindowtitle "INYECTADO` in %1.
        QTest::newRow("a link whose quote lets an option out")
            << QStringList{link, "-qwindowtitle", "INYECTADO"} << wordCount(3);
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "INYECTADO"} << wordCount(2);
        QTest::newRow("-stylesheet") << QStringList{"-stylesheet", styleSheet_} << wordCount(2);
        QTest::newRow("-stylesheet=, one word")
            << QStringList{"-stylesheet=" + styleSheet_} << notALink;
        QTest::newRow("-platformpluginpath")
            << QStringList{"-platformpluginpath", folder_.path()} << wordCount(2);
        QTest::newRow("-platform") << QStringList{"-platform", "minimal", link} << wordCount(3);
        QTest::newRow("-reverse alone") << QStringList{"-reverse"} << notALink;
        QTest::newRow("-- alone") << QStringList{"--"} << notALink;
        QTest::newRow("-- before a link") << QStringList{"--", link} << wordCount(2);
        QTest::newRow("a link then an option") << QStringList{link, "-reverse"} << wordCount(2);
    }
    void refusedAndNothingChanges() {
        QFETCH(QStringList, words);
        QFETCH(QString, why);
        const ChildRun run = runChild(QStringLiteral("started"), words);
        QCOMPARE(run.status, QProcess::NormalExit);
        // Joined, so that a failure shows every line.
        QCOMPARE(run.lines.join(u'\n'),
                 (atStart + QStringList{linkProblem + "  " + why}).join(u'\n'));
    }

    // The one link alone still opens: its figures in the boxes, its section computed.
    void oneLinkOpens() {
        const ChildRun run = runChild(QStringLiteral("started"), {"zevoderaviz:?g=7"});
        QCOMPARE(run.status, QProcess::NormalExit);
        QStringList expected = atStart;
        expected[2] = "Ingrediente_1=7";
        expected[5] = "Result0=100.00";
        expected[6] = "Result1=Necesitas: 7.00gr";
        QCOMPARE(run.lines.join(u'\n'), expected.join(u'\n'));
    }
};

QTEST_MAIN(StartArgumentsTest)
#include "test_start_arguments.moc"
