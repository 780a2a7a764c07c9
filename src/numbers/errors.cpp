#include "numbers/errors.h"

#include <utility>

namespace numbers {

namespace {

std::string entryMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 22);
    message += '"';
    message += text;
    message += "\" is an invalid float";
    return message;
}

}  // namespace

EntryError::EntryError(std::string_view text)
    : EntryError(text, std::make_shared<const std::string>(entryMessage(text))) {}

EntryError::EntryError(std::string_view text, std::shared_ptr<const std::string> message)
    : std::runtime_error(*message),
      text_(std::make_shared<const std::string>(text)),
      message_(std::move(message)) {}

const char* floatTrapMessage(FloatTrap::Kind kind) noexcept {
    switch (kind) {
        case FloatTrap::Kind::DivisionByZero:
            return "Floating point division by zero";
        case FloatTrap::Kind::InvalidOperation:
            return "Invalid floating point operation";
        case FloatTrap::Kind::Overflow:
            return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

FloatTrap::FloatTrap(Kind kind) : std::runtime_error(floatTrapMessage(kind)), kind_(kind) {}

void throwEntryError(std::string_view text) {
    throw EntryError(text);
}

void throwFloatTrap(FloatTrap::Kind kind) {
    throw FloatTrap(kind);
}

}  // namespace numbers
