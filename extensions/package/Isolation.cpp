#include "extensions/package/Isolation.h"

#include "platform/base/Error.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)  // GCC
#define PENLOOM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang
#if __has_feature(address_sanitizer)
#define PENLOOM_ADDRESS_SANITIZER 1
#endif
#endif

/// Set by the sanitizers' runtime when one is linked in; a fuzzer registers its crash report through it.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace penloom::extensions {
using platform::Error;
namespace {

constexpr int kWorkThrew = 3;  ///< Exit status of a child whose output is an error text.

void limitMemory() {
#ifndef PENLOOM_ADDRESS_SANITIZER  // the sanitizer has mapped terabytes already
    constexpr rlim_t kMaxBytes = rlim_t{2} << 30;
    const rlimit limit{kMaxBytes, kMaxBytes};
    ::setrlimit(RLIMIT_DATA, &limit);
#endif
}

/// The child's failures are answers to the parent, so the handlers inherited from it must not take them for its own:
/// a fuzzer's, for one, would record the input as a crash, and its alarm handler would outlive the time limit.
void dropInheritedHandlers() {
    for (const int signal :
         {SIGALRM, SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGINT, SIGTERM, SIGXFSZ, SIGUSR1, SIGUSR2})
        std::signal(signal, SIG_DFL);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
}

[[noreturn]] void runChild(int pipe, std::chrono::seconds timeLimit, const std::function<std::string()>& work) {
    dropInheritedHandlers();
    ::alarm(static_cast<unsigned>(timeLimit.count()));
    limitMemory();
    std::string output;
    int status = EXIT_SUCCESS;
    try {
        output = work();
    } catch (const std::exception& error) {
        output = error.what();
        status = kWorkThrew;
    }
    std::FILE* stream = ::fdopen(pipe, "w");
    const bool sent =
        stream && std::fwrite(output.data(), 1, output.size(), stream) == output.size() && std::fclose(stream) == 0;
    ::_exit(sent ? status : EXIT_FAILURE);
}

std::string readToEnd(int pipe) {
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t count = 0; (count = TEMP_FAILURE_RETRY(::read(pipe, buffer, sizeof buffer))) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(count));
    return bytes;
}

}  // namespace

std::string runIsolated(std::chrono::seconds timeLimit, const std::function<std::string()>& work) {
    int ends[2];
    if (::pipe(ends) != 0)
        throw Error("Drawing the page could not be started.");
    const pid_t child = ::fork();
    if (child == 0)
        runChild(ends[1], timeLimit, work);
    ::close(ends[1]);
    std::string output = readToEnd(ends[0]);
    ::close(ends[0]);

    int status = 0;
    if (child < 0 || TEMP_FAILURE_RETRY(::waitpid(child, &status, 0)) != child)
        throw Error("Drawing the page could not be started.");
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        return output;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kWorkThrew)
        throw Error(output);
    throw Error(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "Drawing the page took too long."
                                                                   : "The page could not be drawn.");
}

}  // namespace penloom::extensions
