/*
 * Builds a multipart/form-data body as one string in memory. Each part gets a boundary line, its
 * headers, an empty line and its bytes; JSON and file parts are first turned into `Data`, so a
 * single function writes the headers for all three kinds.
 */
#include "OrvaneCore/networking/MultipartFormBody.h"

#include "OrvaneCore/networking/HTTPVocabulary.h"
#include "OrvaneCore/utilities/Strings.h"
#include "platform/system/Files.h"

namespace orvane {
namespace {

// 1 GiB, or 1,073,741,824 bytes, handed to `readFile` for each file; it does not bound the whole
// body.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

std::string onOneLine(const std::string& text) {
    return replacingEach(text, {{"\r", "%0D"}, {"\n", "%0A"}});
}

/// Escaped the way browsers do it, so that a name can neither end its quotes nor start a header line.
std::string quotedName(const std::string& name) {
    return '"' + replacingEach(onOneLine(name), {{"\"", "%22"}}) + '"';
}

void append(std::string& body, const MultipartFormBody::Data& part) {
    body += "Content-Disposition: form-data; name=" + quotedName(part.name);
    if (part.filename)
        body += "; filename=" + quotedName(*part.filename);
    body += "\r\nContent-Type: " + onOneLine(part.mimeType) + "\r\n\r\n";
    body += part.bytes;
}

void append(std::string& body, const MultipartFormBody::Json& part) {
    append(body, MultipartFormBody::Data{part.name, std::nullopt, std::string(platform::caseName(ContentType::json)),
                                         withConvertedKeys(part.value, part.keyEncodingStrategy).dump()});
}

void append(std::string& body, const MultipartFormBody::File& part) {
    append(body, MultipartFormBody::Data{part.name, part.filename, part.mimeType,
                                         platform::readFile(part.url, kMaxFileBytes)});
}

}  // namespace

MultipartFormBody MultipartFormBody::build(const std::vector<Part>& parts) {
    MultipartFormBody form{.boundary = "OrvaneCore-" + platform::Uuid::random().toString()};
    for (const Part& part : parts) {
        form.body += "--" + form.boundary + "\r\n";
        std::visit([&](const auto& content) { append(form.body, content); }, part);
        // This line break belongs to the delimiter that follows, not to the part's bytes.
        form.body += "\r\n";
    }
    // The trailing "--" marks the end. With no parts the body is just this line.
    form.body += "--" + form.boundary + "--\r\n";
    return form;
}

}  // namespace orvane
