/*
 * Builds and measures paths kept as two parallel lists, one of verbs and one of points, where a
 * verb owns zero to three points and the lists must grow in step. Shapes such as ellipses and arcs
 * come down to moves, lines, cubics and closes, so they share the rules of those basic calls.
 * `subpathStart_` is the state that ties them together: it indexes the last move's point, tells
 * where drawing resumes after a close, and is shifted whenever paths are joined. `joined` and
 * `inParts` first add up the sizes of the parts, so that threads can fill separate ranges. Bounds
 * come from end points plus the turning points of curves.
 */
#include "platform/graphics/Path.h"

#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"
#include "platform/graphics/BoundsBuilder.h"
#include "platform/graphics/CubicBezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace platform {
namespace {

/// How far along its tangents the control points of a quarter circle lie, as a fraction of the radius.
constexpr double kQuarterCircleHandle = 0.5522847498307936;

/// A quarter ellipse from the current point to `end`, tangent to the two legs that meet in `corner`.
void addQuarterEllipse(Path& path, Point corner, Point end) {
    // Reads the current point without a test, so the path must already have a move. With a radius
    // of 10 the control points lie about 5.52 from their ends towards `corner`.
    path.cubicTo(lerp(*path.currentPoint(), corner, kQuarterCircleHandle), lerp(end, corner, kQuarterCircleHandle),
                 end);
}

/// Adds the points at which a curve turns round along one axis.
void addExtrema(BoundsBuilder& bounds, const CubicBezier& curve, double Point::*axis) {
    // Differences of neighbouring control values, a third of the derivative's own coefficients;
    // the common factor does not move the roots.
    const double d0 = curve.control1.*axis - curve.start.*axis;
    const double d1 = curve.control2.*axis - curve.control1.*axis;
    const double d2 = curve.end.*axis - curve.control2.*axis;
    // Roots of the derivative a·t² + 2b·t + d0, in the form that stays exact as `a` vanishes.
    const double a = d0 - 2 * d1 + d2;
    const double b = d1 - d0;
    const double discriminant = b * b - a * d0;
    if (discriminant < 0)
        return;
    // Giving the root the sign of `b` makes the two terms add up instead of cancelling. A division
    // by zero yields infinity or not a number, which the range test below rejects. For the values
    // 0, 10, 10, 0: a = 0, b = -10, q = 20, so the roots are infinity and 10 / 20 = 0.5, and the
    // curve turns at 7.5.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b));
    for (const double t : {q / a, d0 / q})
        if (t > 0 && t < 1)
            bounds.add(curve.at(t));
}

/// The inside of bounds by a margin far wider than the rounding of the weighted sums of control points that
/// `CubicBezier::at` works out: a curve whose control points lie strictly inside it lies within the bounds, as a curve
/// lies within the hull of its control points, so its extrema would widen nothing. Worked out again only when the
/// bounds have grown.
class WellWithin {
public:
    /// Whether every point of `curve` lies strictly inside `bounds`, as told by its control points.
    [[nodiscard]] bool holds(const CubicBezier& curve, const BoundsBuilder& bounds) noexcept {
        // The corners kept from the last call serve as the key, so a run of curves that leaves the
        // bounds alone skips this work.
        if (bounds.low() != low_ || bounds.high() != high_) {
            low_ = bounds.low();
            high_ = bounds.high();
            const auto margin = [](double low, double high) {
                // The relative part grows with the coordinates, and the tiny constant keeps the
                // margin above zero when both bounds are 0. Bounds from 0 to 100 give a margin of
                // 1e-10.
                return 1e-12 * std::max(std::abs(low), std::abs(high)) + 1e-300;
            };
            const double marginX = margin(low_.x, high_.x), marginY = margin(low_.y, high_.y);
            least_ = {low_.x + marginX, low_.y + marginY};
            most_ = {high_.x - marginX, high_.y - marginY};
        }
        // The comparisons are strict and fail for values that are not a number, so such a curve
        // goes through the full search for extrema.
        const auto within = [](double least, double most, std::initializer_list<double> values) {
            return std::ranges::all_of(values, [&](double v) { return v > least && v < most; });
        };
        return within(least_.x, most_.x, {curve.start.x, curve.control1.x, curve.control2.x, curve.end.x}) &&
               within(least_.y, most_.y, {curve.start.y, curve.control1.y, curve.control2.y, curve.end.y});
    }

private:
    /// The bounds that the inside was worked out for; none yet, as not a number equals nothing.
    Point low_{NAN, NAN}, high_{NAN, NAN};
    Point least_, most_;
};

}  // namespace

