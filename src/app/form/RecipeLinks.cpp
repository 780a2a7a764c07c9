// Recipe links: a blog's link opens the calculator with a recipe's figures in its boxes, and the
// figures on the screen can be copied as such a link (link/recipe_link.h reads and writes them).
// A link is outside input: only its known keys are read, each figure only through the entry
// rule, and a link with any fault changes nothing and says what was wrong, without the error
// dialog's Abort. Nothing from a link is ever run, opened or written anywhere.
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <string>

#include "SiteSettings.h"
#include "Unit1.h"
#include "WindowView.h"
#include "dialogs/HandlerDispatch.h"
#include "dialogs/PlainMessage.h"
#include "form/form.h"
#include "form/recipe_links.h"
#include "link/recipe_link.h"
#include "platform/RecipeAddress.h"
#include "widgets/EditBox.h"

namespace {

void showLinkProblem(const QString& why) {
    showPlainMessage(QString::fromStdString(form::linkProblemText(why.toStdString())));
}

// The whole address a link came in: in the browser the page's query comes alone, and the page's
// own address goes before it, so that the length rule counts what the address bar holds.
std::string wholeAddress(const std::string& link) {
    if (link.starts_with('?')) return platform::pageAddress() + link;
    return link;
}

}  // namespace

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
    form::OpenedLink opened;
    try {
        opened = form::openLink(wholeAddress(link.toStdString()), numberFormat());
    } catch (const recipe_link::LinkError& error) {
        showLinkProblem(QString::fromUtf8(error.what()));
        return;
    }
    for (const auto& [box, text] : opened.texts)
        view_->box(box)->setText(QString::fromStdString(text));
    computeLinkSections(std::move(opened.sections), 0);
}

// Each section named is computed as when its `computedBy` box is confirmed, which computes it
// whole. The sections are independent: a failure's dialog comes first, and after its OK the next
// section is computed, as the user's next confirmation would.
void TForm1::computeLinkSections(std::vector<form::Section> sections, std::size_t next) {
    for (; next < sections.size(); ++next) {
        const form::Section section = sections[next];
        const QPointer<TForm1> self(this);
        const auto afterOk = [self, sections, next] {
            if (self) self->computeLinkSections(sections, next + 1);
        };
        if (!runHandler([this, section] { form_->computeSection(section); }, afterOk)) return;
    }
    showFiguresInAddress();
}

std::string TForm1::figuresLink(std::string_view base) const {
    return form::figuresLink(base, *view_, numberFormat());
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
