#include "page_form.h"

#include <exception>
#include <stdexcept>

#include "SiteSettings.h"
#include "link/recipe_link.h"
#include "numbers/numbers.h"
#include "recipe/rectangular_mould.h"
#include "recipe/round_mould.h"
#include "recipe/servings.h"

namespace {

struct BoxDeclaration {
    std::string_view name;
    std::string_view startText;
    std::string_view caption;
};

constexpr std::array<BoxDeclaration, 17> boxDeclarations{{
    {"edit1", "1", "Comensales Receta"},
    {"edit2", "1", "Tus Comensales"},
    {"Ingrediente_1", "1", "1º Ingrediente"},
    {"Ingrediente_2", "1", "2º Ingrediente"},
    {"Ingrediente_3", "1", "3º Ingrediente"},
    {"Edit6", "18", "Molde Receta"},
    {"Edit7", "24", "Tu Molde"},
    {"Edit8", "1", "1º Ingrediente gr."},
    {"Edit9", "1", "2º Ingrediente gr."},
    {"Edit10", "1", "3º Ingrediente gr."},
    {"Cuad_1", "15", "L"},
    {"Cuad_2", "10", "A"},
    {"Cuad_3", "8", "L"},
    {"Cuad_4", "7", "A"},
    {"Cuad_5", "1", "1º Ingrediente gr."},
    {"Cuad_6", "1", "2º Ingrediente gr."},
    {"Cuad_7", "1", "3º Ingrediente gr."},
}};

constexpr std::array<std::string_view, 12> labelNames{"Result0", "Result1", "Result2", "Result3",
                                                      "Label16", "Label17", "Label18", "Label19",
                                                      "Label30", "Label26", "Label27", "Label28"};

enum Label : std::size_t {
    Result0,
    Result1,
    Result2,
    Result3,
    Label16,
    Label17,
    Label18,
    Label19,
    Label30,
    Label26,
    Label27,
    Label28
};

// UTF-8 to UTF-16, for the separator rule that counts UTF-16 units; a malformed byte counts as
// a character the rule does not know.
std::u16string utf16(std::string_view text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (code >= 0x10000) {
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        i += length;
    }
    return units;
}

}  // namespace

PageForm::PageForm() {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = boxDeclarations[i].startText;
    captions_ = {
        "---",        "Necesitas:", "Necesitas:", "Necesitas:", "---",        "Necesitas:",
        "Necesitas:", "Necesitas:", "---",        "Necesitas:", "Necesitas:", "Necesitas:"};
}

std::size_t PageForm::boxCount() {
    return boxDeclarations.size();
}
std::string_view PageForm::boxName(std::size_t box) {
    return boxDeclarations.at(box).name;
}
std::string_view PageForm::boxStartText(std::size_t box) {
    return boxDeclarations.at(box).startText;
}
std::string_view PageForm::boxCaption(std::size_t box) {
    return boxDeclarations.at(box).caption;
}
std::size_t PageForm::labelCount() {
    return labelNames.size();
}
std::string_view PageForm::labelName(std::size_t label) {
    return labelNames.at(label);
}
std::string_view PageForm::aboutText() {
    return site::aboutText;
}

void PageForm::setSeparators(std::string_view decimal, std::string_view thousands) {
    format_.decimalSeparator = numbers::chooseSeparator(utf16(decimal), '.');
    format_.thousandsSeparator = numbers::chooseSeparator(utf16(thousands), ',');
}

void PageForm::setBoxText(std::size_t box, std::string_view text) {
    if (box < boxes_.size()) boxes_[box] = text;
}
std::string PageForm::boxText(std::size_t box) const {
    return boxes_.at(box);
}
std::string PageForm::caption(std::size_t label) const {
    return captions_.at(label);
}

PageAction PageForm::editingDone(std::size_t box) {
    if (ended_ || box >= boxes_.size()) return ended_ ? PageAction::End : PageAction::Idle;
    return run(box);
}

