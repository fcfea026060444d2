/*
 * Builds each kind of error in a factory that pairs the kind with its text, as the constructor is
 * private. `network`, `fileIO` and `unknown` take the caller's text as it is, while the others
 * bring their own. The status and the two checksums are set afterwards, in fields that only their
 * kind fills.
 */
#include "OrvaneCore/downloads/events/DownloadError.h"

#include "platform/text/Unicode.h"

#include <fmt/core.h>

namespace orvane {

DownloadError DownloadError::httpStatus(std::int64_t status) {
    DownloadError error(Kind::httpStatus, fmt::format("The server answered with status {}.", status));
    error.status_ = status;
    return error;
}

DownloadError DownloadError::network(const std::string& underlying) {
    return {Kind::network, underlying};
}

DownloadError DownloadError::fileIO(const std::string& underlying) {
    return {Kind::fileIO, underlying};
}

DownloadError DownloadError::checksumMismatch(std::string expected, std::string actual) {
    // The sums are left out of the text and are read through `expected` and `actual`.
    DownloadError error(Kind::checksumMismatch, "The downloaded file does not match its checksum.");
    error.expected_ = std::move(expected);
    error.actual_ = std::move(actual);
    return error;
}

DownloadError DownloadError::unknown(const std::string& underlying) {
    return {Kind::unknown, underlying};
}

DownloadError DownloadError::resumeNotSupported() {
    return {Kind::resumeNotSupported, "The server cannot continue a download."};
}

DownloadError DownloadError::resumeValidationFailed() {
    return {Kind::resumeValidationFailed, "The file has changed since the download began."};
}

DownloadError DownloadError::rangeNotSatisfiable() {
    return {Kind::rangeNotSatisfiable, "The server does not have the requested part of the file."};
}

DownloadError DownloadError::checksumMissing() {
    return {Kind::checksumMissing, "The download has no checksum to be verified against."};
}

DownloadError DownloadError::cancelled() {
    return {Kind::cancelled, "The download was cancelled."};
}

bool DownloadError::operator==(const DownloadError& other) const {
    // Checksums must match exactly, so `ab` and `AB` differ, while the texts are compared after
    // `platform::composed`. Fields that a kind does not use hold their defaults on both sides.
    return kind_ == other.kind_ && status_ == other.status_ && expected_ == other.expected_ &&
           actual_ == other.actual_ && platform::composed(what()) == platform::composed(other.what());
}

}  // namespace orvane
