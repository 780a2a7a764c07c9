#pragma once

// The texts the window may show, as patterns for the current separators: the forms a result
// label may take, and the body of an error dialog around the text the user typed.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "numbers/numbers.h"

class ShownForms {
  public:
    explicit ShownForms(numbers::NumberFormat separators)
        : amount_(whole(amountPattern(separators))),
          need_(whole(QStringLiteral("Necesitas: (?:%1)gr").arg(amountPattern(separators)))),
          general_(whole(generalPattern(separators))),
          ds_(QString(QChar::fromLatin1(separators.decimalSeparator))) {}

    // A factor label (Result0, Label30): its first caption or the amount format.
    bool factor(const QString& caption) const {
        return caption == QLatin1String("---") || isAmount(caption);
    }
    // The round-mould factor label (Label16) shows one format or the other.
    bool roundFactor(const QString& caption) const {
        return factor(caption) || general_.match(caption).hasMatch();
    }
    // A need label: its first caption or the need text; a zero amount never carries a sign.
    bool need(const QString& caption) const {
        return caption == QLatin1String("Necesitas:") ||
               (need_.match(caption).hasMatch() &&
                !caption.startsWith(QLatin1String("Necesitas: -0") + ds_ + "00gr"));
    }

    // An error dialog's body for a failure of some box among `boxTexts`, or of an arithmetic
    // trap; the message keeps the typed text exactly, the program's line ends are LF.
    static bool errorBody(const QString& body, const QStringList& boxTexts) {
        static const QString tail = QStringLiteral(
            "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");
        if (!body.endsWith(tail)) return false;
        const QString message = body.chopped(tail.size());
        for (const char* trap : {"Floating point division by zero.",
                                 "Invalid floating point operation.", "Floating point overflow."})
            if (message == QLatin1String(trap)) return true;
        for (const QString& text : boxTexts)
            if (message == "\"" + text + "\" is an invalid float.") return true;
        return false;
    }

  private:
    static QRegularExpression whole(const QString& pattern) {
        return QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(pattern));
    }
    static QString quoted(char c) {
        return QRegularExpression::escape(QString(QChar::fromLatin1(c)));
    }

    // "###,0.00", or the general format's scientific form and infinities from 10^18 up.
    static QString amountPattern(numbers::NumberFormat s) {
        const QString ds = quoted(s.decimalSeparator), ts = quoted(s.thousandsSeparator);
        return QStringLiteral(
                   "-?\\d{1,3}(?:%2\\d{3})*%1\\d\\d|-?[1-9](?:%1\\d*[1-9])?E[1-9]\\d*|[+-]Inf")
            .arg(ds, ts);
    }
    // Up to 15 significant digits: fixed from 10^-5 to below 10^15, scientific beyond.
    static QString generalPattern(numbers::NumberFormat s) {
        const QString ds = quoted(s.decimalSeparator);
        return QStringLiteral(
                   "Nan|[+-]Inf|0|-?(?:[1-9]\\d{0,14}(?:%1\\d*[1-9])?|0%1\\d*[1-9])|"
                   "-?[1-9](?:%1\\d*[1-9])?E-?[1-9]\\d*")
            .arg(ds);
    }

    bool isAmount(const QString& caption) const {
        return amount_.match(caption).hasMatch() && caption != QLatin1String("-0") + ds_ + "00";
    }

    QRegularExpression amount_;
    QRegularExpression need_;
    QRegularExpression general_;
    QString ds_;
};
