/*
 * Saves documents to packages in temporary folders, damages or edits them and opens them again. A
 * package is a folder with document.json, the imported files under assets, and thumbnail.pdf.
 * SavedDocument holds the usual path through the tests: it creates and saves a document, reopen()
 * loads it from disk in place of the one in memory, and editor() changes it in memory until the
 * next save. A save may still be running when save() returns, so a test has to call saveAndWait()
 * or settle() before it looks at the files.
 */
#include "Penloom/document/PenloomDocument.h"

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/package/CorruptDocumentError.h"
#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MainLoop.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"
#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kOtherSvg = R"(<svg><line x2="10" y2="10" stroke="black"/></svg>)";

/// A package of `model` in a folder of its own.
struct SavedDocument {
    // The members are built first, in their order of declaration: `path` from `folder`, then the
    // document. The body can therefore save at once, and a SavedDocument starts out with its
    // package on disk.
    explicit SavedDocument(PenloomDocumentModel model) : document(PenloomDocument::create(std::move(model))) {
        saveAndWait(*document, path);
    }

    // For layers that hold a drawing: the result of svg() is dereferenced unchecked. The reference
    // leads into the current document and is not to be kept across reopen().
    [[nodiscard]] const SVGAsset& drawing(std::size_t layer = 0) const {
        return *document->model().layers.at(layer)->body().svg();
    }
    [[nodiscard]] fs::path assetFile() const { return path / "assets" / (drawing().assetID.toString() + ".svg"); }
    // If opening throws, the assignment does not happen and the previous document stays.
    void reopen() { document = PenloomDocument::open(path); }
    /// Edits without undo steps.
    [[nodiscard]] DocumentEditor editor() const { return DocumentEditor(document, nullptr); }

    TemporaryDirectory folder;
    fs::path path = folder.path() / "Art.penloom";
    std::shared_ptr<PenloomDocument> document;
};

TEST(DocumentPackageTest, TheModelFileIsPrettyPrintedWithSortedKeys) {
    LayerAttributes layer = calibrationLayer();
    layer.id = *Uuid::parse("0a1b2c3d-0000-4000-8000-00000000000f");
    PenloomDocumentModel model = modelWith({layer});
    model.page.margins = {.top = 1.5, .bottom = 2.5, .left = 3.5, .right = 4.5};
    // The comparison is exact, so spacing and key order count. The ID set in lower case comes out
    // in upper case.
    EXPECT_EQ(contentsOf(SavedDocument(model).path / "document.json"), R"({
  "layers": [
    {
      "calibration": {},
      "id": "0A1B2C3D-0000-4000-8000-00000000000F",
      "isVisible": true,
      "name": "Calibration",
      "type": "calibration"
    }
  ],
  "page": {
    "color": "#FFFFFF",
    "margins": {
      "bottom": 2.5,
      "left": 3.5,
      "right": 4.5,
      "top": 1.5
    },
    "orientation": "portrait",
    "pageSize": "A4"
  },
  "version": 1
})");
}

TEST(DocumentPackageTest, ADocumentRoundTripsByteForByte) {
    SavedDocument saved(sampleModel());
    const ExportInputs before = ExportInputs::capture(saved.document->model());
    saved.reopen();
    EXPECT_TRUE(ExportInputs::capture(saved.document->model()) == before);
    EXPECT_EQ(saved.drawing(3).strokes().size(), 3U);

    const fs::path copy = saved.folder.path() / "Copy.penloom";
    // Saved from the reopened document, so equal bytes show that loading and saving again changes
    // neither IDs nor numbers.
    saveAndWait(*saved.document, copy);
    EXPECT_EQ(contentsOf(copy / "document.json"), contentsOf(saved.path / "document.json"));
    EXPECT_EQ(contentsOf(copy / "assets" / (saved.drawing(3).assetID.toString() + ".svg")), kSampleSvg);
}

