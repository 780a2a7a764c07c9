// The calculator's core as the page sees it: plain C functions over one text buffer each way,
// exported from the .wasm (see page_core.h for the calls and their order). The page keeps no
// rule of its own: which section a box computes, the captions, the error report's answers and
// the recipe links all come from here.
#include "page_core.h"

#include <string>
#include <string_view>

#include "SiteSettings.h"
#include "form/declaration.h"
#include "page_form.h"

namespace {

// Texts cross in one buffer each way: the page writes UTF-8 into `in` and passes its length;
// every answer that is a text leaves it in `out`.
std::string in;
std::string out;

std::string_view input(int length) {
    return std::string_view(in).substr(0, static_cast<std::size_t>(length));
}

int answer(std::string text) {
    out = std::move(text);
    return static_cast<int>(out.size());
}

PageForm& page() {
    static PageForm theForm;
    return theForm;
}

}  // namespace

extern "C" {

char* zev_in(int size) {
    in.resize(static_cast<std::size_t>(size));
    return in.data();
}

const char* zev_out() {
    return out.data();
}

void zev_set_separators(int decimalLength, int thousandsLength) {
    const std::string_view both = input(decimalLength + thousandsLength);
    page().setSeparators(both.substr(0, static_cast<std::size_t>(decimalLength)),
                         both.substr(static_cast<std::size_t>(decimalLength)));
}

int zev_box_count() {
    return static_cast<int>(form::boxes.size());
}

int zev_box_name(int box) {
    return answer(std::string(form::boxes[static_cast<std::size_t>(box)].name));
}

int zev_box_start_text(int box) {
    return answer(std::string(form::boxes[static_cast<std::size_t>(box)].startText));
}

int zev_box_caption(int box) {
    return answer(std::string(form::boxes[static_cast<std::size_t>(box)].caption));
}

int zev_label_count() {
    return static_cast<int>(form::labels.size());
}

int zev_label_name(int label) {
    return answer(std::string(form::labels[static_cast<std::size_t>(label)].name));
}

int zev_set_box(int box, int length) {
    page().setBoxText(static_cast<std::size_t>(box), input(length));
    return 0;
}

int zev_box_text(int box) {
    return answer(page().boxText(static_cast<std::size_t>(box)));
}

int zev_caption(int label) {
    return answer(page().caption(static_cast<std::size_t>(label)));
}

int zev_editing_done(int box) {
    return static_cast<int>(page().editingDone(static_cast<std::size_t>(box)));
}

int zev_dialog_text() {
    return answer(page().dialogText());
}

int zev_dialog_closed(int abort) {
    return static_cast<int>(page().dialogClosed(abort != 0));
}

int zev_open_link(int length) {
    return static_cast<int>(page().openLink(input(length)));
}

int zev_go_on() {
    return static_cast<int>(page().goOn());
}

int zev_message_text() {
    return answer(page().messageText());
}

int zev_write_link(int baseLength) {
    return answer(page().writeLink(input(baseLength)));
}

int zev_copy_link(int baseLength) {
    return answer(page().copyLink(input(baseLength)));
}

int zev_about_text() {
    return answer(site::aboutText);
}

}  // extern "C"