// Dropped while the path is empty, since a segment needs a start; this keeps a move as the first
// verb.
void Path::quadTo(Point control, Point end) {
    if (isEmpty())
        return;
    verbs_.push_back(PathVerb::quad);
    points_.insert(points_.end(), {control, end});
}

void Path::cubicTo(Point control1, Point control2, Point end) {
    if (isEmpty())
        return;
    verbs_.push_back(PathVerb::cubic);
    points_.insert(points_.end(), {control1, control2, end});
}

// Adds a verb but no point, and leaves `subpathStart_` alone because `currentPoint` needs it after
// the close.
void Path::close() {
    if (!isEmpty() && verbs_.back() != PathVerb::close)
        verbs_.push_back(PathVerb::close);
}

Path Path::joined(std::span<const Path> parts, const PartCopies& copies) {
    // Running totals with one extra entry, so the last one is the whole size. Parts of 3 and 2
    // points give 0, 3, 5.
    std::vector<std::size_t> firstVerb(parts.size() + 1), firstPoint(parts.size() + 1);
    Path path;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        firstVerb[part + 1] = firstVerb[part] + parts[part].verbs_.size();
        firstPoint[part + 1] = firstPoint[part] + parts[part].points_.size();
        // The last part with elements wins. An empty part is skipped because its start of 0 would
        // name a point that is not its own.
        if (!parts[part].isEmpty())
            path.subpathStart_ = firstPoint[part] + parts[part].subpathStart_;
    }
    // Room without writing, so that each part's memory is first touched by the thread that copies it.
    path.verbs_.resize(firstVerb.back());
    path.points_.resize(firstPoint.back());
    // The parts write to ranges that do not overlap, so they need no lock. The function refers to
    // locals, hence `copies` may return only when all calls are done.
    copies(parts.size(), [&](std::size_t part) {
        std::ranges::copy(parts[part].verbs_, path.verbs_.begin() + std::ptrdiff_t(firstVerb[part]));
        std::ranges::copy(parts[part].points_, path.points_.begin() + std::ptrdiff_t(firstPoint[part]));
    });
    return path;
}

Path Path::inParts(std::span<const PathPartSize> sizes, const std::function<void(std::size_t, PartWriter&)>& write,
                   const PartCopies& spread) {
    std::vector<std::size_t> firstVerb(sizes.size() + 1), firstPoint(sizes.size() + 1);
    for (std::size_t part = 0; part < sizes.size(); ++part) {
        firstVerb[part + 1] = firstVerb[part] + sizes[part].verbs;
        firstPoint[part + 1] = firstPoint[part] + sizes[part].points;
    }
    Path path;
    // Room without writing, so that each part's memory is first touched by the thread that writes it.
    path.verbs_.resize(firstVerb.back());
    path.points_.resize(firstPoint.back());
    // The largest value marks a part that made no move. Each part writes its own entry only.
    std::vector<std::size_t> lastMove(sizes.size(), SIZE_MAX);
    // Chars rather than bools: a vector of bools packs its entries into shared words, which
    // threads could not set side by side.
    std::vector<char> written(sizes.size(), 0);
    spread(sizes.size(), [&](std::size_t part) {
        PartWriter writer(path.verbs_.data() + firstVerb[part], path.points_.data() + firstPoint[part], sizes[part]);
        write(part, writer);
        // Only a shortfall can show here, as the writer throws before it stores anything past its
        // room.
        if (writer.size() != sizes[part])
            throw std::logic_error("A part of a path was written short of its size");
        lastMove[part] = writer.lastMove_;
        written[part] = 1;
    });
    if (std::ranges::find(written, 0) != written.end())
        throw std::logic_error("A part of a path was not written");
    // Looks backwards for the last part with a move. Its index counts from the part's own first
    // point, so the part's offset is added.
    for (std::size_t part = sizes.size(); part-- > 0;)
        if (lastMove[part] != SIZE_MAX) {
            path.subpathStart_ = firstPoint[part] + lastMove[part];
            break;
        }
    return path;
}

// Goes through `add` for each point, so it also works for a writer that only counts: n points take
// n verbs, plus one if closed.
void Path::PartWriter::addLines(std::span<const Point> points, bool closed) {
    if (points.empty())
        return;
    moveTo(points.front());
    for (const Point p : points.subspan(1))
        add(PathVerb::line, {p});
    if (closed)
        close();
}

void Path::PartWriter::overrun() {
    throw std::logic_error("A part of a path was written past its size");
}

