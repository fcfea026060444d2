/*
 * Does exact addition, subtraction and multiplication of signed whole numbers on vectors of 64-bit
 * limbs. Addition and subtraction both go through signedSum, which adds or subtracts the
 * magnitudes depending on the signs, while multiplication works limb by limb. The magnitude
 * helpers may leave zero limbs at the top, so each result passes through trim, on which the size
 * comparison and sign() rely.
 */
#include "Penloom/geometry/triangulation/WideInteger.h"

#include <cstddef>

namespace penloom {
namespace {

using Limbs = std::vector<std::uint64_t>;
__extension__ using DoubleLimb = unsigned __int128;

/// −1, 0 or 1 as |a| is below, equal to or above |b|; both trimmed.
int compareMagnitudes(const Limbs& a, const Limbs& b) noexcept {
    // Without leading zero limbs, the longer number is the larger one.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs addMagnitudes(const Limbs& a, const Limbs& b) {
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
    Limbs sum(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        // Even (2^64 − 1) + (2^64 − 1) + 1 = 2^65 − 1 fits, so the carry is at most 1.
        const DoubleLimb total = DoubleLimb(longer[i]) + (i < shorter.size() ? shorter[i] : 0) + carry;
        sum[i] = std::uint64_t(total);
        carry = std::uint64_t(total >> 64);
    }
    sum.back() = carry;
    return sum;
}

/// |a| − |b| for |a| ≥ |b|.
Limbs subtractMagnitudes(const Limbs& a, const Limbs& b) {
    Limbs difference(a.size(), 0);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t subtrahend = i < b.size() ? b[i] : 0;
        const std::uint64_t partial = a[i] - subtrahend;
        // Either subtraction can wrap, but not both. For {0, 1} − {1}, limb 0 wraps to 2^64 − 1
        // and borrows, and limb 1 becomes 1 − 0 − 1 = 0, which trim later drops.
        const std::uint64_t next = (a[i] < subtrahend) || (partial < borrow) ? 1 : 0;
        difference[i] = partial - borrow;
        borrow = next;
    }
    return difference;
}

}  // namespace

WideInteger::WideInteger(std::uint64_t mantissa, unsigned shift, bool negative) : negative_(negative) {
    if (mantissa == 0)
        return;
    limbs_.assign(shift / 64 + 2, 0);
    const unsigned bits = shift % 64;
    limbs_[shift / 64] = mantissa << bits;
    // Shifting a 64-bit value by 64 is undefined, hence the case for 0 bits. Mantissa 3 with shift
    // 65 gives limbs {0, 6, 0}, trimmed to {0, 6}.
    limbs_[shift / 64 + 1] = bits == 0 ? 0 : mantissa >> (64 - bits);
    trim();
}

void WideInteger::trim() noexcept {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
    // Zero has one form only, without a sign.
    if (limbs_.empty())
        negative_ = false;
}

WideInteger WideInteger::signedSum(const WideInteger& a, const WideInteger& b, bool negateB) {
    const bool bNegative = b.negative_ != negateB;
    WideInteger result;
    if (a.negative_ == bNegative) {
        result.limbs_ = addMagnitudes(a.limbs_, b.limbs_);
        result.negative_ = a.negative_;
    } else if (compareMagnitudes(a.limbs_, b.limbs_) >= 0) {
        result.limbs_ = subtractMagnitudes(a.limbs_, b.limbs_);
        result.negative_ = a.negative_;
    } else {
        result.limbs_ = subtractMagnitudes(b.limbs_, a.limbs_);
        result.negative_ = bNegative;
    }
    result.trim();
    return result;
}

WideInteger operator+(const WideInteger& a, const WideInteger& b) {
    return WideInteger::signedSum(a, b, false);
}

WideInteger operator-(const WideInteger& a, const WideInteger& b) {
    return WideInteger::signedSum(a, b, true);
}

WideInteger operator*(const WideInteger& a, const WideInteger& b) {
    WideInteger product;
    if (a.limbs_.empty() || b.limbs_.empty())
        return product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // The largest total, (2^64 − 1)² + 2(2^64 − 1), is exactly 2^128 − 1.
            const DoubleLimb total =
                DoubleLimb(a.limbs_[i]) * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = std::uint64_t(total);
            carry = std::uint64_t(total >> 64);
        }
        // Earlier rows have not reached this limb, so the carry is stored, not added.
        product.limbs_[i + b.limbs_.size()] = carry;
    }
    product.negative_ = a.negative_ != b.negative_;
    product.trim();
    return product;
}

}  // namespace penloom
