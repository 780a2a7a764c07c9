#pragma once

// The fonts and colours of the desktops the window must look right on, chosen in the test
// itself (the program reads them from the system as it finds it).

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// A system user-interface font: family and point size.
struct FontSetup {
    const char* desktop;
    const char* family;
    double points;

    QFont font() const {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(points);
        return f;
    }
};

// What Qt without a desktop, KDE Plasma and GNOME give a program by default.
inline constexpr FontSetup desktopFonts[] = {
    {"bare X", "DejaVu Sans", 9},
    {"KDE Plasma", "Noto Sans", 10},
    {"GNOME", "Cantarell", 11},
};

// A font narrow enough for the captions to fit the stored layout, as Segoe UI 9 pt at 96 DPI
// (the font the layout was drawn for) does.
inline QFont designFittingFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    return f;
}

// Dark colour schemes: the window, base and text colours, and the dimmed text of disabled
// controls.
struct DarkScheme {
    const char* name;
    QColor window, base, text, disabledText;

    QPalette palette() const {
        QPalette p(window, window);  // button and window colours, the rest derived
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor t = group == QPalette::Disabled ? disabledText : text;
            p.setColor(group, QPalette::Window, window);
            p.setColor(group, QPalette::Base, base);
            p.setColor(group, QPalette::WindowText, t);
            p.setColor(group, QPalette::Text, t);
            p.setColor(group, QPalette::ButtonText, t);
        }
        return p;
    }
};

inline const DarkScheme darkSchemes[] = {
    {"KDE Breeze Dark", QColor("#202326"), QColor("#141618"), QColor("#fcfcfc"), QColor("#6e7174")},
    {"GNOME Adwaita-dark", QColor("#353535"), QColor("#2d2d2d"), QColor("#eeeeec"),
     QColor("#919190")},
    {"qt6ct darker", QColor("#222020"), QColor("#3d3d3d"), QColor("#ffffff"), QColor("#808080")},
};
