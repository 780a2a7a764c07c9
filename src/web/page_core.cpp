// The calculator's core as the page sees it: plain C functions over one text buffer each way,
// exported from the .wasm (see page_core.h for the calls and their order). The page keeps no
// rule of its own: which section a box computes, the captions, the error report's answers and
// the recipe links all come from here.
#include "page_core.h"

#include <string>
#include <string_view>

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

PageForm& form() {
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
    form().setSeparators(both.substr(0, static_cast<std::size_t>(decimalLength)),
                         both.substr(static_cast<std::size_t>(decimalLength)));
}

int zev_box_count() {
    return static_cast<int>(PageForm::boxCount());
}

int zev_box_name(int box) {
    return answer(std::string(PageForm::boxName(static_cast<std::size_t>(box))));
}

int zev_box_start_text(int box) {
    return answer(std::string(PageForm::boxStartText(static_cast<std::size_t>(box))));
}

int zev_box_caption(int box) {
    return answer(std::string(PageForm::boxCaption(static_cast<std::size_t>(box))));
}

int zev_label_count() {
    return static_cast<int>(PageForm::labelCount());
}

int zev_label_name(int label) {
    return answer(std::string(PageForm::labelName(static_cast<std::size_t>(label))));
}

int zev_set_box(int box, int length) {
    form().setBoxText(static_cast<std::size_t>(box), input(length));
    return 0;
}

int zev_box_text(int box) {
    return answer(form().boxText(static_cast<std::size_t>(box)));
}

int zev_caption(int label) {
    return answer(form().caption(static_cast<std::size_t>(label)));
}

int zev_editing_done(int box) {
    return static_cast<int>(form().editingDone(static_cast<std::size_t>(box)));
}

int zev_dialog_text() {
    return answer(form().dialogText());
}

int zev_dialog_closed(int abort) {
    return static_cast<int>(form().dialogClosed(abort != 0));
}

int zev_open_link(int length) {
    return static_cast<int>(form().openLink(input(length)));
}

int zev_go_on() {
    return static_cast<int>(form().goOn());
}

int zev_message_text() {
    return answer(form().messageText());
}

int zev_write_link(int baseLength) {
    return answer(form().writeLink(input(baseLength)));
}

int zev_copy_link(int baseLength) {
    return answer(form().copyLink(input(baseLength)));
}

int zev_about_text() {
    return answer(std::string(PageForm::aboutText()));
}

}  // extern "C"