void Path::addPath(const Path& other, const AffineTransform& transform) {
    if (other.isEmpty())
        return;
    // Inserting a vector's own range into itself is not allowed, as growing may move the elements,
    // so a copy is appended instead.
    if (&other == this)
        return addPath(Path(other), transform);
    // Taken before the points are inserted. With 5 points here and the other path's last move at
    // 2, the new start is 7.
    const std::size_t first = points_.size();
    subpathStart_ = first + other.subpathStart_;
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    if (!transform.isIdentity())
        for (Point& p : std::span(points_).subspan(first))
            p = transform.apply(p);
}

// `points` must not view this path's own points, since the move may reallocate them.
void Path::addLines(std::span<const Point> points, bool closed) {
    if (points.empty())
        return;
    moveTo(points.front());
    verbs_.insert(verbs_.end(), points.size() - 1, PathVerb::line);
    points_.insert(points_.end(), points.begin() + 1, points.end());
    if (closed)
        close();
}

void Path::addRect(const Rect& rect) {
    if (rect.isNull())
        return;
    const std::array<Point, 4> corners{{{rect.minX(), rect.minY()},
                                        {rect.maxX(), rect.minY()},
                                        {rect.maxX(), rect.maxY()},
                                        {rect.minX(), rect.maxY()}}};
    addLines(corners, true);
}

void Path::addRoundedRect(const Rect& rect, double radiusX, double radiusY) {
    // Each radius is limited on its own: a 100 by 20 rectangle with radii of 15 gets 15 across and
    // 10 down.
    const double rx = std::min(radiusX, std::abs(rect.width) / 2);
    const double ry = std::min(radiusY, std::abs(rect.height) / 2);
    // Written as a negation so that a radius that is not a number also ends up as a plain
    // rectangle.
    if (!(rx > 0 && ry > 0))
        return addRect(rect);
    const double left = rect.minX(), right = rect.maxX(), top = rect.minY(), bottom = rect.maxY();
    moveTo({right, rect.midY()});
    lineTo({right, bottom - ry});
    addQuarterEllipse(*this, {right, bottom}, {right - rx, bottom});
    lineTo({left + rx, bottom});
    addQuarterEllipse(*this, {left, bottom}, {left, bottom - ry});
    lineTo({left, top + ry});
    addQuarterEllipse(*this, {left, top}, {left + rx, top});
    lineTo({right - rx, top});
    addQuarterEllipse(*this, {right, top}, {right, top + ry});
    // Closing draws the remaining piece of the right side, back up to its middle.
    close();
}

void Path::addEllipse(const Rect& rect) {
    if (rect.isNull())
        return;
    // Each quarter starts where the one before ended, and the last returns to this point, so the
    // order of the calls matters.
    moveTo({rect.maxX(), rect.midY()});
    addQuarterEllipse(*this, {rect.maxX(), rect.maxY()}, {rect.midX(), rect.maxY()});
    addQuarterEllipse(*this, {rect.minX(), rect.maxY()}, {rect.minX(), rect.midY()});
    addQuarterEllipse(*this, {rect.minX(), rect.minY()}, {rect.midX(), rect.minY()});
    addQuarterEllipse(*this, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.midY()});
    close();
}

void Path::addArc(Point center, double radius, double startAngle, double sweep) {
    Point from = unitVector(startAngle);
    if (isEmpty())
        moveTo(center + radius * from);
    else if (currentPoint() != center + radius * from)
        lineTo(center + radius * from);

    // One cubic per quarter turn at most; the allowance keeps rounding from adding a sliver.
    const double turn = std::clamp(sweep, -kTwoPi, kTwoPi);
    // Three quarter turns that round to slightly more than 3 still give 3 pieces, while 2 radians
    // (1.27 quarters) give 2. A sweep of 0 gives none, leaving just the move or line above.
    const int pieces = saturatingCast<int>(std::ceil(std::abs(turn) / (kPi / 2) - 1e-9));
    for (int i = 1; i <= pieces; ++i) {
        // For a quarter turn this is 4/3 · tan(π/8), the same 0.5523 as `kQuarterCircleHandle`. A
        // negative sweep makes it negative, which turns the tangents round.
        const double handle = 4.0 / 3 * std::tan(turn / pieces / 4);
        // Worked out from the start angle each time, so rounding does not build up from piece to
        // piece.
        const Point to = unitVector(startAngle + turn * i / pieces);
        cubicTo(center + radius * (from + handle * Point{-from.y, from.x}),
                center + radius * (to - handle * Point{-to.y, to.x}), center + radius * to);
        from = to;
    }
}

