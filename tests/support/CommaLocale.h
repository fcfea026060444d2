#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace test {

/// While it lives, the C library writes numbers with a decimal comma, as it does for many users once Qt has started.
class CommaLocale {
public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        EXPECT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8")) << "the German locale is not installed; run scripts/setup";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

}  // namespace test
