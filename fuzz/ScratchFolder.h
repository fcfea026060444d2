#pragma once

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include <signal.h>
#include <unistd.h>

/// A folder of this process's own for a target that parses files: `$TMPDIR/<name>-fuzz-<pid>`, removed with all it
/// holds when the process exits. Keep it in a function-local static, which `exit` destroys: libFuzzer ends every run
/// that finds nothing with `exit`. A run that crashes ends in `_Exit` and leaves its folder, so the folders of
/// processes that no longer run are removed when the next one starts.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : prefix_(name + "-fuzz-"),
          path_(std::filesystem::temp_directory_path() / (prefix_ + std::to_string(getpid()))) {
        removeFoldersOfEndedProcesses();
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    void removeFoldersOfEndedProcesses() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix_))
                continue;
            pid_t pid = 0;
            const char* digits = name.data() + prefix_.size();
            const auto [end, failure] = std::from_chars(digits, name.data() + name.size(), pid);
            if (failure != std::errc() || end != name.data() + name.size() || pid <= 0)
                continue;
            if (::kill(pid, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), error);
        }
    }

    std::string prefix_;
    std::filesystem::path path_;
};
