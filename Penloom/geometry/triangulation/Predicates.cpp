#include "Penloom/geometry/triangulation/Predicates.h"

#include <cmath>

namespace penloom {
namespace {

__extension__ using Quad = __float128;

constexpr double kEpsilon = 0x1p-53;
constexpr double kOrientationBound = (3 + 16 * kEpsilon) * kEpsilon;
constexpr double kCircleBound = (10 + 96 * kEpsilon) * kEpsilon;

template <typename Number>
int signOf(Number value) noexcept {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

int orientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double determinant = left - right;
    if (std::abs(determinant) > kOrientationBound * (std::abs(left) + std::abs(right)))
        return signOf(determinant);
    const Quad exact =
        (Quad(a.x) - Quad(c.x)) * (Quad(b.y) - Quad(c.y)) - (Quad(a.y) - Quad(c.y)) * (Quad(b.x) - Quad(c.x));
    return signOf(exact);
}

int inCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double bc = bdx * cdy - cdx * bdy;
    const double ca = cdx * ady - adx * cdy;
    const double ab = adx * bdy - bdx * ady;
    const double aLift = adx * adx + ady * ady;
    const double bLift = bdx * bdx + bdy * bdy;
    const double cLift = cdx * cdx + cdy * cdy;
    const double determinant = aLift * bc + bLift * ca + cLift * ab;
    const double permanent = (std::abs(bdx * cdy) + std::abs(cdx * bdy)) * aLift +
                             (std::abs(cdx * ady) + std::abs(adx * cdy)) * bLift +
                             (std::abs(adx * bdy) + std::abs(bdx * ady)) * cLift;
    if (std::abs(determinant) > kCircleBound * permanent)
        return signOf(determinant);
    const Quad qax = Quad(a.x) - Quad(d.x), qay = Quad(a.y) - Quad(d.y);
    const Quad qbx = Quad(b.x) - Quad(d.x), qby = Quad(b.y) - Quad(d.y);
    const Quad qcx = Quad(c.x) - Quad(d.x), qcy = Quad(c.y) - Quad(d.y);
    const Quad exact = (qax * qax + qay * qay) * (qbx * qcy - qcx * qby) +
                       (qbx * qbx + qby * qby) * (qcx * qay - qax * qcy) +
                       (qcx * qcx + qcy * qcy) * (qax * qby - qbx * qay);
    return signOf(exact);
}

}  // namespace penloom
