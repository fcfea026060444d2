/*
 * Normalises and tests package paths, absorbing file system errors instead of throwing them.
 */
#include "Penloom/document/session/PackagePaths.h"

#include "Penloom/document/package/DocumentPackage.h"

namespace penloom {
namespace fs = std::filesystem;

fs::path resolvedPackagePath(const fs::path& path) {
    std::error_code error;
    fs::path package = fs::absolute(path, error);
    // A trailing slash leaves no file name, so "a/b/" becomes "a/b" here.
    if (!package.has_filename() || package.filename() == DocumentPackage::kDocumentFile)
        package = package.parent_path();
    const fs::path resolved = fs::weakly_canonical(package, error);
    // `error` is that of the last call, so a failed resolution still gives the absolute path.
    return error ? package : resolved;
}

bool isPackage(const fs::path& path) {
    std::error_code error;
    return path.extension() == DocumentPackage::kExtension && fs::is_directory(path, error);
}

fs::path withPackageExtension(fs::path path) {
    if (path.extension() != DocumentPackage::kExtension)
        path += DocumentPackage::kExtension;
    return path;
}

}  // namespace penloom
