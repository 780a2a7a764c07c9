// The error report's steps, in the calculator's order: an error while the dialog is open ends
// the program; Abort sets the flag that keeps any later message from showing.
#include "form/error_report.h"

#include <exception>

#include "numbers/errors.h"

namespace form {

std::optional<std::string> failureOf(const std::function<void()>& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const numbers::EntryError& error) {
        return error.message();  // what() would end at a NUL the user pasted into the box
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("Unknown error");
    }
}

ErrorReport::Step ErrorReport::report(std::string_view message) {
    if (nesting_ >= 2) return {};
    if (nesting_ == 1) {  // an error while the dialog is open (or after Abort, in a page)
        nesting_ = 2;
        return {Step::Kind::EndProgram, {}};
    }
    ++nesting_;
    if (noMoreMessages_) {
        --nesting_;
        return {};
    }
    return {Step::Kind::ShowDialog, dialogText(message)};
}

ErrorReport::Step ErrorReport::answered(Choice choice) {
    if (!dialogOpen()) return {};
    if (choice == Choice::Abort) {
        noMoreMessages_ = true;
        ended_ = true;
        return {Step::Kind::EndProgram, {}};
    }
    --nesting_;
    return {};
}

std::string ErrorReport::dialogText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && text.back() != '.') text += '.';
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    return text;
}

}  // namespace form