TEST(DocumentPackageTest, WhatIsNoPackageIsACorruptFile) {
    // Each entry gets the path of document.json in a valid package, so the damage is the one
    // reason for the error. The last removes the whole folder and puts a file in its place.
    const std::pair<const char*, void (*)(const fs::path&)> damages[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"huge", [](const fs::path& file) { fs::resize_file(file, DocumentPackage::kMaxDocumentBytes + 1); }},
        {"a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"a file in place of the package",
         [](const fs::path& file) {
             fs::remove_all(file.parent_path());
             writeFileAtomically(file.parent_path(), "{}");
         }},
    };
    for (const auto& [name, damage] : damages) {
        const TemporaryDirectory folder;
        const fs::path path = folder.path() / "Art.penloom";
        DocumentPackage{modelWith({}).toJson().dump()}.write(path);
        damage(path / "document.json");
        EXPECT_THROW((void)PenloomDocument::open(path), CorruptDocumentError) << name;
    }
    EXPECT_THROW((void)PenloomDocument::open(TemporaryDirectory().path() / "Gone.penloom"), FileError);
}

TEST(DocumentPackageTest, AModelThatDoesNotDecodeSaysWhy) {
    // Three kinds of failure: a missing key, JSON cut off in the middle and 100,000 open brackets.
    // The last has to be stopped by a depth limit, since a parser that recursed for each bracket
    // could run out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"version": 1, "layers": []})", "page"},
        {R"({"version": 1, "lay)", "not valid JSON"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [json, reason] : cases) {
        const TemporaryDirectory folder;
        writeFileAtomically(folder.path() / "document.json", json);
        EXPECT_THAT([&] { (void)PenloomDocument::open(folder.path()); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(reason)));
    }
}

TEST(DocumentPackageTest, AnAssetThatDoesNotParseIsMissingButSurvivesTheNextSave) {
    SavedDocument saved(modelWith({svgLayer()}));
    // The file can still be read, so its bytes are carried along although no drawing comes out of
    // them. Dropping them would lose the user's file on the next save.
    writeFileAtomically(saved.assetFile(), "<svg><broken");
    saved.reopen();
    EXPECT_TRUE(saved.drawing().isMissing());

    saveAndWait(*saved.document, saved.path);
    EXPECT_EQ(contentsOf(saved.assetFile()), "<svg><broken");
}

TEST(DocumentPackageTest, AnAssetThatCannotBeReadStopsTheOpeningSoThatNoSaveDropsIt) {
    SavedDocument saved(modelWith({svgLayer()}));
    // Grows the file to 1 GiB. Unlike a file that does not parse, one that cannot be read leaves
    // no bytes to carry along, so opening it as merely missing would let the next save drop it.
    fs::resize_file(saved.assetFile(), 1 << 30);
    EXPECT_THROW(saved.reopen(), FileError);
}

TEST(DocumentPackageTest, AnAbsentAssetIsMissingAndALinkIsNotFollowed) {
    for (const bool isLink : {false, true}) {
        SavedDocument saved(modelWith({svgLayer()}));
        const fs::path outside = saved.folder.path() / "private.svg";
        fs::rename(saved.assetFile(), outside);
        if (isLink)
            fs::create_symlink(outside, saved.assetFile());
        fs::remove(saved.path / "thumbnail.pdf");
        saved.reopen();
        EXPECT_TRUE(saved.drawing().isMissing());

        saveAndWait(*saved.document, saved.path);
        // With no bytes for its one asset the save leaves no assets folder, and so no link either.
        // The file outside keeps its contents.
        EXPECT_FALSE(fs::exists(saved.path / "assets"));
        EXPECT_EQ(contentsOf(outside), kSampleSvg);
    }
}

TEST(DocumentPackageTest, NamesTheLayersWhoseImportedFileIsMissing) {
    SavedDocument saved(modelWith({svgLayer("Kept"), patternLayer(), svgLayer("Lost"), svgLayer("Broken")}));
    EXPECT_TRUE(layersMissingTheirFile(saved.document->model()).empty());
    fs::remove(saved.path / "assets" / (saved.drawing(2).assetID.toString() + ".svg"));
    writeFileAtomically(saved.path / "assets" / (saved.drawing(3).assetID.toString() + ".svg"), "<svg><broken");
    saved.reopen();

    std::vector<std::string> names;
    for (const LayerPtr& layer : layersMissingTheirFile(saved.document->model()))
        names.push_back(layer->name());
    // A deleted file and one that does not parse are both reported, in layer order; the pattern
    // needs no file and is left out.
    EXPECT_THAT(names, ElementsAre("Lost", "Broken"));
    EXPECT_EQ(saved.document->model().layers.size(), 4U) << "each keeps its place";
}

