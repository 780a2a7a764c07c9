#pragma once

// The form as the page drives it: the boxes' texts, the captions, the error report's state and
// a recipe link's pending sections. Every rule is the core's; the page only shows what it says.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/number_format.h"

enum class PageAction { Idle = 0, ErrorDialog = 1, End = 2, Message = 3 };

class PageForm {
  public:
    PageForm();

    static std::size_t boxCount();
    static std::string_view boxName(std::size_t box);
    static std::string_view boxStartText(std::size_t box);
    static std::string_view boxCaption(std::size_t box);
    static std::size_t labelCount();
    static std::string_view labelName(std::size_t label);
    static std::string_view aboutText();

    void setSeparators(std::string_view decimal, std::string_view thousands);
    void setBoxText(std::size_t box, std::string_view text);
    std::string boxText(std::size_t box) const;
    std::string caption(std::size_t label) const;

    PageAction editingDone(std::size_t box);
    std::string dialogText() const { return dialogText_; }
    PageAction dialogClosed(bool abort);

    PageAction openLink(std::string_view link);
    PageAction goOn();
    std::string messageText() const { return messageText_; }
    std::string writeLink(std::string_view base) const;
    // The link for "Copiar enlace" (empty when the figures do not fit), its message set.
    std::string copyLink(std::string_view base);

  private:
    PageAction run(std::size_t box);
    PageAction report(std::string_view message);
    PageAction nextLinkSection();

    numbers::NumberFormat format_;
    std::array<std::string, 17> boxes_;
    std::array<std::string, 12> captions_;
    double recipeDiners_ = 0;
    double yourDiners_ = 0;
    bool dialogOpen_ = false;
    bool ended_ = false;
    std::string dialogText_;
    std::string messageText_;
    // The sections a link named that are still to compute, by the box that computes each.
    std::array<bool, 3> pendingSections_{};
};
