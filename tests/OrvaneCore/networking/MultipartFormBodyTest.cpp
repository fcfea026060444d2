/*
 * Builds multipart form bodies from JSON, file and in-memory parts and compares them byte for byte
 * with the expected text. The boundary differs from build to build, so those comparisons go
 * through bodyOf, which puts a fixed letter in its place. The other tests cover the boundary's
 * shape, the escaping of quotes and line breaks in header values, and the exceptions that leave a
 * build.
 */
#include "OrvaneCore/networking/MultipartFormBody.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/json/JsonError.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvane {
namespace {

using namespace std::string_literals;
using Form = MultipartFormBody;
using platform::JsonValue;

/// The body with "B" in place of its random boundary.
std::string bodyOf(const std::vector<Form::Part>& parts) {
    const Form form = Form::build(parts);
    return replacingEach(form.body, {{form.boundary, "B"}});
}

TEST(MultipartFormBodyTest, FramesEveryKindOfPartByteForByte) {
    const platform::TemporaryDirectory folder;
    // The s suffix keeps the literal's full length, so its zero byte does not cut the contents
    // short. 0xFF never occurs in UTF-8, so the file must travel as raw bytes.
    platform::writeFileAtomically(folder.path() / "job.svg", "<svg>\0\xFF</svg>"s);
    const std::vector<Form::Part> parts{
        Form::Json{"metadata", JsonValue::object({{"autoPlot", true}}), KeyEncodingStrategy::convertToSnakeCase},
        Form::File{"file", "Blüte 1.svg", "image/svg+xml", folder.path() / "job.svg"},
        Form::Data{"note", std::nullopt, "text/plain", ""},
    };
    // The empty note still gets the blank line after its headers and the line break after its
    // content, hence three breaks in a row behind text/plain.
    EXPECT_EQ(bodyOf(parts), "--B\r\n"
                             "Content-Disposition: form-data; name=\"metadata\"\r\n"
                             "Content-Type: application/json\r\n"
                             "\r\n"
                             "{\"auto_plot\":true}\r\n"
                             "--B\r\n"
                             "Content-Disposition: form-data; name=\"file\"; filename=\"Blüte 1.svg\"\r\n"
                             "Content-Type: image/svg+xml\r\n"
                             "\r\n"
                             "<svg>\0\xFF</svg>\r\n"
                             "--B\r\n"
                             "Content-Disposition: form-data; name=\"note\"\r\n"
                             "Content-Type: text/plain\r\n"
                             "\r\n"
                             "\r\n"
                             "--B--\r\n"s);
    // Without parts only the closing delimiter remains.
    EXPECT_EQ(bodyOf({}), "--B--\r\n");
}

TEST(MultipartFormBodyTest, EveryBuildHasItsOwnBoundary) {
    EXPECT_THAT(Form::build({}).boundary,
                testing::MatchesRegex("OrvaneCore-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(Form::build({}).boundary, Form::build({}).boundary);
}

TEST(MultipartFormBodyTest, NamesCannotInjectHeaderLines) {
    // A quote becomes %22, a carriage return %0D and a line feed %0A, in the content type as well.
    // A percent sign is left alone, so 100%" turns into 100%%22.
    EXPECT_EQ(bodyOf({Form::Data{"a\"\r\nX: 1", "100%\".svg\nY: 2", "text/plain\r\nZ: 3", "x"}}),
              "--B\r\n"
              "Content-Disposition: form-data; name=\"a%22%0D%0AX: 1\"; filename=\"100%%22.svg%0AY: 2\"\r\n"
              "Content-Type: text/plain%0D%0AZ: 3\r\n"
              "\r\n"
              "x\r\n"
              "--B--\r\n");
}

TEST(MultipartFormBodyTest, FailsWhenAPartCannotBeMade) {
    const platform::TemporaryDirectory folder;
    EXPECT_THROW(bodyOf({Form::File{"file", "a.svg", "image/svg+xml", folder.path() / "missing"}}),
                 platform::FileError);
    // JSON has no way to write NaN.
    EXPECT_THROW(bodyOf({Form::Json{"metadata", JsonValue::object({{"widthMM", std::nan("")}}),
                                    KeyEncodingStrategy::convertToSnakeCase}}),
                 platform::JsonError);
}

}  // namespace
}  // namespace orvane