// The handler of the box, with the error report around it.
PageAction PageForm::run(std::size_t box) {
    const auto number = [this](std::size_t b) { return numbers::parseDecimal(boxes_[b], format_); };
    const auto need = [this](Label label, double value) {
        captions_[label] = numbers::needText(value, format_);
    };
    try {
        if (box <= 4) {
            const auto ingredient = [&](std::size_t k) {
                need(static_cast<Label>(Result1 + k - 1),
                     recipe::dinerNeed(number(1 + k), recipeDiners_, yourDiners_));
            };
            if (box <= 1) {
                recipeDiners_ = number(0);
                yourDiners_ = number(1);
                captions_[Result0] = numbers::formatAmount(
                    recipe::dinerPercentage(recipeDiners_, yourDiners_), format_);
                for (std::size_t k : {2, 3, 1})
                    ingredient(k);
            } else {
                ingredient(box - 1);
            }
        } else if (box <= 9) {
            const double ratio = recipe::diameterRatio(number(5), number(6));
            const double shown = recipe::roundFactorAsShown(ratio);
            captions_[Label16] = box == 8 ? numbers::formatGeneral(shown, format_)
                                          : numbers::formatAmount(shown, format_);
            const double area = recipe::roundAreaFactor(ratio);
            const double amounts[3] = {number(7), number(8), number(9)};
            double needs[3];
            for (int k = 0; k < 3; ++k)
                needs[k] = recipe::roundNeed(area, amounts[k]);
            for (std::size_t k = 0; k < 3; ++k)
                if (box <= 6 || box == 7 + k) need(static_cast<Label>(Label17 + k), needs[k]);
        } else {
            const double factor =
                recipe::areaFactor(number(10), number(11), number(12), number(13));
            captions_[Label30] = numbers::formatAmount(factor, format_);
            const double amounts[3] = {number(14), number(15), number(16)};
            double needs[3];
            for (int k = 0; k < 3; ++k)
                needs[k] = recipe::areaNeed(factor, amounts[k]);
            for (std::size_t k = 0; k < 3; ++k)
                need(static_cast<Label>(Label26 + k), needs[k]);
        }
    } catch (const numbers::EntryError& error) {
        return report(error.message());
    } catch (const std::exception& error) {
        return report(error.what());
    }
    return PageAction::Idle;
}

PageAction PageForm::report(std::string_view message) {
    if (dialogOpen_) {
        ended_ = true;
        return PageAction::End;
    }
    dialogOpen_ = true;
    dialogText_ = message;
    if (!dialogText_.empty() && dialogText_.back() != '.') dialogText_ += '.';
    dialogText_ +=
        "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    return PageAction::ErrorDialog;
}

PageAction PageForm::dialogClosed(bool abort) {
    dialogOpen_ = false;
    if (abort) {
        ended_ = true;
        return PageAction::End;
    }
    return nextLinkSection();
}

PageAction PageForm::openLink(std::string_view link) {
    recipe_link::Figures figures;
    const auto problem = [this](std::string_view why) {
        messageText_ = "No se ha podido abrir el enlace de la receta.\n\n";
        messageText_ += why;
        return PageAction::Message;
    };
    try {
        figures = recipe_link::readLink(link);
    } catch (const recipe_link::LinkError& error) {
        return problem(error.what());
    }
    std::array<std::optional<std::string>, recipe_link::boxCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!figures.byBox[i]) continue;
        texts[i] = recipe_link::boxText(*figures.byBox[i], format_);
        if (!texts[i])
            return problem("La cantidad «" + *figures.byBox[i] +
                           "» no se puede escribir con los separadores de tu idioma.");
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) boxes_[i] = *texts[i];
    const recipe_link::Sections named = recipe_link::namedSections(figures);
    pendingSections_ = {named.servings, named.roundMould, named.rectangularMould};
    return nextLinkSection();
}

PageAction PageForm::goOn() {
    return ended_ ? PageAction::End : PageAction::Idle;
}

// Each section a link names computes as when its last box is confirmed, a failure's dialog
// before the next.
PageAction PageForm::nextLinkSection() {
    constexpr std::array<std::size_t, 3> sectionBox{1, 6, 13};
    for (std::size_t s = 0; s < pendingSections_.size(); ++s) {
        if (!pendingSections_[s]) continue;
        pendingSections_[s] = false;
        const PageAction action = run(sectionBox[s]);
        if (action != PageAction::Idle) return action;
    }
    return PageAction::Idle;
}

std::string PageForm::writeLink(std::string_view base) const {
    recipe_link::Figures figures;
    for (std::size_t i = 0; i < figures.byBox.size(); ++i)
        figures.byBox[i] = recipe_link::linkFigure(boxes_[i], format_);
    try {
        return recipe_link::writeLink(base, figures);
    } catch (const std::exception&) {
        return {};
    }
}

std::string PageForm::copyLink(std::string_view base) {
    recipe_link::Figures figures;
    for (std::size_t i = 0; i < figures.byBox.size(); ++i)
        figures.byBox[i] = recipe_link::linkFigure(boxes_[i], format_);
    try {
        std::string link = recipe_link::writeLink(base, figures);
        messageText_ =
            "Enlace copiado. Pégalo donde quieras guardar o compartir estas cantidades:\n\n" + link;
        return link;
    } catch (const recipe_link::LinkError& error) {
        messageText_ = error.what();
    } catch (const std::invalid_argument&) {
        messageText_ = "No se ha podido copiar el enlace de esta página.";
    }
    return {};
}
