/*
 * Reads a package's stamp from the file status of its model file, so that two states can be
 * compared without reading any content.
 */
#include "Penloom/document/session/PackageStamp.h"

#include "Penloom/document/package/DocumentPackage.h"

#include <sys/stat.h>

namespace penloom {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    // Widened before multiplying; 2 s and 5 ns give 2'000'000'005.
    return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

}  // namespace

std::optional<PackageStamp> PackageStamp::of(const std::filesystem::path& path) {
    struct stat status {};
    // Any failure counts as no model file, for instance a folder that may not be searched.
    if (::stat((path / DocumentPackage::kDocumentFile).c_str(), &status) != 0)
        return std::nullopt;
    return PackageStamp{.device = static_cast<std::uint64_t>(status.st_dev),
                        .inode = static_cast<std::uint64_t>(status.st_ino),
                        .modifiedNanoseconds = nanoseconds(status.st_mtim),
                        .changedNanoseconds = nanoseconds(status.st_ctim),
                        .size = static_cast<std::int64_t>(status.st_size)};
}

}  // namespace penloom
