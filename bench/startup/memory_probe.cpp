// Resident memory of the real window after 1,000 and after 20,000 recomputations: a section
// finished with Enter again and again, with changing texts and now and then a rejected one
// (an error dialog answered with OK). Memory that grows between the two readings is kept
// by something per event. Prints both readings in kB.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "form/StartUp.h"
#include "form/Unit1.h"
#include "widgets/EditBox.h"

namespace {
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    auto* recipe = form.findChild<EditBox*>(QStringLiteral("edit1"));
    auto* yours = form.findChild<EditBox*>(QStringLiteral("edit2"));
    form.findChild<EditBox*>(QStringLiteral("Ingrediente_1"))->setText(QStringLiteral("250"));
    recipe->setText(QStringLiteral("4"));
    yours->setFocus();

    QTimer answer;  // OK to each error dialog
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(1);

    long after1000 = 0;
    for (int i = 1; i <= 20000; ++i) {
        yours->setText(i % 100 == 0 ? QStringLiteral("x%1").arg(i) : QString::number(i % 37 + 1));
        QTest::keyClick(yours, Qt::Key_Return);
        if (i == 1000) after1000 = residentKb();
    }
    const long after20000 = residentKb();
    std::printf("resident after 1000: %ld kB, after 20000: %ld kB, growth %ld kB\n", after1000,
                after20000, after20000 - after1000);
    return 0;
}
