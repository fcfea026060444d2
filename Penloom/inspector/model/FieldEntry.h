#pragma once

#include <string>
#include <string_view>

namespace penloom {

/// When a number field's text is taken. Text that the user has not changed since it was last shown is never read
/// back: a rounded display text written back would change the value (a length shown in inches, a clamped value) and
/// record an empty undo step, and a Return followed by leaving the field would commit twice. Text edited back to what
/// was shown (by the field's own undo) counts as unchanged again.
class FieldEntry {
public:
    /// How the field is left.
    enum class Trigger {
        submit,     ///< Return.
        focusLoss,  ///< Tab or a click elsewhere.
    };

    /// What a commit does.
    struct Commit {
        bool readsText = false;  ///< Parse the text and write its value.
        bool endsEdit = false;   ///< Tell the owner that the edit has ended.
        bool operator==(const Commit&) const = default;
    };

    /// The user has changed the text to `text`.
    void textEdited(std::string_view text) { isEdited_ = text != shown_; }
    /// The field shows the value's text, `text`, again.
    void textShown(std::string text) {
        shown_ = std::move(text);
        isEdited_ = false;
    }
    [[nodiscard]] bool isEdited() const noexcept { return isEdited_; }

    /// Return ends an edit even without a change, so the owner's edit protocol sees every submit; leaving an unchanged
    /// field does nothing. Afterwards the text counts as shown.
    [[nodiscard]] Commit commit(Trigger trigger) noexcept {
        const Commit result{.readsText = isEdited_, .endsEdit = isEdited_ || trigger == Trigger::submit};
        isEdited_ = false;
        return result;
    }

private:
    std::string shown_;
    bool isEdited_ = false;
};

}  // namespace penloom
