/*
 * Maps each kind of recovery to a fixed English sentence, except `fixInput`, which brings its own.
 */
#include "OrvaneCore/networking/UserRecoveryAction.h"

namespace orvane {

std::string UserRecoveryAction::localizedDescription() const {
    switch (kind) {
    case Kind::networkLogin:
        return "Connect to the network’s login page and sign in, then try again.";
    case Kind::retry:
        return "Please try again in a moment.";
    case Kind::signIn:
        return "Please sign in and try again.";
    case Kind::switchNetwork:
        return "Try a different network (or disable VPN) and try again.";
    case Kind::unrecoverable:
        return "If the problem persists, please contact support.";
    case Kind::updateApp:
        return "Update the app to the latest version and try again.";
    case Kind::fixInput:
        break;
    }
    // Reached for `fixInput`; without advice the result is an empty string. The switch has no
    // `default`, so compilers can warn about an unhandled kind.
    return whatToFix;
}

}  // namespace orvane
