/*
 * Checks that replacing a layer's SVG drawing is one undoable step, and that a failed replacement
 * returns a message and records no step. The fixture chains document, undo manager, editor and
 * protocol, so a replacement sent through the protocol shows on the layer and can be taken back
 * through the manager. Both forms of the call are covered: one takes a filename with the bytes,
 * the other a path that it reads itself. In either form nullopt means success.
 */
#include "Penloom/inspector/model/SVGReplacement.h"

#include "Penloom/foundation/Localization.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace penloom {
namespace {

constexpr std::string_view kOtherSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm" viewBox="0 0 10 10">
  <line x1="0" y1="0" x2="10" y2="10" stroke="#000"/>
</svg>)";

class SVGReplacementTest : public testing::Test {
protected:
    // Looks the asset up anew on each call and dereferences it unchecked, so the layer must hold
    // an SVG. Tests that compare across a replacement copy the result first.
    const SVGAsset& drawing() const { return *layer->body().svg(); }

    // Declaration order matters from here on: the layer comes from the document, the editor takes
    // the document and the undo manager, and the protocol takes the editor.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::svgLayer("Logo")}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
};

TEST_F(SVGReplacementTest, ANewDrawingGetsAFreshIdentityAndIsOneStep) {
    const SVGAsset before = drawing();
    EXPECT_EQ(SVGReplacement::replace(protocol, layer, before.originalFilename, std::string(kOtherSvg)), std::nullopt);
    EXPECT_NE(drawing().assetID, before.assetID);
    EXPECT_EQ(drawing().rawSVG(), kOtherSvg);
    EXPECT_EQ(drawing().originalFilename, before.originalFilename);
    EXPECT_DOUBLE_EQ(drawing().widthMM(), 10);
    EXPECT_EQ(layer->name(), "Logo");
    ASSERT_TRUE(undoManager.canUndo());
    undoManager.undo();
    EXPECT_EQ(drawing().assetID, before.assetID);
    EXPECT_EQ(drawing().rawSVG(), before.rawSVG());
    // Nothing is left after a single undo, so the replacement recorded exactly one step.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SVGReplacementTest, ALayerSharingTheOldDrawingKeepsIt) {
    LayerAttributes twin = layer->attributes();
    // The copied attributes carry the same drawing; only the layer's own id has to differ.
    twin.id = platform::Uuid::random();
    auto other = std::make_shared<Layer>(twin);
    editor.insertLayer(other, 1);
    ASSERT_EQ(SVGReplacement::replace(protocol, layer, "logo.svg", std::string(kOtherSvg)), std::nullopt);
    EXPECT_NE(other->body().svg()->assetID, drawing().assetID);
    EXPECT_EQ(other->body().svg()->rawSVG(), test::kSampleSvg);
}

TEST_F(SVGReplacementTest, FilesThatGiveNoDrawingChangeNothing) {
    const SVGAsset before = drawing();
    struct Case {
        std::string bytes;
        const char* key;
    };
    // The first input is no XML, while the second is well formed but has no element to draw, so
    // each reaches a different message.
    for (const Case& bad : {Case{"not xml at all", "Inspector.Layers.svgImportParseFailed"},
                            Case{R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)",
                                 "Inspector.Layers.svgImportNoStrokes"}}) {
        const auto failure = SVGReplacement::replace(protocol, layer, "bad.svg", bad.bytes);
        ASSERT_TRUE(failure) << bad.bytes;
        EXPECT_EQ(failure->message, localizedString(bad.key));
        EXPECT_EQ(drawing().assetID, before.assetID);
    }
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SVGReplacementTest, AFileThatCannotBeReadSaysWhy) {
    const auto failure =
        SVGReplacement::replace(protocol, layer, std::filesystem::temp_directory_path() / "penloom-no-such-file.svg");
    ASSERT_TRUE(failure);
    // The text looked for is the system's own wording for a missing file.
    EXPECT_NE(failure->message.find("No such file"), std::string::npos) << failure->message;
    EXPECT_FALSE(undoManager.canUndo());
}

// An empty file reads as empty, so the importer says what is wrong with it rather than a stale system error.
TEST_F(SVGReplacementTest, AnEmptyFileGetsTheImportersOwnMessage) {
    const platform::TemporaryDirectory folder;
    const auto file = folder.path() / "empty.svg";
    std::ofstream(file, std::ios::binary).flush();
    errno = ENOENT;
    const auto failure = SVGReplacement::replace(protocol, layer, file);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, localizedString("Inspector.Layers.svgImportParseFailed"));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SVGReplacementTest, AFileIsReadAndNamedByItsLastComponent) {
    const auto file = std::filesystem::temp_directory_path() / "penloom-replacement-star.svg";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(file, std::ios::binary) << kOtherSvg;
    EXPECT_EQ(SVGReplacement::replace(protocol, layer, file), std::nullopt);
    EXPECT_EQ(drawing().originalFilename, "penloom-replacement-star.svg");
    EXPECT_FALSE(drawing().isMissing());
    // The checks above are EXPECTs, which do not return on failure, so the file is removed in that
    // case too.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace penloom
