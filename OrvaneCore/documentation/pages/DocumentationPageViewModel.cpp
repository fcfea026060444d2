/*
 * Turns a page description into the text to show. `loadContent` asks the URL provider for the
 * file, reads it, checks its encoding and fills in the placeholders. A missing file or a
 * `platform::Error` yields a message in place of the text, so observers of the content have one
 * path for both outcomes.
 */
#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

namespace orvane {
namespace {

constexpr std::size_t kMaxPageBytes = 16 << 20;
constexpr std::string_view kByteOrderMark = "\uFEFF";

/// Throws `platform::Error`.
std::string readText(const std::filesystem::path& file) {
    std::string text = platform::readFile(file, kMaxPageBytes);
    // Malformed UTF-8 is refused, not shown in repaired form.
    if (platform::validUtf8(text) != text)
        throw platform::FileError(file, "read", std::make_error_code(std::errc::illegal_byte_sequence));
    // Left in, the mark would stand before a `#` on the first line and keep the sectioner from
    // seeing a heading.
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace

DocumentationPageViewModel::DocumentationPageViewModel(DocumentationPage page,
                                                       std::shared_ptr<const DocumentationURLProvider> urlProvider)
    : page_(std::move(page)), urlProvider_(std::move(urlProvider)) {}

std::string DocumentationPageViewModel::id() const {
    return page_.filename + '.' + std::string(platform::caseName(page_.fileFormat));
}

void DocumentationPageViewModel::loadContent(const std::optional<std::string>& localeCode) {
    // Empty content counts as not loaded, so an empty file is read again on the next call, while
    // an error message stays and is not retried.
    if (!content_.value().empty())
        return;
    isLoading_.set(true);
    content_.set(readPage(localeCode));
    isLoading_.set(false);
}

std::string DocumentationPageViewModel::readPage(const std::optional<std::string>& localeCode) const {
    const auto file = urlProvider_->url(page_.filename, std::string(platform::caseName(page_.fileFormat)), localeCode);
    if (!file)
        return "Error: '" + id() + "' not found.";
    try {
        return replacingInOnePass(readText(*file), page_.replacements);
    } catch (const platform::Error& error) {
        return std::string("Failed to load document: ") + error.what();
    }
}

}  // namespace orvane
