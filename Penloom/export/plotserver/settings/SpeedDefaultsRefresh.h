#pragma once

#include <string>

namespace penloom {

/// Copies the server's default speeds into the user's settings, in the background. A failure changes nothing.
void refreshInkrelaySpeedDefaults(const std::string& hostname, const std::string& apiKey);

}  // namespace penloom
