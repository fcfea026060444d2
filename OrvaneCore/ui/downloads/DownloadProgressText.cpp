/*
 * Formats parts of a progress snapshot as short texts. Speed and remaining time are first cut to
 * whole numbers by truncated(); when that yields nothing, the text is empty. Byte counts go
 * straight to sizeText(), which shows a negative count as zero.
 */
#include "OrvaneCore/ui/downloads/DownloadProgressText.h"

#include "platform/base/Conversion.h"

#include <QLocale>

#include <algorithm>

namespace orvane {
namespace {

constexpr int kSizeDecimals = 1;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;

QString sizeText(std::int64_t bytes) {
    return QLocale().formattedDataSize(std::max<std::int64_t>(bytes, 0), kSizeDecimals, QLocale::DataSizeSIFormat);
}

std::optional<std::int64_t> truncated(std::optional<double> value) {
    return value ? platform::checkedCast<std::int64_t>(*value) : std::nullopt;
}

}  // namespace

QString byteText(const TaskProgress& progress) {
    const QString received = sizeText(progress.bytesReceived);
    return progress.totalBytes ? QStringLiteral("%1 / %2").arg(received, sizeText(*progress.totalBytes)) : received;
}

QString speedText(const TaskProgress& progress) {
    const auto speed = truncated(progress.bytesPerSecond);
    return speed ? QStringLiteral("%1/s").arg(sizeText(*speed)) : QString();
}

QString remainingTimeText(const TaskProgress& progress) {
    const auto seconds = truncated(progress.estimatedTimeRemaining);
    if (!seconds)
        return {};
    if (*seconds < kSecondsPerMinute)
        return QStringLiteral("%1s").arg(*seconds);
    if (*seconds < kSecondsPerHour)
        return QStringLiteral("%1m").arg(*seconds / kSecondsPerMinute);
    // Both operators bind equally and run from left to right: 3725 seconds give 3725 / 3600 = 1
    // hour, and 3725 % 3600 = 125, then 125 / 60 = 2 minutes, so "1h 2m". Leftover seconds are
    // dropped.
    return QStringLiteral("%1h %2m")
        .arg(*seconds / kSecondsPerHour)
        .arg(*seconds % kSecondsPerHour / kSecondsPerMinute);
}

}  // namespace orvane
