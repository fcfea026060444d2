/*
 * Pairs a kind with the data that belongs to it: a snapshot for `running` and `paused`, a file for
 * `completed`, an error for `failed` and nothing for the rest. The constructor that takes both is
 * private, so a state with data starts in a factory that makes the pair fit. The accessors ask the
 * payload for a type and give none when it holds another.
 */
#pragma once

#include "OrvaneCore/downloads/events/DownloadError.h"
#include "OrvaneCore/downloads/events/TaskProgress.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace orvane {

/// Where a download or a bundle stands.
class DownloadState {
public:
    enum class Kind { running, paused, completed, failed, queued, preparing, verifying, cancelled };

    DownloadState() = default;  ///< `queued`.

    [[nodiscard]] static DownloadState running(TaskProgress progress) { return {Kind::running, progress}; }
    [[nodiscard]] static DownloadState paused(TaskProgress progress) { return {Kind::paused, progress}; }
    [[nodiscard]] static DownloadState completed(const std::filesystem::path& file) { return {Kind::completed, file}; }
    [[nodiscard]] static DownloadState failed(const DownloadError& error) { return {Kind::failed, error}; }
    [[nodiscard]] static DownloadState queued() { return {}; }
    [[nodiscard]] static DownloadState preparing() { return {Kind::preparing, {}}; }
    [[nodiscard]] static DownloadState verifying() { return {Kind::verifying, {}}; }
    [[nodiscard]] static DownloadState cancelled() { return {Kind::cancelled, {}}; }

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// True while the download is under way or waits for its turn.
    [[nodiscard]] bool isDownloading() const noexcept {
        // Defined by exclusion, so `queued`, `preparing` and `verifying` count like `running`, and
        // so would a newly added kind. The bundle code takes false here as the report that ends a
        // child's run.
        return !isPaused() && !isCompleted() && !isFailed() && !isCancelled();
    }
    [[nodiscard]] bool isCompleted() const noexcept { return kind_ == Kind::completed; }
    [[nodiscard]] bool isPaused() const noexcept { return kind_ == Kind::paused; }
    [[nodiscard]] bool isFailed() const noexcept { return kind_ == Kind::failed; }
    [[nodiscard]] bool isCancelled() const noexcept { return kind_ == Kind::cancelled; }

    /// The snapshot of `running` and `paused`.
    [[nodiscard]] std::optional<TaskProgress> progress() const { return carried<TaskProgress>(); }
    /// The error of `failed`.
    [[nodiscard]] std::optional<DownloadError> error() const { return carried<DownloadError>(); }
    /// The finished file of `completed`.
    [[nodiscard]] std::optional<std::filesystem::path> completedURL() const { return carried<std::filesystem::path>(); }

    // The kind counts too: `running` and `paused` with the same snapshot differ.
    bool operator==(const DownloadState&) const = default;

private:
    using Payload = std::variant<std::monostate, TaskProgress, std::filesystem::path, DownloadError>;

    DownloadState(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}

    template <typename T>
    [[nodiscard]] std::optional<T> carried() const {
        // The type held decides, not the kind: a `completed` state holds a path, so asking it for
        // a `TaskProgress` gives none. The caller gets a copy.
        const T* value = std::get_if<T>(&payload_);
        return value ? std::optional(*value) : std::nullopt;
    }

    Kind kind_ = Kind::queued;
    // Empty by default, as `std::monostate` is the first alternative.
    Payload payload_;
};

}  // namespace orvane
