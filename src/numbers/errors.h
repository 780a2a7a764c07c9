#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numbers {

// A typed text that the decimal entry rule does not accept. The message quotes the text exactly as
// the user typed it, blanks and separators included.
class EntryError : public std::runtime_error {
  public:
    explicit EntryError(std::string_view text);

    // The rejected text, unchanged (it may hold bytes that end what() early, such as a NUL).
    const std::string& text() const noexcept { return *text_; }

    // The whole message, NULs included; what() stops at the first NUL of the text.
    const std::string& message() const noexcept { return *message_; }

  private:
    EntryError(std::string_view text, std::shared_ptr<const std::string> message);

    // Shared so that copying the error cannot throw.
    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const std::string> message_;
};

// A double division or multiplication that divides by zero, is invalid or overflows. The failing
// operation gives no value.
class FloatTrap : public std::runtime_error {
  public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatTrap(Kind kind);

    Kind kind() const noexcept { return kind_; }

  private:
    Kind kind_;
};

// The fixed message of each trap kind.
const char* floatTrapMessage(FloatTrap::Kind kind) noexcept;

// Out-of-line throws keep the inline arithmetic and the parsers' hot paths small.
[[noreturn]] void throwEntryError(std::string_view text);
[[noreturn]] void throwFloatTrap(FloatTrap::Kind kind);

}  // namespace numbers
