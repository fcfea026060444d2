#pragma once

#include "platform/base/ClosedRange.h"

#include <cstdint>
#include <string>

namespace penloom {

/// The number field beside a slider: the text it shows and when that text becomes the value. Out of focus the text
/// follows the value; in focus it stays as typed. Losing the focus commits only a text typed since the last commit, so
/// that a value set meanwhile by the slider is not overwritten by the older text.
class IntegerFieldState {
public:
    IntegerFieldState(platform::ClosedRange<std::int64_t> range, std::int64_t value);

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] bool hasFocus() const noexcept { return hasFocus_; }
    /// Whether the text has been typed since it was last committed or shown from the value.
    [[nodiscard]] bool isEdited() const noexcept { return isEdited_; }

    /// The user has typed.
    void textEdited(std::string text);
    void focusGained() noexcept { hasFocus_ = true; }
    /// True when the text was committed, which then left `value` as `commit` does.
    bool focusLost(std::int64_t& value);
    /// The value has changed from elsewhere.
    void valueChanged(std::int64_t value);
    /// Takes a readable number, clamped into the range, and shows the value as it then is. Returns whether `value`
    /// changed.
    bool commit(std::int64_t& value);

private:
    platform::ClosedRange<std::int64_t> range_;
    std::string text_;
    bool hasFocus_ = false;
    bool isEdited_ = false;
};

}  // namespace penloom
