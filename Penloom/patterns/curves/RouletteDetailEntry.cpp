/*
 * Lists the closing ratios for a base by trying each reduced fraction below 1 with denominators up
 * to 50, then sorting by lobes and dropping repeats.
 */
#include "Penloom/patterns/curves/RouletteDetailEntry.h"

#include <algorithm>
#include <numeric>

namespace penloom {

std::vector<RouletteDetailEntry> rouletteDetailEntries(int base) {
    constexpr int kMaxDenominator = 50;
    constexpr int kMaxLobes = 100;

    std::vector<RouletteDetailEntry> entries{{0, 1, base, 1}};
    // Also keeps the lobe product below from overflowing.
    if (base < 0 || base > kMaxLobes)
        return entries;
    for (int denominator = 2; denominator <= kMaxDenominator; ++denominator) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            const int lobes = base * denominator + numerator;
            if (lobes <= kMaxLobes && std::gcd(numerator, denominator) == 1)
                entries.push_back({numerator, denominator, lobes, denominator});
        }
    }
    // Being stable, the sort leaves the entry with the fewest revolutions first among those with equal lobes.
    std::ranges::stable_sort(entries, {}, &RouletteDetailEntry::lobes);
    const auto sameLobes = [](const auto& first, const auto& second) { return first.lobes == second.lobes; };
    // std::unique compares neighbours only, so it depends on the sort. For base 3, both 3 4/5 and
    // 3 1/6 have 19 lobes; the first stays, closing after 5 turns instead of 6.
    entries.erase(std::unique(entries.begin(), entries.end(), sameLobes), entries.end());
    return entries;
}

}  // namespace penloom
