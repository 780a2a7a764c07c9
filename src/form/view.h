#pragma once

#include <string>
#include <string_view>

namespace form {

// What the form needs of a face (the Qt window, a browser page): the text a box holds now, and
// a label shown with a new caption. Boxes and labels go by their declared names
// (form/declaration.h). The face draws; the form decides what to show.
class View {
  public:
    virtual ~View() = default;

    virtual std::string boxText(std::string_view box) const = 0;
    virtual void showCaption(std::string_view label, const std::string& caption) = 0;
};

}  // namespace form
