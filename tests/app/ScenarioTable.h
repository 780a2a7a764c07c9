#pragma once

// The scenarios of tests/scenarios, which the window and the page both play: read from their
// JSON files as they are, steps kept as JSON objects (tests/scenarios/README.md says what each
// holds).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

struct Scenario {
    QString file;  // the table it comes from, without its folder
    QString name;
    QString language;
    QStringList faces;
    QList<QJsonObject> steps;

    bool playedBy(const QString& face) const { return faces.isEmpty() || faces.contains(face); }
    bool ends() const { return !steps.isEmpty() && steps.last().contains(QStringLiteral("end")); }
};

// The kind of a step: its one key that says what it does ("type", "click", "dialog", ...).
inline QString stepKind(const QJsonObject& step) {
    static const QStringList kinds{"type",   "key",      "keyDown", "keyUp", "click", "menu",
                                   "dialog", "captions", "texts",   "focus", "end"};
    for (const QString& kind : kinds)
        if (step.contains(kind)) return kind;
    return QStringLiteral("unknown");
}

// Every scenario of every table in the folder, in the order of the files' names; a table that
// cannot be read stops the test with its name.
inline QList<Scenario> readScenarios(const QString& folder) {
    QList<Scenario> scenarios;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) qFatal("no scenario tables in %s", qPrintable(folder));
    for (const QString& name : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(name));
        QJsonParseError error;
        const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
        if (table.isNull())
            qFatal("%s: %s at %d", qPrintable(name), qPrintable(error.errorString()), error.offset);
        for (const QJsonValue& entry :
             table.object().value(QStringLiteral("scenarios")).toArray()) {
            const QJsonObject object = entry.toObject();
            Scenario scenario{name,
                              object.value(QStringLiteral("name")).toString(),
                              object.value(QStringLiteral("language")).toString(),
                              {},
                              {}};
            for (const QJsonValue& face : object.value(QStringLiteral("faces")).toArray())
                scenario.faces << face.toString();
            for (const QJsonValue& step : object.value(QStringLiteral("steps")).toArray())
                scenario.steps << step.toObject();
            scenarios << scenario;
        }
    }
    return scenarios;
}
