#pragma once

#include <exception>
#include <string>

namespace penloom {

/// What to tell the user when the plot server at `hostname` could not be asked for its version or its settings.
[[nodiscard]] std::string connectionErrorMessage(const std::exception& error, const std::string& hostname);
/// What to tell the user when a job could not be sent there.
[[nodiscard]] std::string sendErrorMessage(const std::exception& error, const std::string& hostname);
/// Whether the server may have the job all the same: it took the whole request but gave no answer.
[[nodiscard]] bool jobMayHaveArrived(const std::exception& error);

}  // namespace penloom
