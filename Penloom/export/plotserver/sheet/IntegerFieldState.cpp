/*
 * Keeps a field's text and the caller's integer in step. Typing changes only the text; a commit
 * parses it into the value and then rewrites the text from the result.
 */
#include "Penloom/export/plotserver/sheet/IntegerFieldState.h"

#include "Penloom/export/plotserver/sheet/IntegerEntry.h"

namespace penloom {

IntegerFieldState::IntegerFieldState(platform::ClosedRange<std::int64_t> range, std::int64_t value)
    : range_(range), text_(std::to_string(value)) {}

void IntegerFieldState::textEdited(std::string text) {
    text_ = std::move(text);
    isEdited_ = true;
}

bool IntegerFieldState::focusLost(std::int64_t& value) {
    // Cleared first, because valueChanged returns early while the field has focus.
    hasFocus_ = false;
    if (isEdited_) {
        commit(value);
        return true;
    }
    valueChanged(value);
    return false;
}

void IntegerFieldState::valueChanged(std::int64_t value) {
    if (hasFocus_)
        return;
    text_ = std::to_string(value);
    isEdited_ = false;
}

bool IntegerFieldState::commit(std::int64_t& value) {
    const std::int64_t before = value;
    // With a range of 1 to 10 and a value of 5, "42" gives 10, while "abc" leaves 5 and the text
    // returns to "5".
    if (const auto number = committedInteger(text_, range_))
        value = *number;
    text_ = std::to_string(value);
    isEdited_ = false;
    return value != before;
}

}  // namespace penloom
