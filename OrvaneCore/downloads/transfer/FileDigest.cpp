/*
 * Computes a file's SHA-256 by streaming it through OpenSSL's EVP interface. Cancellation comes
 * back as an empty result, while failures are thrown.
 */
#include "OrvaneCore/downloads/transfer/FileDigest.h"

#include "platform/system/Files.h"
#include "platform/system/OpenFile.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <vector>

namespace orvane {

namespace {

// Bounds the memory used, whatever the file's size. A 2.5 MiB file takes at least three reads that
// give data.
constexpr std::size_t kBlockBytes = 1024 * 1024;

void requireSuccess(bool hasSucceeded) {
    if (!hasSucceeded)
        throw platform::Error("The checksum could not be computed.");
}

std::optional<std::string> digestOf(const platform::OpenFile& file, const platform::CancellationToken& cancellation) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    requireSuccess(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr));
    std::vector<char> block(kBlockBytes);
    // An interrupted read is repeated, and a count of zero marks the end of the file. An empty
    // file therefore skips the loop, cancellation check included, and still gets a digest.
    while (const auto count =
               platform::checked(TEMP_FAILURE_RETRY(::read(file.descriptor, block.data(), block.size())))) {
        if (cancellation.isCancelled())
            return std::nullopt;
        requireSuccess(EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(count)));
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    requireSuccess(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    // Two digits per byte keep leading zeros, so byte 0x0a gives "0a" and the 32 bytes give 64
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::optional<std::string> sha256OfFile(const std::filesystem::path& file,
                                        const platform::CancellationToken& cancellation) {
    try {
        return digestOf(platform::OpenFile(file, O_RDONLY), cancellation);
    } catch (const std::system_error& error) {
        throw platform::FileError(file, "read", error.code());
    }
}

}  // namespace orvane
