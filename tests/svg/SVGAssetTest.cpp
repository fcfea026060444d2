/*
 * Checks how an SVG asset is imported, encoded, decoded and restored. Its JSON holds only identity
 * and file name, so a decoded asset has no drawing until restored() receives the SVG text.
 * Equality and content comparison are separate questions, and the tests pin down both.
 */
#include "Penloom/svg/SVGAsset.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::decodeJson;

const std::string kOneLine = "<svg width='30' height='20'><line x2='5' stroke='red'/></svg>";
const std::string kTwoLines = "<svg stroke='red'><line x2='5'/><line y2='5'/></svg>";
const std::string kJson = R"({"assetID":"0A1B2C3D-0000-4000-8000-00000000ABCD","originalFilename":"boat.svg"})";

void expectNoContent(const SVGAsset& asset) {
    EXPECT_TRUE(asset.strokes().empty());
    EXPECT_TRUE(asset.rawSVG().empty());
    EXPECT_EQ(asset.widthMM(), 0);
    EXPECT_EQ(asset.heightMM(), 0);
}

TEST(SVGAssetTest, CodesOnlyIdentityAndFileName) {
    const auto decoded = decodeJson<SVGAsset>(kJson);
    expectNoContent(decoded);
    // No drawing yet is not the same as missing: that state appears only once restored() was given
    // no usable file.
    EXPECT_FALSE(decoded.isMissing());
    // Importing a full drawing under the decoded identity gives the same JSON, which shows that
    // strokes, size and source stay out of it.
    EXPECT_EQ(SVGAsset::imported("boat.svg", kOneLine, decoded.assetID).toJson().dump(), kJson);
}

TEST(SVGAssetTest, DecodingNeedsBothKeysWellFormed) {
    // Leaves out one key at a time, then gives an identity that is a relative path instead of a
    // UUID.
    for (const char* json : {R"({"originalFilename":"a"})", R"({"assetID":"0A1B2C3D-0000-4000-8000-00000000ABCD"})",
                             R"({"assetID":"../../a","originalFilename":"a"})"})
        EXPECT_THROW((void)decodeJson<SVGAsset>(json), platform::JsonError) << json;
}

TEST(SVGAssetTest, EachImportIsANewAssetButAReplacementStaysEqual) {
    const SVGAsset first = SVGAsset::imported("a.svg", kOneLine);
    const SVGAsset second = SVGAsset::imported("a.svg", kOneLine);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.hasSameContent(second));

    // Passing the first identity keeps the assets equal although the drawing changed, so a caller
    // that must notice an edit needs hasSameContent().
    const SVGAsset edited = SVGAsset::imported("a.svg", kTwoLines, first.assetID);
    EXPECT_EQ(edited, first);
    EXPECT_FALSE(edited.hasSameContent(first));
    // The file name counts for equality too, even with the same identity.
    EXPECT_NE(SVGAsset::imported("b.svg", kOneLine, first.assetID), first);
}

TEST(SVGAssetTest, IsRestoredFromItsPackageFile) {
    const auto decoded = decodeJson<SVGAsset>(kJson);
    const SVGAsset asset = decoded.restored(kOneLine);
    EXPECT_EQ(asset, decoded);
    EXPECT_FALSE(asset.isMissing());
    EXPECT_EQ(asset.rawSVG(), kOneLine);
    EXPECT_EQ(asset.strokes().size(), 1u);
    EXPECT_EQ(asset.widthMM(), 30);
    EXPECT_EQ(asset.heightMM(), 20);
}

TEST(SVGAssetTest, IsMissingWithoutAUsableFileButKeepsItsBytesForSaving) {
    // In order: no file, XML that breaks off, and well-formed SVG with nothing to stroke.
    const std::optional<std::string> files[] = {std::nullopt, "<svg", "<svg><circle r='1'/></svg>"};
    for (const auto& file : files) {
        // Starting from a complete asset proves that a failed restore also clears the earlier
        // drawing.
        const SVGAsset asset = SVGAsset::imported("a.svg", kOneLine).restored(file);
        EXPECT_TRUE(asset.isMissing());
        expectNoContent(asset);
        // The unusable bytes are kept here although rawSVG() is empty, so saving does not lose the
        // user's file.
        EXPECT_EQ(asset.packageBytes(), file.value_or(""));
    }
}

}  // namespace
}  // namespace penloom
