// The floor for the start-up benchmark: the least a Qt Widgets program pays for a window of the
// calculator's size with the same number and kinds of controls, built in code.
//
// Contents: a QMainWindow of 933 x 498 at (301, 127) with a title; a menu bar with two menus
// ("Archivo", "Sobre..") of one action each; a plain central QWidget holding two QGroupBoxes,
// 17 QLineEdits, 36 QLabels with the calculator's captions at its positions and sizes, and one
// picture QLabel of 71 x 72 showing a 71 x 71 pixmap filled with one colour. The focus starts
// in the first edit box with its text selected. Nothing else: no form file, no resources, no
// window icon, no fonts, palettes or colours of its own, no image decoding, no event handlers.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <array>

#include "ReadyProbe.h"

namespace {

enum Parent { Client, RoundBox, RectangularBox };

struct Control {
    Parent parent;
    int x, y, width, height;
    const char* text;
};

// The calculator's captions and edit boxes, parent by parent, at their stored places.
constexpr std::array<Control, 36> labels{{
    {Client, 88, 0, 175, 37, "COMENSALES"},
    {Client, 8, 48, 102, 15, "Comensales Receta"},
    {Client, 192, 48, 86, 15, "Tus Comensales"},
    {Client, 377, 48, 15, 17, "---"},
    {Client, 8, 80, 74, 15, "1º Ingrediente"},
    {Client, 281, 80, 62, 17, "Necesitas:"},
    {Client, 8, 112, 74, 15, "2º Ingrediente"},
    {Client, 280, 112, 62, 17, "Necesitas:"},
    {Client, 8, 144, 74, 15, "3º Ingrediente"},
    {Client, 281, 144, 62, 17, "Necesitas:"},
    {Client, 304, 168, 117, 40, "MOLDES"},
    {Client, 256, 424, 160, 25, "Acceder al Blog"},
    {Client, 504, 424, 100, 17, "Ver Moldes"},
    {RoundBox, 18, 24, 72, 15, "Molde Receta"},
    {RoundBox, 178, 26, 51, 15, "Tu Molde"},
    {RoundBox, 298, 26, 15, 17, "---"},
    {RoundBox, 858, 24, 15, 17, "---"},
    {RoundBox, 10, 56, 91, 15, "1º Ingrediente gr."},
    {RoundBox, 10, 88, 91, 15, "2º Ingrediente gr."},
    {RoundBox, 10, 120, 91, 15, "3º Ingrediente gr."},
    {RoundBox, 202, 56, 62, 17, "Necesitas:"},
    {RoundBox, 202, 86, 62, 17, "Necesitas:"},
    {RoundBox, 202, 120, 62, 17, "Necesitas:"},
    {RectangularBox, 26, 26, 72, 15, "Molde Receta"},
    {RectangularBox, 112, 26, 6, 15, "L"},
    {RectangularBox, 194, 26, 8, 15, "A"},
    {RectangularBox, 266, 28, 51, 15, "Tu Molde"},
    {RectangularBox, 338, 26, 6, 15, "L"},
    {RectangularBox, 410, 26, 8, 15, "A"},
    {RectangularBox, 482, 24, 15, 17, "---"},
    {RectangularBox, 34, 58, 91, 15, "1º Ingrediente gr."},
    {RectangularBox, 34, 90, 91, 15, "2º Ingrediente gr."},
    {RectangularBox, 34, 122, 91, 15, "3º Ingrediente gr."},
    {RectangularBox, 346, 58, 62, 17, "Necesitas:"},
    {RectangularBox, 346, 90, 62, 17, "Necesitas:"},
    {RectangularBox, 346, 122, 62, 17, "Necesitas:"},
}};

constexpr std::array<Control, 17> edits{{
    {Client, 112, 48, 63, 23, "1"},
    {Client, 280, 48, 63, 23, "1"},
    {Client, 112, 80, 63, 23, "1"},
    {Client, 112, 112, 63, 23, "1"},
    {Client, 112, 144, 63, 23, "1"},
    {Client, 112, 240, 56, 23, "18"},
    {Client, 232, 240, 56, 23, "24"},
    {Client, 112, 272, 56, 23, "1"},
    {Client, 112, 304, 56, 23, "1"},
    {Client, 112, 336, 56, 23, "1"},
    {Client, 498, 240, 50, 23, "15"},
    {Client, 576, 240, 48, 23, "10"},
    {Client, 720, 240, 48, 23, "8"},
    {Client, 792, 240, 48, 23, "7"},
    {RectangularBox, 130, 58, 50, 23, "1"},
    {RectangularBox, 130, 90, 50, 23, "1"},
    {RectangularBox, 130, 122, 50, 23, "1"},
}};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zevoderaviz Ingredienes y Moldes By Velbrano"));
    window.resize(933, 498);
    window.move(301, 127);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Archivo"));
    file->addAction(QStringLiteral("Salir"), &window, &QWidget::close);
    QMenu* about = window.menuBar()->addMenu(QStringLiteral("Sobre.."));
    about->addAction(QStringLiteral("Sobre..."));

    auto* client = new QWidget;
    window.setCentralWidget(client);
    auto* roundBox = new QGroupBox(QStringLiteral("Moldes Redondos"), client);
    roundBox->setGeometry(0, 218, 364, 168);
    auto* rectangularBox =
        new QGroupBox(QStringLiteral("Moldes Rectangulares o Cuadrados"), client);
    rectangularBox->setGeometry(368, 216, 568, 170);
    const std::array<QWidget*, 3> parents{client, roundBox, rectangularBox};

    for (const Control& c : labels) {
        auto* label = new QLabel(QString::fromUtf8(c.text), parents[c.parent]);
        label->setGeometry(c.x, c.y, c.width, c.height);
    }
    QLineEdit* first = nullptr;
    for (const Control& c : edits) {
        auto* edit = new QLineEdit(QString::fromUtf8(c.text), parents[c.parent]);
        edit->setGeometry(c.x, c.y, c.width, c.height);
        if (first == nullptr) first = edit;
    }
    auto* picture = new QLabel(client);
    picture->setGeometry(424, 400, 71, 72);
    QPixmap pixels(71, 71);
    pixels.fill(QColor(90, 118, 248));
    picture->setPixmap(pixels);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();

    window.show();
    const ReadyProbe ready(&window);
    return QApplication::exec();
}
