// The boxes' editing-done handlers: each box runs, through the error report, the handler named
// after it, which hands the box's name to the form (form/form.h); its declaration says what
// finishing it computes. The handlers and the table that binds them come from the same list of
// boxes (form/declaration.h), so every declared box has its handler.
#include <array>
#include <string_view>
#include <utility>

#include "Unit1.h"
#include "WindowView.h"
#include "form/form.h"
#include "widgets/EditBox.h"

void TForm1::bindEditingDone() {
#define ZEV_EDITING_DONE_ENTRY(box, ...) \
    std::pair<std::string_view, Handler>{#box, &TForm1::box##EditingDone},
    static constexpr std::array handlers{ZEV_FORM_BOXES(ZEV_EDITING_DONE_ENTRY)};
#undef ZEV_EDITING_DONE_ENTRY
    for (const auto& [name, handler] : handlers) {
        EditBox* box = view_->box(name);
        box->setEditingDoneHandler([this, box, handler] {
            (this->*handler)(box);
            showFiguresInAddress();  // confirmed figures: the browser's address follows them
        });
    }
}

void TForm1::editingDone(std::string_view box) {
    form_->editingDone(box);
}
