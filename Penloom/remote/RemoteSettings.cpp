#include "Penloom/remote/RemoteSettings.h"

namespace penloom {
namespace {

/// A reserved name that never resolves: nothing leaves the machine until a real server is set.
constexpr std::string_view kMakerServer = "https://orvane.invalid";

}  // namespace

std::string RemoteSettings::urlStringFeedbackAPI() {
    return orvane::KeyedDefaults().value(Key::urlStringFeedbackAPI, std::string(kMakerServer) + "/api/feedback");
}

}  // namespace penloom
