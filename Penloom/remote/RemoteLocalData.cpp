/*
 * Takes a snapshot of the running copy for testing remote conditions; the clock and the stored
 * setting are read at each call, the kernel's release only once.
 */
#include "Penloom/remote/RemoteLocalData.h"

#include "Penloom/remote/RemoteSettings.h"
#include "platform/system/Bundle.h"

#include <sys/utsname.h>

namespace penloom {
namespace {

/// The running kernel's release, read once per process.
const std::string& systemVersionText() {
    // Threads that get here together wait for one initialization. If `uname` fails, the empty text
    // stays for the life of the process.
    static const std::string text = [] {
        utsname names{};
        return ::uname(&names) == 0 ? std::string(names.release) : std::string();
    }();
    return text;
}

}  // namespace

RemoteLocalData RemoteLocalData::current() {
    return {.appEnvironment = kCurrentAppEnvironment,
            .appVersion = orvane::SemanticVersion::parse(platform::Bundle::version()),
            .systemVersion = orvane::SemanticVersion::parse(systemVersionText()),
            .date = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
            .shouldDisplayRemoteMessages = RemoteSettings::shouldDisplayRemoteMessages(),
            .featureToggles = builtInToggles()};
}

}  // namespace penloom
