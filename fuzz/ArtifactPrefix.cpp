// Included in every fuzz target: libFuzzer writes the inputs that crash, leak or run out of time or memory to the
// working folder unless told otherwise, and a forked child inherits the same handlers.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Puts the program's artifacts in build/fuzz/artifacts/<program>/ unless the command line names a place for them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<char*> given(*argv, *argv + *argc);
    for (const std::string_view argument : given)
        if (argument.starts_with("-artifact_prefix=") || argument.starts_with("-exact_artifact_path="))
            return 0;
    const std::filesystem::path folder =
        std::filesystem::path(PENLOOM_FUZZ_ARTIFACTS) / std::filesystem::path(given.at(0)).filename();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    static std::string flag = "-artifact_prefix=" + (folder / "").string();
    static std::vector<char*> arguments;
    arguments = given;
    arguments.insert(arguments.begin() + 1, flag.data());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    *argc += 1;
    return 0;
}
