#pragma once

#include <filesystem>

/// The fuzz target's own folder for the files it writes, a `penloom-XXXXXX` below the temporary folder, made at the
/// first call. It goes with the process: at exit, and on SIGINT, SIGTERM and SIGHUP too, which libFuzzer ends with
/// `_Exit`, past every destructor. A target that was killed or crashed leaves its folder; the next one to make a
/// folder removes those that no running process holds.
[[nodiscard]] const std::filesystem::path& fuzzScratchFolder();
