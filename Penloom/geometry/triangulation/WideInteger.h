#pragma once

#include <cstdint>
#include <vector>

namespace penloom {

/// A signed whole number of any size, for the rare signs that doubles cannot carry even with scaling: coordinates
/// whose binary exponents lie more than a few hundred apart. Sign and magnitude, 64-bit limbs, least significant
/// first, no leading zero limbs.
class WideInteger {
public:
    WideInteger() = default;
    /// mantissa × 2^shift, negated when `negative`.
    WideInteger(std::uint64_t mantissa, unsigned shift, bool negative);

    /// −1, 0 or 1.
    [[nodiscard]] int sign() const noexcept { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }

    friend WideInteger operator+(const WideInteger& a, const WideInteger& b);
    friend WideInteger operator-(const WideInteger& a, const WideInteger& b);
    friend WideInteger operator*(const WideInteger& a, const WideInteger& b);

private:
    static WideInteger signedSum(const WideInteger& a, const WideInteger& b, bool negateB);
    void trim() noexcept;

    std::vector<std::uint64_t> limbs_;
    bool negative_ = false;
};

}  // namespace penloom