TEST(DocumentPackageTest, DuplicatedLayersShareAFileUntilOneDrawingIsReplaced) {
    const LayerAttributes first = svgLayer();
    // The second layer copies just the body, and with it the asset ID, so the two layers have one
    // file between them.
    SavedDocument saved(modelWith({first, {.body = first.body}}));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(saved.path / "assets"), {}),
                ElementsAre(saved.assetFile()));

    saved.reopen();
    EXPECT_EQ(saved.drawing(1).rawSVG(), kSampleSvg);
    // The new drawing is imported under the asset ID that both layers share. The save must keep
    // the two contents apart all the same, or one layer would reopen with the other's drawing.
    saved.editor().setSVGAsset(saved.document->model().layers[1],
                               SVGAsset::imported("other.svg", std::string(kOtherSvg), saved.drawing(1).assetID));
    saveAndWait(*saved.document, saved.path);
    saved.reopen();
    EXPECT_EQ(saved.drawing(0).rawSVG(), kSampleSvg);
    EXPECT_EQ(saved.drawing(1).rawSVG(), kOtherSvg);
}

constexpr std::string_view kHeights = "a,b,c\r\n1,2,3\r\n4,5,6\r\n";

/// A ridgeline layer drawing an imported table.
LayerAttributes tableLayer(std::string_view bytes = kHeights) {
    auto config = std::make_shared<RidgelineConfig>();
    config->source = RidgelineSource::custom(RidgelineDataAsset::imported("hills.csv", std::string(bytes)));
    return {.name = "Hills", .body = LayerBody(PatternKind::ridgeline, std::move(config))};
}

// The cast to a reference throws std::bad_cast if the pattern is no ridgeline. The result refers
// into the document, so it is looked up again after each reopen().
const RidgelineDataAsset& tableOf(const PenloomDocument& document, std::size_t layer = 0) {
    const PatternBody* body = document.model().layers.at(layer)->body().pattern();
    return dynamic_cast<const RidgelineConfig&>(*body->config).source.asset;
}

TEST(DocumentPackageTest, AnImportedTableRoundTripsByteForByte) {
    SavedDocument saved(modelWith({tableLayer(), calibrationLayer()}));
    const fs::path file = saved.path / "assets" / (tableOf(*saved.document).assetID.toString() + ".csv");
    EXPECT_EQ(contentsOf(file), kHeights);
    const ExportInputs before = ExportInputs::capture(saved.document->model());
    saved.reopen();
    EXPECT_TRUE(ExportInputs::capture(saved.document->model()) == before);
    // The header row is skipped and the heights are stretched to 0 through 1: (2 - 1) / (6 - 1) =
    // 0.2 and (6 - 1) / 5 = 1.
    EXPECT_EQ(tableOf(*saved.document).rows(), (HeightGrid{{0, 0.2, 0.4}, {0.6, 0.8, 1}}));
    EXPECT_FALSE(tableOf(*saved.document).isMissing());

    const fs::path copy = saved.folder.path() / "Copy.penloom";
    saveAndWait(*saved.document, copy);
    EXPECT_EQ(contentsOf(copy / "document.json"), contentsOf(saved.path / "document.json"));
    EXPECT_EQ(contentsOf(copy / "assets" / file.filename()), kHeights);
}

