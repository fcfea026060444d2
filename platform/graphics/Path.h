#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/BoundsBuilder.h"
#include "platform/graphics/LargeStorage.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

enum class PathVerb : std::uint8_t { move, line, quad, cubic, close };

/// Storage whose elements are left unwritten where a vector makes room for them without a value, for a path that is
/// filled in parts by several threads: the thread that writes a part is the first to touch its memory.
template <typename T>
struct UnwrittenStorage : std::allocator<T> {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    template <typename U>
    struct rebind {
        using other = UnwrittenStorage<U>;
    };
    UnwrittenStorage() = default;
    template <typename U>
    UnwrittenStorage(const UnwrittenStorage<U>&) noexcept {}

    /// Large storage in huge pages (`allocateLargeStorage`): a long path is mapped and given back far sooner.
    [[nodiscard]] T* allocate(std::size_t count) {
        if (count > std::allocator_traits<std::allocator<T>>::max_size(*this))
            throw std::bad_array_new_length();
        if (count >= kLargeStorageBytes / sizeof(T))
            return static_cast<T*>(allocateLargeStorage(count * sizeof(T)));
        return std::allocator<T>::allocate(count);
    }
    void deallocate(T* storage, std::size_t count) noexcept {
        if (count >= kLargeStorageBytes / sizeof(T))
            return freeLargeStorage(storage, count * sizeof(T));
        std::allocator<T>::deallocate(storage, count);
    }

    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// How many verbs and points a part of a path takes (`Path::inParts`).
struct PathPartSize {
    std::size_t verbs = 0;
    std::size_t points = 0;

    bool operator==(const PathPartSize&) const = default;
};

/// One step of a path.
struct PathElement {
    PathVerb verb;
    std::span<const Point> points;  ///< The control points, then the end point; none for a close.

    /// Where the step ends. Not for a close.
    [[nodiscard]] Point end() const noexcept { return points.back(); }
};

/// Subpaths of lines and Bézier curves. Iterating it gives `PathElement`s.
///
/// A path that is not empty starts with a move: segments added before the first move are dropped. A segment that
/// follows a close starts at the closed subpath's first point.
class Path {
public:
    class Iterator;
    /// The points of a path as it keeps them, for building them apart and moving them in (`ofLines`).
    using Points = std::vector<Point, UnwrittenStorage<Point>>;

    void moveTo(Point p) {
        subpathStart_ = points_.size();
        verbs_.push_back(PathVerb::move);
        points_.push_back(p);
    }
    void lineTo(Point p) {
        if (isEmpty())
            return;
        verbs_.push_back(PathVerb::line);
        points_.push_back(p);
    }
    /// A line to `p`, or the first move when the path is still empty.
    void extendTo(Point p) { isEmpty() ? moveTo(p) : lineTo(p); }
    void quadTo(Point control, Point end);
    void cubicTo(Point control1, Point control2, Point end);
    /// Closes the current subpath, unless there is none or it is closed already.
    void close();

    /// Calls `copy(part)` once for each part below `count`, on any threads, and returns when all calls have.
    using PartCopies = std::function<void(std::size_t count, const std::function<void(std::size_t part)>& copy)>;
    /// The paths one after another, as `addPath` appends them to an empty path; `copies` copies the parts, side by
    /// side where it spreads them over threads.
    [[nodiscard]] static Path joined(std::span<const Path> parts, const PartCopies& copies);

    class PartWriter;
    /// A path made of parts whose sizes are known before they are written, each straight into its own room:
    /// `write(part, writer)` adds exactly `sizes[part]` to the writer, and `spread` calls it for every part, side by
    /// side where it spreads them over threads. The same path as `joined` of the parts written into paths of their
    /// own. A part that adds more or less than its size, or is not written, is a fault of the caller:
    /// `std::logic_error`.
    [[nodiscard]] static Path inParts(std::span<const PathPartSize> sizes,
                                      const std::function<void(std::size_t part, PartWriter& writer)>& write,
                                      const PartCopies& spread);

    /// Appends every subpath of `other`.
    void addPath(const Path& other, const AffineTransform& transform = {});
    /// A subpath through `points`.
    void addLines(std::span<const Point> points, bool closed = false);
    /// A closed subpath from (minX, minY) by way of (maxX, minY).
    void addRect(const Rect& rect);
    /// A closed subpath from (maxX, midY) towards maxY; the radii are held to half the sides.
    void addRoundedRect(const Rect& rect, double radiusX, double radiusY);
    /// A closed subpath of four cubics from (maxX, midY) by way of (midX, maxY).
    void addEllipse(const Rect& rect);
    /// A circular arc of `sweep` radians (at most one turn; positive from x towards y), joined to the current point by
    /// a line when there is one.
    void addArc(Point center, double radius, double startAngle, double sweep);
    /// Rounds the corner between the current point, `corner` and `towards`, ending where the arc meets the second leg.
    void addTangentArc(Point corner, Point towards, double radius);

    /// The subpaths of lines through `points`, each starting with a move at the points whose indices `moves` lists
    /// in increasing order, the first of them 0; empty when `moves` is.
    [[nodiscard]] static Path ofLines(Points points, std::span<const std::size_t> moves);

