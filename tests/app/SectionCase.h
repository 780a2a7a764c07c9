#pragma once

// Table-driven cases for a calculator section that keeps no state: set all of its boxes, finish
// one of them with Enter, then check the error dialog (if any), the section's captions, that the
// box texts never change, and that nothing of the other sections was read or written.
#include <QStringList>
#include <vector>

#include "WindowFixture.h"

inline void addColumns() {
    QTest::addColumn<QStringList>("boxes");     // the section's box texts, in reading order
    QTest::addColumn<QString>("finished");      // the box finished with Enter
    QTest::addColumn<QString>("error");         // the dialog's first line, empty for none
    QTest::addColumn<QStringList>("captions");  // the factor, then the need labels 1, 2, 3
}

inline void row(const char* name, const QStringList& boxes, const char* finished, const char* error,
                const QStringList& captions) {
    QTest::newRow(name) << boxes << QString::fromLatin1(finished) << QString::fromLatin1(error)
                        << captions;
}

// The captions of the named labels, in that order.
inline QStringList captionsOf(const WindowFixture& w, const std::vector<const char*>& names) {
    QStringList captions;
    for (const char* name : names)
        captions << w.caption(name);
    return captions;
}

struct Section {
    std::vector<const char*> boxes;
    std::vector<const char*> labels;       // the factor, then the need labels 1, 2, 3
    std::vector<const char*> otherBoxes;   // every box of the other two sections
    std::vector<const char*> otherLabels;  // every caption of the other two sections

    void setBoxes(const WindowFixture& w, const QStringList& texts) const {
        for (size_t i = 0; i < boxes.size(); ++i)
            w.box(boxes[i])->setText(texts[static_cast<qsizetype>(i)]);
    }

    // Runs the current row of a slot whose data came from addColumns() and row(), with the given
    // separators in place.
    void checkRow(platform::SeparatorSource separators = &pointAndComma) const {
        QFETCH(QStringList, boxes);
        QFETCH(QString, finished);
        QFETCH(QString, error);
        QFETCH(QStringList, captions);
        finishAndCheck(separators, boxes, finished, error, captions);
    }

  private:
    // The other sections' boxes hold a text the entry rule rejects: a handler of this section
    // that read one of them would show an entry error.
    void finishAndCheck(platform::SeparatorSource separators, const QStringList& texts,
                        const QString& finished, const QString& error,
                        const QStringList& captions) const {
        WindowFixture w(separators);
        for (const char* other : otherBoxes)
            w.box(other)->setText(QStringLiteral("x"));
        const QStringList otherCaptions = captionsOf(w, otherLabels);
        setBoxes(w, texts);

        DialogWatcher dialogs;
        w.enterIn(finished.toLatin1());
        QCOMPARE(dialogs.seen.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) QCOMPARE(firstLine(dialogs.seen[0]), error);
        QCOMPARE(captionsOf(w, labels), captions);

        for (size_t i = 0; i < boxes.size(); ++i)
            QCOMPARE(w.box(boxes[i])->text(), texts[static_cast<qsizetype>(i)]);
        QCOMPARE(captionsOf(w, otherLabels), otherCaptions);
    }
};