TEST(DocumentPackageTest, AReplacedTableOfTheSameNameIsADifferentDrawing) {
    const LayerAttributes before = tableLayer();
    LayerAttributes after = before;
    // Works on a copy of the config, so that `before` keeps its own table. The new one takes over
    // name and asset ID and differs in its bytes alone.
    auto config = std::make_shared<RidgelineConfig>(
        dynamic_cast<const RidgelineConfig&>(*before.body.pattern()->config));
    config->source.asset = RidgelineDataAsset::imported("hills.csv", "9,8\n7,6", config->source.asset.assetID);
    after.body = LayerBody(PatternKind::ridgeline, std::move(config));
    // == does not see the new bytes but isIdentical() does, so code that must notice a replaced
    // table needs the latter.
    EXPECT_TRUE(before == after);
    EXPECT_FALSE(before.isIdentical(after));
}

TEST(DocumentPackageTest, ADeletedOrBrokenTableIsMissingWithoutLosingTheOtherAssets) {
    SavedDocument saved(modelWith({tableLayer(), svgLayer()}));
    const fs::path file = saved.path / "assets" / (tableOf(*saved.document).assetID.toString() + ".csv");

    fs::remove(file);
    saved.reopen();
    EXPECT_TRUE(tableOf(*saved.document).isMissing());
    EXPECT_TRUE(tableOf(*saved.document).rows().empty());
    EXPECT_FALSE(saved.drawing(1).isMissing());
    saveAndWait(*saved.document, saved.path);
    // Nothing was read for the table, so nothing is written. Its name survives because it is
    // stored in document.json and not with the file.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(tableOf(*saved.document).originalFilename, "hills.csv");

    // A table that no longer parses keeps its bytes for the next save.
    writeFileAtomically(file, "1,2\n3");
    // The second row on disk is now one value short, which is why the table does not parse.
    saved.reopen();
    EXPECT_TRUE(tableOf(*saved.document).isMissing());
    EXPECT_TRUE(tableOf(*saved.document).rows().empty());
    saveAndWait(*saved.document, saved.path);
    EXPECT_EQ(contentsOf(file), "1,2\n3");
}

TEST(DocumentPackageTest, TheThumbnailShowsAnEditMadeJustBeforeTheSave) {
    SKIP_WITHOUT_TOOL("pdftoppm");
    const SavedDocument saved(modelWith({calibrationLayer()}));
    const auto thumbnail = [&] { return renderPdf(contentsOf(saved.path / "thumbnail.pdf"), 1); };
    EXPECT_GT(thumbnail().inkedPixelCount(), 100) << "saved before the first snapshot was built";

    saved.editor().setBackground("#FF0000");
    saveAndWait(*saved.document, saved.path);
    EXPECT_THAT(thumbnail().pixel(5, 5), colorNear({1, 0, 0}));
}

TEST(DocumentPackageTest, ThePreviousThumbnailIsWrittenWhenNoneCanBeDrawn) {
    SavedDocument saved(modelWith({}));
    const std::string drawn = contentsOf(saved.path / "thumbnail.pdf");
    // A sheet of 0 by 0 cannot be drawn. The first save falls back on the thumbnail of the open
    // document, the second on the one loaded by reopen(), and both must pass on the same bytes.
    saved.editor().setPaperSize(PaperSize::custom("", 0, 0));
    saveAndWait(*saved.document, saved.path);
    saved.reopen();
    saveAndWait(*saved.document, saved.path);
    EXPECT_EQ(contentsOf(saved.path / "thumbnail.pdf"), drawn);
}

TEST(DocumentPackageTest, SavesEndInOrderWithTheirOwnStateEvenAfterTheDocumentIsClosed) {
    SavedDocument saved(modelWith({patternLayer()}));
    std::vector<int> ended;
    // The paper's colour tells the saves apart.
    const auto colorOf = [](int save) { return "#00000" + std::to_string(save); };
    for (const int save : {2, 3, 4}) {
        saved.editor().setBackground(colorOf(save));
        // The callback notes the number of the save, or 0 if it failed, so the list shows order
        // and success together.
        saved.document->save(saved.path, DocumentThumbnail::pdfData,
                             [&ended, save](const auto& failure) { ended.push_back(failure ? 0 : save); });
        // Loops over a copy, as removeLayer() changes the list in the model.
        for (const LayerPtr& layer : std::vector(saved.document->model().layers))
            saved.editor().removeLayer(layer);  // The later saves are the quicker ones.
    }
    EXPECT_TRUE(saved.document->isSaving());
    // Belongs to no save, so colour 5 must not reach the file. Then the test's reference to the
    // document goes while saves are pending, and they have to finish without it.
    saved.editor().setBackground(colorOf(5));
    saved.document.reset();
    settle();

    EXPECT_THAT(ended, ElementsAre(2, 3, 4));
    saved.reopen();
    EXPECT_EQ(saved.document->model().page.color, colorOf(4));
}

