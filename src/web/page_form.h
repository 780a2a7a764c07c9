#pragma once

// The form as the page drives it: a view (form/view.h) whose boxes hold the texts the page
// passes in and whose captions the page reads back, the form's handlers, the error report's
// rules, and the sections a recipe link still has to compute. Every rule is src/form's; this
// only turns its answers into what the page does next.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "form/declaration.h"
#include "form/error_report.h"
#include "form/form.h"
#include "form/view.h"

enum class PageAction { Idle = 0, ErrorDialog = 1, End = 2, Message = 3 };

class PageForm : private form::View {
  public:
    PageForm();

    void setSeparators(std::string_view decimal, std::string_view thousands);
    void setBoxText(std::size_t box, std::string_view text);
    std::string boxText(std::size_t box) const;
    std::string caption(std::size_t label) const;

    PageAction editingDone(std::size_t box);
    const std::string& dialogText() const { return dialogText_; }
    PageAction dialogClosed(bool abort);

    PageAction openLink(std::string_view address);
    PageAction goOn();
    const std::string& messageText() const { return messageText_; }
    // The figures as a link after `base`, or empty when they do not fit in one.
    std::string writeLink(std::string_view base) const;
    // The link for "Copiar enlace" (empty when there is none), its message set.
    std::string copyLink(std::string_view base);

  private:
    std::string boxText(std::string_view box) const override;
    void showCaption(std::string_view label, const std::string& caption) override;

    PageAction run(const std::function<void()>& handler);
    PageAction nextLinkSection();

    form::Form form_{*this};
    form::ErrorReport report_;
    std::array<std::string, form::detail::boxes.size()> boxes_;
    std::array<std::string, form::detail::labels.size()> captions_;
    bool ended_ = false;
    std::string dialogText_;
    std::string messageText_;
    std::vector<form::Section> pendingSections_;  // a link's, still to compute, in order
};
