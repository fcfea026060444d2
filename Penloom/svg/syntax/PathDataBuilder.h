#pragma once

#include "platform/graphics/Path.h"

#include <optional>
#include <span>

namespace penloom::svg {

/// Turns SVG path commands into a path: relative coordinates, smooth curves and arcs. Scanning the text, and what to
/// do about errors in it, is the caller's part.
class PathDataBuilder {
public:
    /// The most numbers that a command takes.
    static constexpr std::size_t kMaxArguments = 7;

    /// How many numbers (arc flags included) a command letter of either case takes; none for any other character.
    [[nodiscard]] static std::optional<std::size_t> argumentCount(char command) noexcept;

    /// Runs one command with at least `argumentCount(command)` numbers. Segments before the first move draw nothing.
    void apply(char command, std::span<const double> arguments);
    /// Keeps a smooth curve that follows from continuing the last one; for a command that the caller skips.
    void forgetControlPoints() noexcept { cubicControl_ = quadControl_ = std::nullopt; }

    /// Where the last command ended.
    [[nodiscard]] platform::Point currentPoint() const noexcept { return current_; }
    /// The path so far.
    [[nodiscard]] const platform::Path& path() const noexcept { return path_; }
    /// Gives the finished path away.
    [[nodiscard]] platform::Path takePath() noexcept { return std::move(path_); }

private:
    void lineTo(platform::Point end);
    void cubicTo(platform::Point control1, platform::Point control2, platform::Point end);
    void quadTo(platform::Point control, platform::Point end);
    [[nodiscard]] platform::Point reflected(std::optional<platform::Point> control) const noexcept;

    platform::Path path_;
    platform::Point current_;
    platform::Point subpathStart_;
    std::optional<platform::Point> cubicControl_;  ///< Set only right after a cubic.
    std::optional<platform::Point> quadControl_;   ///< Set only right after a quadratic.
};

}  // namespace penloom::svg