TEST(DocumentPackageTest, AFailedSaveIsReportedAndLeavesThePackage) {
    const SavedDocument saved(modelWith({}));
    const std::string before = contentsOf(saved.path / "document.json");
    EXPECT_THAT([&] { saveAndWait(*saved.document, saved.folder.path() / "gone" / "Other.penloom"); },
                testing::ThrowsMessage<Error>(HasSubstr("Other.penloom")));

    DocumentMargins margins = saved.document->model().page.margins;
    // NaN has no form in JSON; the error must give the path of the value, and the file on disk
    // must stay as it was.
    margins.top = std::nan("");
    saved.editor().setMargins(margins);
    EXPECT_THAT([&] { saveAndWait(*saved.document, saved.path); },
                testing::ThrowsMessage<Error>(HasSubstr("page.margins.top")));
    EXPECT_EQ(contentsOf(saved.path / "document.json"), before);
    EXPECT_FALSE(saved.document->isSaving());
}

TEST(DocumentPackageTest, APreviousCopyLeftByACrashIsRestoredWithTheUserFiles) {
    SavedDocument saved(modelWith({svgLayer()}));
    EXPECT_EQ(DocumentPackage::restorePreviousCopy(saved.path), std::nullopt);
    // Files that the package does not know, at its top and inside assets, which both the restoring
    // and the next save must keep.
    writeFileAtomically(saved.path / "notes.txt", "mine");
    fs::create_directories(saved.path / "assets" / "photos");
    writeFileAtomically(saved.path / "assets" / "photos" / "beach.jpg", "beach");
    // What a crash between the two renames of a save leaves without atomic exchange.
    const fs::path previous = saved.folder.path() / "Art.previous-1A2B3C4D.penloom";
    fs::rename(saved.path, previous);

    // Returns the path the copy was found at. The package is back under its own name afterwards,
    // so reopen() can load it.
    EXPECT_EQ(DocumentPackage::restorePreviousCopy(saved.path), previous);
    saved.reopen();
    EXPECT_EQ(saved.drawing().rawSVG(), kSampleSvg);
    saveAndWait(*saved.document, saved.path);
    EXPECT_EQ(contentsOf(saved.path / "notes.txt"), "mine");
    EXPECT_EQ(contentsOf(saved.path / "assets" / "photos" / "beach.jpg"), "beach");
    EXPECT_FALSE(fs::exists(previous));
}

TEST(DocumentPackageTest, AFailedSaveNamesTheFileOrFolderThatFailed) {
    const SavedDocument saved(modelWith({svgLayer()}));
    const fs::path asset = saved.assetFile();
    // A folder in place of the asset's file cannot be copied over by a file: the save fails at that file.
    struct RefusingFileSystem : FileSystem {
        fs::path refused;
        void writeNewFile(const Path& path, std::string_view bytes, const Path& like) override {
            // Refuses by `like`, which is matched with the asset's place in the present package,
            // and not by the path being written.
            if (like == refused)
                throw std::system_error(std::make_error_code(std::errc::permission_denied));
            FileSystem::writeNewFile(path, bytes, like);
        }
    } fileSystem;
    fileSystem.refused = asset;
    const DocumentPackage package = PenloomDocumentSnapshot::capture(saved.document->model()).package;
    // The message has to carry three things: the package, the system's reason and the name of the
    // file that failed.
    EXPECT_THAT([&] { package.write(saved.path, fileSystem); },
                testing::ThrowsMessage<FileError>(testing::AllOf(
                    HasSubstr("Art.penloom"), HasSubstr("Permission denied"), HasSubstr(asset.filename().string()))));
}

}  // namespace
}  // namespace penloom
