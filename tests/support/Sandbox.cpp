/*
 * The constructor points the XDG and temporary folders into `root_` and registers a listener that
 * resets the shared state around each test. It has to run before the tests do, and the sandbox
 * must outlive them, because the folders go with `root_`.
 */
#include "tests/support/Sandbox.h"

#include "platform/system/Directories.h"
#include "platform/system/InMemorySecretStore.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {
using namespace platform;
namespace {

class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Pinning the clock to its own present value stops it there.
        Clock::setVirtualTime(Clock::now());
        SecretStore::setShared(std::make_unique<InMemorySecretStore>());
        UserDefaults::standard().removeAll();
        for (const auto& folder : {Directories::config(), Directories::cache(), Directories::support()})
            std::filesystem::remove_all(folder);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Tasks that still run could post to the main queue, so it is cleared only once they have
        // ended.
        TaskPool::shared().waitUntilIdle();
        MainQueue::clear();
    }
};

}  // namespace

Sandbox::Sandbox() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const auto folder = root_.path() / variable;
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(variable, folder.c_str(), 1);
    }
    ::setenv("no_proxy", "*", 1);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
}

}  // namespace test
