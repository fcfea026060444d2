#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace penloom {

/// The draft of a feedback message: its text, kept in ".feedback.json" so that it outlives the window and a crash.
/// The file is outside input: it is read with a size bound, and one that is not a draft is ignored. No operation
/// reports a failure; without a usable file the form simply starts empty. Main thread.
class FeedbackCache {
public:
    static constexpr std::string_view kFileName = ".feedback.json";
    /// Far more than the 5000 characters of the longest message, even written as escapes.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    /// The draft in the application's support folder, which is created when missing.
    FeedbackCache();
    /// The draft at `file`; none, so that nothing is read or written, when there is no usable folder.
    explicit FeedbackCache(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

    [[nodiscard]] const std::optional<std::filesystem::path>& file() const noexcept { return file_; }

    /// The text of the draft; none when there is no file, or it is too large or not a draft.
    [[nodiscard]] std::optional<std::string> load() const;
    /// Replaces the draft atomically with the text exactly as given; an empty text deletes it.
    void save(const std::string& feedback) const;
    /// Removes the draft when there is one. (`delete` itself is a reserved word.)
    void deleteDraft() const;

    /// The text of a draft file's bytes; none unless they are a JSON object with a text under "feedback".
    [[nodiscard]] static std::optional<std::string> decode(std::string_view bytes);
    /// The bytes of the draft file for a text.
    [[nodiscard]] static std::string encode(const std::string& feedback);

private:
    std::optional<std::filesystem::path> file_;
};

}  // namespace penloom
