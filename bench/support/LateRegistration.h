#pragma once

#include <functional>
#include <vector>

namespace penloom::bench {

/// Registrations that read what other files' static initialisers set up (parameter tables, presets); the
/// benchmark program's `main` runs them in their order before it reads the command line.
inline std::vector<std::function<void()>>& lateRegistrations() {
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

/// Adds `registration` to `lateRegistrations`; returns true, for a file's static flag.
inline bool registerLate(std::function<void()> registration) {
    lateRegistrations().push_back(std::move(registration));
    return true;
}

}  // namespace penloom::bench
