// Recipe links: a blog's link opens the calculator with a recipe's figures in its boxes, and the
// figures on the screen can be copied as such a link (link/recipe_link.h reads and writes them).
// A link is outside input: only its known keys are read, each figure only through the entry
// rule, and a link with any fault changes nothing and says what was wrong, without the error
// dialog's Abort. Nothing from a link is ever run, opened or written anywhere.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SiteSettings.h"
#include "Unit1.h"
#include "dialogs/HandlerDispatch.h"
#include "dialogs/PlainMessage.h"
#include "form/recipe_links.h"
#include "link/recipe_link.h"
#include "platform/RecipeAddress.h"
#include "ui_TForm1.h"
#include "widgets/EditBox.h"

namespace {

void showLinkProblem(const QString& why) {
    showPlainMessage(QStringLiteral("No se ha podido abrir el enlace de la receta.\n\n") + why);
}

}  // namespace

// The boxes in the order of recipe_link::Box, the window's reading order.
QList<EditBox*> TForm1::linkBoxes() const {
    return {ui->edit1,  ui->edit2,  ui->Ingrediente_1, ui->Ingrediente_2, ui->Ingrediente_3,
            ui->Edit6,  ui->Edit7,  ui->Edit8,         ui->Edit9,         ui->Edit10,
            ui->Cuad_1, ui->Cuad_2, ui->Cuad_3,        ui->Cuad_4,        ui->Cuad_5,
            ui->Cuad_6, ui->Cuad_7};
}

void TForm1::openStartArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    if (arguments.size() > 1) {
        showLinkProblem(QStringLiteral("La calculadora abre un solo enlace y ha recibido %1 datos.")
                            .arg(arguments.size()));
        return;
    }
    openRecipeLink(arguments.front());
}

void TForm1::openRecipeLink(const QString& link) {
    recipe_link::Figures figures;
    try {
        figures = form::readFigures(link.toStdString());
    } catch (const recipe_link::LinkError& error) {
        showLinkProblem(QString::fromUtf8(error.what()));
        return;
    }
    // Every figure as a box text for these separators first: the boxes change all or not at all.
    const QList<EditBox*> boxes = linkBoxes();
    std::vector<std::optional<QString>> texts(form::boxes.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<std::string>& figure = figures.byBox[i];
        if (!figure) continue;
        const std::optional<std::string> text = recipe_link::boxText(*figure, numberFormat_);
        if (!text) {
            showLinkProblem(
                QStringLiteral("La cantidad «%1» no se puede escribir con los separadores de tu "
                               "idioma.")
                    .arg(QString::fromStdString(*figure)));
            return;
        }
        texts[i] = QString::fromStdString(*text);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) boxes[static_cast<qsizetype>(i)]->setText(*texts[i]);
    // Each section named is computed as when its last box is confirmed, which computes it
    // whole; a calculation that fails shows the error dialog, and the sections after it wait.
    const std::vector<form::Section> named = form::namedSections(figures);
    const std::pair<form::Section, void (TForm1::*)(QObject*)> sections[] = {
        {form::Section::Servings, &TForm1::edit2EditingDone},
        {form::Section::RoundMould, &TForm1::Edit7EditingDone},
        {form::Section::RectangularMould, &TForm1::Cuad_4EditingDone},
    };
    for (const auto& [section, handler] : sections)
        if (std::find(named.begin(), named.end(), section) != named.end() &&
            !runHandler([this, handler] { (this->*handler)(nullptr); }))
            return;
    showFiguresInAddress();
}

std::string TForm1::figuresLink(std::string_view base) const {
    recipe_link::Figures figures(form::boxes.size());
    const QList<EditBox*> boxes = linkBoxes();
    for (std::size_t i = 0; i < figures.byBox.size(); ++i)
        figures.byBox[i] = recipe_link::linkFigure(
            boxes[static_cast<qsizetype>(i)]->text().toStdString(), numberFormat_);
    return recipe_link::writeLink(base, figures, form::linkKeys);
}

void TForm1::showFiguresInAddress() const {
    platform::showFiguresInAddress([this] { return figuresLink({}); });
}

void TForm1::MenuItem5Click(QObject*) {
    // The page's own address in the browser; the site's page for the calculator elsewhere.
    std::string base = platform::pageAddress();
    if (base.empty()) base = site::URL_Calculadora;
    QString link;
    try {
        link = QString::fromStdString(figuresLink(base));
    } catch (const recipe_link::LinkError& error) {  // an address too long to carry the figures
        showPlainMessage(QString::fromUtf8(error.what()));
        return;
    }
    QGuiApplication::clipboard()->setText(link);
    showPlainMessage(
        QStringLiteral("Enlace copiado. Pégalo donde quieras guardar o compartir estas "
                       "cantidades:\n\n") +
        link);
}
