#pragma once

#include "platform/system/TemporaryDirectory.h"

namespace test {

/// Keeps a test program away from the user's files. Each test starts with empty settings, secrets and XDG folders, an
/// empty main queue and a stopped clock.
class Sandbox {
public:
    Sandbox();

private:
    platform::TemporaryDirectory root_;
};

}  // namespace test
