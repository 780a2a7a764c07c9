#include "page_form.h"

#include <algorithm>
#include <stdexcept>

#include "form/recipe_links.h"
#include "numbers/separator.h"

namespace {

template <typename Declarations>
std::size_t indexOf(const Declarations& declarations, std::string_view name) {
    const auto found = std::find_if(declarations.begin(), declarations.end(),
                                    [name](const auto& d) { return d.name == name; });
    if (found == declarations.end()) throw std::invalid_argument("no such box or label");
    return static_cast<std::size_t>(found - declarations.begin());
}

// UTF-8 to UTF-16, for the separator rule, which counts UTF-16 units (a separator is one
// character, so a malformed byte only has to give some character the rule does not know).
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
        boxes_[i] = form::boxes[i].startText;
    for (std::size_t i = 0; i < captions_.size(); ++i)
        captions_[i] = form::labels[i].startCaption;
}

std::string PageForm::boxText(std::string_view box) const {
    return boxes_[indexOf(form::boxes, box)];
}

void PageForm::showCaption(std::string_view label, const std::string& caption) {
    captions_[indexOf(form::labels, label)] = caption;
}

void PageForm::setSeparators(std::string_view decimal, std::string_view thousands) {
    form_.setNumberFormat({numbers::chooseSeparator(utf16(decimal), '.'),
                           numbers::chooseSeparator(utf16(thousands), ',')});
}

void PageForm::setBoxText(std::size_t box, std::string_view text) {
    if (box < boxes_.size()) boxes_[box] = text;
}

std::string PageForm::boxText(std::size_t box) const {
    return box < boxes_.size() ? boxes_[box] : std::string();
}

std::string PageForm::caption(std::size_t label) const {
    return label < captions_.size() ? captions_[label] : std::string();
}

// A handler under the error report: its failure opens the dialog, or, while one is open, ends
// the program.
PageAction PageForm::run(const std::function<void()>& handler) {
    if (ended_) return PageAction::End;
    const std::optional<std::string> failure = form::failureOf(handler);
    if (!failure) return PageAction::Idle;
    form::ErrorReport::Step step = report_.report(*failure);
    switch (step.kind) {
        case form::ErrorReport::Step::Kind::ShowDialog:
            dialogText_ = std::move(step.dialogText);
            return PageAction::ErrorDialog;
        case form::ErrorReport::Step::Kind::EndProgram:
            ended_ = true;
            return PageAction::End;
        case form::ErrorReport::Step::Kind::Nothing:
            break;
    }
    return PageAction::Idle;
}

PageAction PageForm::editingDone(std::size_t box) {
    if (box >= boxes_.size()) return ended_ ? PageAction::End : PageAction::Idle;
    return run([this, box] { form_.editingDone(form::boxes[box].name); });
}

PageAction PageForm::dialogClosed(bool abort) {
    const form::ErrorReport::Step step =
        report_.answered(abort ? form::ErrorReport::Choice::Abort : form::ErrorReport::Choice::Ok);
    if (step.kind == form::ErrorReport::Step::Kind::EndProgram) ended_ = true;
    if (ended_) return PageAction::End;
    return nextLinkSection();
}

PageAction PageForm::openLink(std::string_view address) {
    if (ended_) return PageAction::End;
    form::OpenedLink opened;
    try {
        opened = form::openLink(address, form_.numberFormat());
    } catch (const recipe_link::LinkError& error) {
        messageText_ = form::linkProblemText(error.what());
        return PageAction::Message;
    }
    for (const form::OpenedLink::BoxText& text : opened.texts)
        boxes_[indexOf(form::boxes, text.box)] = text.text;
    pendingSections_ = std::move(opened.sections);
    return nextLinkSection();
}

PageAction PageForm::goOn() {
    return ended_ ? PageAction::End : PageAction::Idle;
}

// Each section a link names computes in turn; one that fails shows its dialog before the next.
PageAction PageForm::nextLinkSection() {
    while (!pendingSections_.empty()) {
        const form::Section section = pendingSections_.front();
        pendingSections_.erase(pendingSections_.begin());
        const PageAction action = run([this, section] { form_.computeSection(section); });
        if (action != PageAction::Idle) return action;
    }
    return PageAction::Idle;
}

std::string PageForm::writeLink(std::string_view base) const {
    try {
        return form::figuresLink(base, *this, form_.numberFormat());
    } catch (const std::exception&) {  // figures too long for a link, or a base that is none
        return {};
    }
}

std::string PageForm::copyLink(std::string_view base) {
    try {
        std::string link = form::figuresLink(base, *this, form_.numberFormat());
        messageText_ =
            "Enlace copiado. Pégalo donde quieras guardar o compartir estas cantidades:\n\n" + link;
        return link;
    } catch (const recipe_link::LinkError& error) {
        messageText_ = error.what();
    } catch (const std::invalid_argument&) {
        messageText_ = "Esta página no tiene una dirección de la que hacer un enlace.";
    }
    return {};
}