void Path::addTangentArc(Point corner, Point towards, double radius) {
    const auto start = currentPoint();
    if (!start)
        return;
    // When two of the points coincide this divides zero by zero; the negated test below then fails
    // its comparison and draws a plain line to `corner`, as it does for legs in one line.
    const Point in = (corner - *start) / distance(*start, corner);
    const Point out = (towards - corner) / distance(corner, towards);
    if (!(radius > 0 && std::abs(cross(in, out)) > 1e-12))
        return lineTo(corner);
    // The signed angle between the legs picks the side for the centre. From (0, 0) round (10, 0)
    // towards (10, 10) with radius 2, the turn is π/2, the arc touches at (8, 0), its centre is
    // (8, 2) and it ends at (10, 2). `addArc` draws the line up to the touching point.
    const double turn = std::atan2(cross(in, out), dot(in, out));
    const Point inwards = std::copysign(1.0, turn) * Point{-in.y, in.x};
    const Point touch = corner - in * (radius * std::tan(std::abs(turn) / 2));
    addArc(touch + radius * inwards, radius, std::atan2(-inwards.y, -inwards.x), turn);
}

Path Path::ofLines(Points points, std::span<const std::size_t> moves) {
    Path path;
    if (moves.empty())
        return path;
    // Moves and lines take one point each, so an index into the points is also an index into the
    // verbs. Five points with moves at 0 and 3 give move, line, line, move, line.
    path.verbs_.assign(points.size(), PathVerb::line);
    for (const std::size_t move : moves)
        path.verbs_[move] = PathVerb::move;
    path.points_ = std::move(points);
    path.subpathStart_ = moves.back();
    return path;
}

void Path::reserve(std::size_t elements) {
    verbs_.reserve(elements);
    points_.reserve(elements);
}

void Path::reserve(std::size_t verbs, std::size_t points) {
    verbs_.reserve(verbs);
    points_.reserve(points);
}

void Path::clear() noexcept {
    verbs_.clear();
    points_.clear();
    // The generated comparison includes this index, so a cleared path equals a new one only if it
    // is reset.
    subpathStart_ = 0;
}

std::size_t Path::subpathCount() const noexcept {
    return static_cast<std::size_t>(std::ranges::count(verbs_, PathVerb::move));
}

std::optional<Point> Path::currentPoint() const noexcept {
    if (isEmpty())
        return std::nullopt;
    // A close has no point of its own, so the last stored point would be the wrong answer there.
    return verbs_.back() == PathVerb::close ? points_[subpathStart_] : points_.back();
}

Rect Path::boundingBox() const noexcept {
    return tightBounds(0, verbs_.size(), 0).rect();
}

BoundsBuilder Path::tightBounds(std::size_t firstVerb, std::size_t lastVerb, std::size_t firstPoint) const noexcept {
    BoundsBuilder bounds;
    WellWithin wellWithin;
    Point start, current;
    // Needs no points, because iterators compare by verb alone.
    const Iterator end(verbs_.data() + lastVerb, nullptr);
    for (Iterator element(verbs_.data() + firstVerb, points_.data() + firstPoint); element != end; ++element) {
        const auto [verb, points] = *element;
        // A close adds nothing to the bounds: its line joins two points already added. It only
        // moves the start of a following segment.
        if (verb == PathVerb::close) {
            current = start;
            continue;
        }
        if (verb == PathVerb::move) {
            start = points[0];
        } else if (verb != PathVerb::line) {
            // Raising a quadratic to a cubic leaves its shape unchanged and lets one routine find
            // the extrema of both.
            const CubicBezier curve = verb == PathVerb::quad ? CubicBezier::fromQuadratic(current, points[0], points[1])
                                                             : CubicBezier{current, points[0], points[1], points[2]};
            // Tested before the curve's end is added. A curve that starts on the edge of the
            // bounds fails the strict test and is searched in full.
            if (!wellWithin.holds(curve, bounds)) {
                addExtrema(bounds, curve, &Point::x);
                addExtrema(bounds, curve, &Point::y);
            }
        }
        current = points.back();
        bounds.add(current);
    }
    return bounds;
}

Rect Path::controlPointBounds() const noexcept {
    BoundsBuilder bounds;
    for (const Point p : points_)
        bounds.add(p);
    return bounds.rect();
}

// Moving the control points is enough, since an affine map of a Bézier curve is the curve of the
// mapped points. Verbs and `subpathStart_` stay valid.
void Path::transform(const AffineTransform& transform) noexcept {
    for (Point& p : points_)
        p = transform.apply(p);
}

void Path::transformPoints(const AffineTransform& transform, std::size_t first, std::size_t last) noexcept {
    // Touches nothing outside the range, so separate runs do not disturb each other; a point
    // covered twice would be transformed twice.
    for (Point& p : std::span(points_).subspan(first, last - first))
        p = transform.apply(p);
}

Path Path::transformed(const AffineTransform& transform) const {
    Path copy = *this;
    copy.transform(transform);
    return copy;
}

}  // namespace platform
