#pragma once

#include "Penloom/patterns/config/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace test {

/// Hands out a fixed list of words, and fails the test unless exactly those are drawn.
class ScriptedRandomSource final : public penloom::RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint64_t> words) : words_(std::move(words)) {}
    ~ScriptedRandomSource() override { EXPECT_EQ(drawn_, words_.size()) << "words drawn against words scripted"; }

    /// A script whose draws by `integer`, `real` and `element` land these shares (0 to 1) along their ranges.
    [[nodiscard]] static ScriptedRandomSource at(std::initializer_list<double> shares) {
        // With these low bits set, the word is not one of the few that a draw rejects.
        constexpr std::uint64_t kLowBits = 0x3FF;
        std::vector<std::uint64_t> words;
        for (const double share : shares)
            words.push_back(share >= 1 ? kLastWord : static_cast<std::uint64_t>(std::ldexp(share, 64)) | kLowBits);
        return ScriptedRandomSource(std::move(words));
    }

    std::uint64_t nextWord() override {
        const std::size_t index = drawn_++;
        return index < words_.size() ? words_[index] : kLastWord;
    }

private:
    static constexpr std::uint64_t kLastWord = ~std::uint64_t{0};

    std::vector<std::uint64_t> words_;
    std::size_t drawn_ = 0;
};

}  // namespace test
