#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace penloom::extensions {

/// Runs `work` in a child process and gives its result. Throws `Error` with the text of what `work` threw, or when it
/// crashed, exhausted its memory allowance or outran `timeLimit`.
[[nodiscard]] std::string runIsolated(std::chrono::seconds timeLimit, const std::function<std::string()>& work);

}  // namespace penloom::extensions
