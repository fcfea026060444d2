#pragma once

#include "platform/base/Error.h"

#include <cstdint>
#include <string>

namespace orvane {

/// Why a download failed. Thrown by its steps and carried by the `failed` state.
class DownloadError : public platform::Error {
public:
    enum class Kind {
        httpStatus,        ///< The server answered with a status that cannot be used.
        network,           ///< The connection failed.
        fileIO,            ///< A bundle could not be set up or committed.
        checksumMismatch,  ///< The file is not the one asked for.
        unknown,           ///< Anything else.
        resumeNotSupported,
        resumeValidationFailed,
        rangeNotSatisfiable,
        checksumMissing,  ///< The policy requires a checksum and the request has none.
        cancelled,
    };

    [[nodiscard]] static DownloadError httpStatus(std::int64_t status);
    [[nodiscard]] static DownloadError network(const std::string& underlying);
    [[nodiscard]] static DownloadError fileIO(const std::string& underlying);
    [[nodiscard]] static DownloadError checksumMismatch(std::string expected, std::string actual);
    [[nodiscard]] static DownloadError unknown(const std::string& underlying);
    [[nodiscard]] static DownloadError resumeNotSupported();
    [[nodiscard]] static DownloadError resumeValidationFailed();
    [[nodiscard]] static DownloadError rangeNotSatisfiable();
    [[nodiscard]] static DownloadError checksumMissing();
    [[nodiscard]] static DownloadError cancelled();

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] std::int64_t status() const noexcept { return status_; }  ///< Of `httpStatus`.
    [[nodiscard]] std::string underlying() const { return what(); }         ///< Of `network`, `fileIO` and `unknown`.
    [[nodiscard]] const std::string& expected() const noexcept { return expected_; }  ///< Of `checksumMismatch`.
    [[nodiscard]] const std::string& actual() const noexcept { return actual_; }      ///< Of `checksumMismatch`.

    bool operator==(const DownloadError& other) const;

private:
    DownloadError(Kind kind, const std::string& text) : Error(text), kind_(kind) {}

    Kind kind_;
    std::int64_t status_ = 0;
    std::string expected_;
    std::string actual_;
};

}  // namespace orvane
