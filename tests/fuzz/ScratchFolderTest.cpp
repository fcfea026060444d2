#include "platform/system/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::UnorderedElementsAreArray;

/// A fuzz target that writes files, and a first input that makes it write them at once.
struct ScratchTarget {
    const char* name;
    const char* seed;
};

void PrintTo(const ScratchTarget& target, std::ostream* out) {
    *out << target.name;
}

const ScratchTarget kScratchTargets[] = {
    {"settings_file", "{\"units\": \"mm\"}"},
    {"download_state", "3{}"},  // '3' picks the folder file of renamed downloads
    {"document_open", "{}"},
    {"package_thumbnail", "%PDF-1.4\n"},
};

/// The `penloom-XXXXXX` folders in `folder`, by name.
std::vector<std::string> scratchFolders(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("penloom-"))
            names.push_back(entry.path().filename().string());
    return names;
}

/// A fuzz target running with its own temporary folder, on a corpus of one seed; killed if the test leaves it running.
class RunningTarget {
public:
    RunningTarget(const ScratchTarget& target, const fs::path& temporary) : temporary_(temporary) {
        fs::create_directory(work_.path() / "corpus");
        std::ofstream(work_.path() / "corpus" / "seed", std::ios::binary) << target.seed;
        const std::string program = std::string(FUZZ_TARGETS) + "/" + target.name + "_fuzzer";
        // New inputs and artifacts go to the test's folder, never to the seed corpus or the build tree.
        std::vector<std::string> arguments = {program,
                                              "-seed=1",
                                              "-max_total_time=600",
                                              "-timeout=60",
                                              "-artifact_prefix=" + (work_.path() / "").string(),
                                              (work_.path() / "corpus").string()};
        std::vector<std::string> environment = {"TMPDIR=" + temporary.string()};
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("TMPDIR="))
                environment.emplace_back(*variable);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        spawned_ = ::posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&files);
    }
    RunningTarget(const RunningTarget&) = delete;
    RunningTarget& operator=(const RunningTarget&) = delete;
    ~RunningTarget() {
        if (spawned_ && !status_) {
            ::kill(pid_, SIGKILL);
            std::ignore = wait();
        }
    }

    /// Waits until the target holds a folder of its own below its temporary folder; false when it ended first.
    bool waitForItsFolder(const std::vector<std::string>& others) {
        // A generous bound, so that a target that never writes fails the test instead of hanging it.
        for (auto waited = 0ms; spawned_ && waited < 120s; waited += 20ms) {
            for (const std::string& name : scratchFolders(temporary_))
                if (std::ranges::find(others, name) == others.end() && fs::exists(temporary_ / name / ".fuzz-owner"))
                    return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    /// Sends `signal` and waits for the target to end; gives its wait status.
    int stop(int signal) {
        ::kill(pid_, signal);
        return wait();
    }

    [[nodiscard]] std::string output() const {
        std::ostringstream text;
        text << std::ifstream(log()).rdbuf();
        const std::string all = text.str();
        return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
    }

private:
    static std::vector<char*> pointers(std::vector<std::string>& words) {
        std::vector<char*> result;
        for (std::string& word : words)
            result.push_back(word.data());
        result.push_back(nullptr);
        return result;
    }
    [[nodiscard]] fs::path log() const { return work_.path() / "log"; }
    int wait() {
        if (!status_) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return *status_;
    }

    platform::TemporaryDirectory work_;
    fs::path temporary_;
    pid_t pid_ = 0;
    bool spawned_ = false;
    std::optional<int> status_;
};

std::string signalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

class FuzzScratchFolderTest : public testing::TestWithParam<std::tuple<ScratchTarget, int>> {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(FUZZ_TARGETS) + "/" + std::get<0>(GetParam()).name + "_fuzzer"))
            GTEST_SKIP() << "the fuzz targets are not built in this tree";
    }
    platform::TemporaryDirectory temporary;
};

// libFuzzer ends an interrupted run with _Exit, past the destructor that removes the folder at exit: the target's
// own signal handler removes it first.
TEST_P(FuzzScratchFolderTest, AnInterruptedTargetLeavesNoFolder) {
    const auto& [target, signal] = GetParam();
    RunningTarget running(target, temporary.path());
    ASSERT_TRUE(running.waitForItsFolder({})) << running.output();
    const int status = running.stop(signal);
    EXPECT_THAT(scratchFolders(temporary.path()), testing::IsEmpty()) << running.output();
    // libFuzzer reports the interrupt and exits; a signal it does not handle ends the process as it would.
    EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) != 0) || (WIFSIGNALED(status) && WTERMSIG(status) == signal))
        << status;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzScratchFolderTest,
                         testing::Combine(testing::ValuesIn(kScratchTargets), testing::Values(SIGINT, SIGTERM, SIGHUP)),
                         [](const testing::TestParamInfo<std::tuple<ScratchTarget, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    signalName(std::get<1>(info.param));
                         });

// A target that was killed outright (or crashed) leaves its folder; the next target to start removes it, but not a
// folder that a running target holds, nor one that is not a fuzz target's.
TEST(FuzzScratchFolderSweepTest, AStartingTargetRemovesOnlyTheFoldersOfEndedTargets) {
    const ScratchTarget& target = kScratchTargets[0];
    if (!fs::exists(std::string(FUZZ_TARGETS) + "/" + target.name + "_fuzzer"))
        GTEST_SKIP() << "the fuzz targets are not built in this tree";
    const platform::TemporaryDirectory temporary;
    const fs::path& root = temporary.path();

    // A killed target's folder, as the next one finds it.
    {
        RunningTarget killed(target, root);
        ASSERT_TRUE(killed.waitForItsFolder({})) << killed.output();
        EXPECT_TRUE(WIFSIGNALED(killed.stop(SIGKILL)));
    }
    const std::vector<std::string> abandoned = scratchFolders(root);
    ASSERT_EQ(abandoned.size(), 1U);
    // Someone else's folder of the same form, and one whose marker a running process holds locked.
    fs::create_directories(root / "penloom-others" / "work");
    std::ofstream(root / "penloom-others" / "work" / "keep") << "1";
    fs::create_directories(root / "penloom-heldxx");
    const int held = ::open((root / "penloom-heldxx" / ".fuzz-owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    RunningTarget next(target, root);
    const std::vector<std::string> before = {abandoned[0], "penloom-others", "penloom-heldxx"};
    ASSERT_TRUE(next.waitForItsFolder(before)) << next.output();
    const std::vector<std::string> expected = {"penloom-others", "penloom-heldxx"};
    const std::vector<std::string> now = scratchFolders(root);
    EXPECT_EQ(now.size(), 3U);
    EXPECT_EQ(std::ranges::count(now, abandoned[0]), 0);
    std::ignore = next.stop(SIGTERM);
    EXPECT_THAT(scratchFolders(root), UnorderedElementsAreArray(expected));
    EXPECT_TRUE(fs::exists(root / "penloom-others" / "work" / "keep"));
    ::close(held);
}

}  // namespace