    /// Makes room for `elements` moves and lines in all.
    void reserve(std::size_t elements);
    /// Makes room for `verbs` elements of any kind with `points` points in all.
    void reserve(std::size_t verbs, std::size_t points);
    void clear() noexcept;

    [[nodiscard]] bool isEmpty() const noexcept { return verbs_.empty(); }
    [[nodiscard]] std::size_t elementCount() const noexcept { return verbs_.size(); }
    [[nodiscard]] std::size_t subpathCount() const noexcept;
    /// Where the next segment would start; none for an empty path.
    [[nodiscard]] std::optional<Point> currentPoint() const noexcept;
    [[nodiscard]] std::span<const PathVerb> verbs() const noexcept { return verbs_; }
    /// The points of all elements in order, control points included.
    [[nodiscard]] std::span<const Point> points() const noexcept { return points_; }
    [[nodiscard]] Iterator begin() const noexcept;
    [[nodiscard]] Iterator end() const noexcept;

    /// The tight bounds of the lines and curves, control points excluded; null for an empty path.
    [[nodiscard]] Rect boundingBox() const noexcept;
    /// The tight bounds of the elements from `firstVerb`, a move, up to `lastVerb`, whose points start at
    /// `firstPoint`: joined in order, those of runs that cut the path at moves are its `boundingBox`.
    [[nodiscard]] BoundsBuilder tightBounds(std::size_t firstVerb, std::size_t lastVerb,
                                            std::size_t firstPoint) const noexcept;
    /// The bounds of all points, control points included; null for an empty path.
    [[nodiscard]] Rect controlPointBounds() const noexcept;

    void transform(const AffineTransform& transform) noexcept;
    /// Transforms the points from `first` up to `last` alone, which leaves the path whole once all runs of them are.
    void transformPoints(const AffineTransform& transform, std::size_t first, std::size_t last) noexcept;
    [[nodiscard]] Path transformed(const AffineTransform& transform) const;

    bool operator==(const Path&) const = default;

private:
    std::vector<PathVerb, UnwrittenStorage<PathVerb>> verbs_;
    Points points_;
    std::size_t subpathStart_ = 0;  ///< Index in `points_` of the last move.
};

/// Adds elements as a path adds them to itself, into the room of one part of a path that `Path::inParts` builds;
/// made without room, it only counts them, to size the part. Segments before the part's first move are dropped.
class Path::PartWriter {
public:
    /// Counts what would be added.
    PartWriter() = default;

    void moveTo(Point p) {
        lastMove_ = size_.points;
        add(PathVerb::move, {p});
    }
    void lineTo(Point p) {
        if (size_.verbs != 0)
            add(PathVerb::line, {p});
    }
    void cubicTo(Point control1, Point control2, Point end) {
        if (size_.verbs != 0)
            add(PathVerb::cubic, {control1, control2, end});
    }
    /// Closes the current subpath, unless there is none or it is closed already.
    void close() {
        if (size_.verbs != 0 && lastVerb_ != PathVerb::close)
            add(PathVerb::close, {});
    }
    /// A subpath through `points`.
    void addLines(std::span<const Point> points, bool closed = false);

    /// What has been added (or counted) so far.
    [[nodiscard]] PathPartSize size() const noexcept { return size_; }

private:
    friend class Path;
    PartWriter(PathVerb* verbs, Point* points, PathPartSize room) noexcept
        : verbs_(verbs), points_(points), room_(room) {}

    void add(PathVerb verb, std::initializer_list<Point> points) {
        if (verbs_ != nullptr) {
            if (size_.verbs == room_.verbs || room_.points - size_.points < points.size())
                overrun();
            verbs_[size_.verbs] = verb;
            Point* place = points_ + size_.points;
            for (const Point p : points)
                *place++ = p;
        }
        ++size_.verbs;
        size_.points += points.size();
        lastVerb_ = verb;
    }
    [[noreturn]] static void overrun();

    PathVerb* verbs_ = nullptr;  ///< None when counting.
    Point* points_ = nullptr;
    PathPartSize room_;
    PathPartSize size_;
    PathVerb lastVerb_ = PathVerb::close;
    std::size_t lastMove_ = SIZE_MAX;  ///< Index in the part's points of its last move; SIZE_MAX before the first.
};

class Path::Iterator {
public:
    using value_type = PathElement;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const PathVerb* verb, const Point* point) noexcept : verb_(verb), point_(point) {}

    PathElement operator*() const noexcept { return {*verb_, {point_, pointCount()}}; }
    Iterator& operator++() noexcept {
        point_ += pointCount();
        ++verb_;
        return *this;
    }
    Iterator operator++(int) noexcept {
        const Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const noexcept { return verb_ == other.verb_; }

private:
    static constexpr std::size_t kPointCounts[] = {1, 1, 2, 3, 0};

    [[nodiscard]] std::size_t pointCount() const noexcept { return kPointCounts[static_cast<std::size_t>(*verb_)]; }

    const PathVerb* verb_ = nullptr;
    const Point* point_ = nullptr;
};

inline Path::Iterator Path::begin() const noexcept {
    return {verbs_.data(), points_.data()};
}
inline Path::Iterator Path::end() const noexcept {
    return {verbs_.data() + verbs_.size(), nullptr};
}

}  // namespace platform
