#pragma once

// A view for the form's tests: the boxes start with their declared texts and the labels with
// their start-up captions, and every read and every caption shown goes into one log, in order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/declaration.h"
#include "form/view.h"

namespace form_test {

class FakeView : public form::View {
  public:
    FakeView() {
        for (const form::BoxDeclaration& box : form::boxes)
            texts[std::string(box.name)] = std::string(box.startText);
        for (const form::LabelDeclaration& label : form::labels)
            captions[std::string(label.name)] = std::string(label.startCaption);
    }

    std::string boxText(std::string_view box) const override {
        log.push_back("read " + std::string(box));
        return texts.at(std::string(box));
    }
    void showCaption(std::string_view label, const std::string& caption) override {
        log.push_back("show " + std::string(label));
        captions.at(std::string(label)) = caption;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> captions;
    mutable std::vector<std::string> log;
};

}  // namespace form_test
