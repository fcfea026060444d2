#include "Penloom/inspector/model/RidgelineDataImport.h"

#include "Penloom/engines/multiline/RidgelineCSV.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "platform/base/Rounding.h"
#include "platform/system/Bundle.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include <sys/stat.h>

namespace penloom {
namespace {

class RidgelineDataImportTest : public testing::Test {
protected:
    [[nodiscard]] const RidgelineConfig& ridgeline() const {
        return dynamic_cast<const RidgelineConfig&>(*layer->body().pattern()->config);
    }
    [[nodiscard]] std::filesystem::path file(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// A page whose drawable area is `width` × `height` millimetres.
    void setDrawableArea(double width, double height) {
        DocumentProperties page = document->model().page;
        page.pageSize = PaperSize::custom("Test", width + 20, height + 20);
        page.orientation = PageOrientation::portrait;
        page.margins = DocumentMargins::uniform(10);
        DocumentEditor(document, nullptr).setPage(page);
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({{.body = LayerBody::preset(PatternKind::ridgeline)}}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    SectionFrame frame{layer, editor, typeid(RidgelineConfig)};
    platform::TemporaryDirectory folder;
};

TEST_F(RidgelineDataImportTest, StatusTellsAPlaceholderALostTableAndALoadedOneApart) {
    EXPECT_EQ(RidgelineDataImport::status(RidgelineDataAsset(platform::Uuid::random(), {})).warning,
              localizedString("Inspector.Pattern.ridgelineCustomNoDataLabel"));
    EXPECT_EQ(RidgelineDataImport::status(RidgelineDataAsset(platform::Uuid::random(), "hills.csv").restored({})).warning,
              localizedString("Inspector.Pattern.ridgelineCustomMissingDataLabel"));

    std::string table;
    for (int row = 0; row < 120; ++row) {
        for (int column = 0; column < 300; ++column)
            table += (column ? "," : "") + std::to_string((row * 7 + column) % 13);
        table += "\n";
    }
    const RidgelineDataImport::Status loaded =
        RidgelineDataImport::status(RidgelineDataAsset::imported("hills.csv", table));
    EXPECT_EQ(loaded.warning, std::nullopt);
    EXPECT_EQ(loaded.fileName, "hills.csv");
    EXPECT_EQ(loaded.shape, localizedFormat("Inspector.Pattern.ridgelineDataShapeFormat", std::int64_t{120},
                                            std::int64_t{300}));
    EXPECT_NE(loaded.shape.find("120"), std::string::npos);
    EXPECT_NE(loaded.shape.find("300"), std::string::npos);
}

// Earlier versions imported a column of numbers as rows of one value; such a document reopens without a table. The
// package holds the file, so the inspector says why it gives none, as an import of it would, and a save keeps it.
TEST_F(RidgelineDataImportTest, AReopenedTableThatNoLongerParsesIsToldWhyAndKept) {
    const std::filesystem::path package = folder.path() / "one-column-table.penloom";
    std::filesystem::copy(test::fixturePath("documents/one-column-table.penloom"), package,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path table = package / "assets" / "0000000A-0000-4000-8000-000000000001.csv";
    const std::shared_ptr<PenloomDocument> reopened = PenloomDocument::open(package);
    const auto& config =
        dynamic_cast<const RidgelineConfig&>(*reopened->model().layers.at(0)->body().pattern()->config);
    EXPECT_EQ(config.source.asset.originalFilename, "h.csv");
    EXPECT_TRUE(config.source.asset.rows().empty());
    EXPECT_EQ(RidgelineDataImport::status(config.source.asset).warning,
              localizedString("Inspector.Pattern.ridgelineImportSingleValueRows"));
    test::saveAndWait(*reopened, package);
    EXPECT_EQ(test::contentsOf(table), "5\n6\n7\n");

    // Another table that does not parse is told so; an absent file is missing.
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        const char* warning;
    };
    const Case cases[] = {{"ragged", "1,2\n3,4,5\n", "Inspector.Pattern.ridgelineImportParseFailed"},
                          {"words", "north,south\neast,west\n", "Inspector.Pattern.ridgelineImportParseFailed"},
                          {"utf-16", test::contentsOf(test::fixturePath("ridgeline/utf16-two-columns.csv")),
                           "Inspector.Pattern.ridgelineImportNotUTF8"},
                          {"absent", std::nullopt, "Inspector.Pattern.ridgelineCustomMissingDataLabel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RidgelineDataImport::status(config.source.asset.restored(c.bytes)).warning,
                  localizedString(c.warning));
    }
}

TEST_F(RidgelineDataImportTest, TheExampleIsFittedToThePageAndUndoneWithItsScaleInOneStep) {
    struct Case {
        double width, height, widthFraction;
    };
    for (const Case& page : {Case{180, 267, 0.577}, Case{267, 180, 0.577 * 180 / 267}}) {
        SCOPED_TRACE(page.width);
        setDrawableArea(page.width, page.height);
        const RidgelineConfig before = ridgeline();
        const LayerTransform transformBefore = layer->transform();
        ASSERT_EQ(RidgelineDataImport::importExample(frame, platform::Bundle::main()), std::nullopt);
        EXPECT_EQ(ridgeline().source.kind, RidgelineSourceKind::custom);
        EXPECT_EQ(ridgeline().source.asset.originalFilename, RidgelineDataAsset::kPulsarFilename);
        EXPECT_FALSE(ridgeline().source.asset.rows().empty());
        // 20.16, 1.71 and the fraction, as the document keeps them.
        EXPECT_NEAR(ridgeline().amplitudeMM, 20.2, 1e-9);
        EXPECT_NEAR(ridgeline().rowSpacingMM, 1.7, 1e-9);
        EXPECT_NEAR(ridgeline().widthFraction, platform::roundedToDecimals(page.widthFraction, 2), 1e-9);
        EXPECT_TRUE(ridgeline().occlusion);
        EXPECT_DOUBLE_EQ(layer->transform().scale, 0.75);

        // The scale belongs to the import's step: undo brings the drawing back as it was.
        undoManager.undo();
        EXPECT_EQ(ridgeline(), before);
        EXPECT_EQ(layer->transform(), transformBefore);
        undoManager.redo();
        EXPECT_DOUBLE_EQ(layer->transform().scale, 0.75);
        EXPECT_EQ(ridgeline().source.kind, RidgelineSourceKind::custom);
        undoManager.undo();
    }
}

TEST_F(RidgelineDataImportTest, AFileReplacesOnlyTheSourceAndEveryImportIsAStepOfItsOwn) {
    const RidgelineConfig before = ridgeline();
    const std::filesystem::path table = file("dunes.csv", "height a,height b,height c\n1,2,3\n4,5,6\n");
    ASSERT_EQ(RidgelineDataImport::importFile(frame, table), std::nullopt);
    const platform::Uuid first = ridgeline().source.asset.assetID;
    EXPECT_EQ(ridgeline().source.asset.originalFilename, "dunes.csv");
    EXPECT_EQ(ridgeline().source.asset.rows().size(), 2u);
    RidgelineConfig othersKept = ridgeline();
    othersKept.source = before.source;
    EXPECT_EQ(othersKept, before);
    EXPECT_DOUBLE_EQ(layer->transform().scale, 1);

    ASSERT_EQ(RidgelineDataImport::importFile(frame, table), std::nullopt);
    EXPECT_NE(ridgeline().source.asset.assetID, first);
    undoManager.undo();
    EXPECT_EQ(ridgeline().source.asset.assetID, first);
    undoManager.undo();
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(RidgelineDataImportTest, AFileThatCannotBeReadOrParsedChangesNothing) {
    const RidgelineConfig before = ridgeline();
    const std::string parseFailed = localizedString("Inspector.Pattern.ridgelineImportParseFailed");
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("ragged.csv", "1,2,3,4\n1,2,3,4,5\n")), parseFailed);
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("words.csv", "north,south\neast,west\n")), parseFailed);

    const std::optional<std::string> unreadable = RidgelineDataImport::importFile(frame, folder.path() / "gone.csv");
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->find("%@"), std::string::npos);
    EXPECT_NE(*unreadable, parseFailed);

    EXPECT_EQ(RidgelineDataImport::importExample(frame, platform::Bundle(folder.path())), parseFailed);
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

// A table saved as UTF-16, as a spreadsheet's Unicode text export writes it, is told that it must be saved as UTF-8,
// not to use numbers and commas, which it does; the same table in UTF-8 is read.
TEST_F(RidgelineDataImportTest, ATableThatIsNotUTF8IsToldToBeSavedAsUTF8) {
    const std::string utf16 = test::contentsOf(test::fixturePath("ridgeline/utf16-two-columns.csv"));
    ASSERT_TRUE(utf16.starts_with("\xFF\xFE"));
    const RidgelineConfig before = ridgeline();
    const std::string text = localizedString("Inspector.Pattern.ridgelineImportNotUTF8");
    EXPECT_NE(text, "Inspector.Pattern.ridgelineImportNotUTF8");
    EXPECT_NE(text.find("UTF-8"), std::string::npos) << text;
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("utf16.csv", utf16)), text);
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("latin1.csv", "1,2\n3,\xB2" "4\n")), text);
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());

    // Its characters are ASCII: every other byte after the mark.
    std::string utf8;
    for (std::size_t i = 2; i < utf16.size(); i += 2)
        utf8 += utf16[i];
    EXPECT_EQ(utf8, "1,2\n3,4\n");
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("utf8.csv", utf8)), std::nullopt);
    EXPECT_EQ(ridgeline().source.asset.rows().size(), 2U);
}

// A column of numbers, or a single one, would draw no line: the user is told that a row needs two values.
TEST_F(RidgelineDataImportTest, ATableOfOneValuePerRowIsToldARowNeedsTwo) {
    std::string column;
    for (int i = 0; i < 50'000; ++i)
        column += std::to_string(i % 11) + "\n";
    const std::pair<const char*, std::string> cases[] = {
        {"three rows", "5\n6\n7\n"}, {"titled", "height\n5\n6\n"}, {"one value", "5"}, {"50,000 rows", column}};
    const RidgelineConfig before = ridgeline();
    const std::string text = localizedString("Inspector.Pattern.ridgelineImportSingleValueRows");
    EXPECT_NE(text, "Inspector.Pattern.ridgelineImportSingleValueRows");
    EXPECT_NE(text.find("at least two"), std::string::npos) << text;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RidgelineDataImport::importFile(frame, file("column.csv", bytes)), text);
    }
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());
    // Two values a row are a table.
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("pairs.csv", "5,6\n7,8\n")), std::nullopt);
}

// Past the cell limit the user is told that the table is too large and what the limit is, not that it is unreadable.
TEST_F(RidgelineDataImportTest, ATableOverTheCellLimitIsToldItIsTooLarge) {
    const auto table = [](std::size_t rows, std::size_t values) {
        std::string line;
        for (std::size_t i = 0; i < values; ++i)
            line += i ? ",1" : "1";
        std::string text;
        for (std::size_t r = 0; r < rows; ++r)
            text += line + "\n";
        return text;
    };
    struct Case {
        const char* name;
        std::size_t rows;
        std::size_t values;
    };
    const Case cases[] = {{"1000 × 1001", 1000, 1001}, {"one row of 1,000,001", 1, 1'000'001}};
    const RidgelineConfig before = ridgeline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> failure =
            RidgelineDataImport::importFile(frame, file("large.csv", table(c.rows, c.values)));
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, localizedFormat("Inspector.Pattern.ridgelineImportTooLarge%lld%lld", 1, 16));
        EXPECT_NE(failure->find("too large"), std::string::npos) << *failure;
        EXPECT_NE(failure->find("1 million values"), std::string::npos) << *failure;
    }
    // A file past the byte limit is refused by its size, with the same text.
    const std::filesystem::path large = file("long.csv", "1,2\n");
    std::filesystem::resize_file(large, kMaxRidgelineCSVBytes + 1);
    EXPECT_EQ(RidgelineDataImport::importFile(frame, large),
              localizedFormat("Inspector.Pattern.ridgelineImportTooLarge%lld%lld", 1, 16));
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());
    // At the limit the table is read.
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("limit.csv", table(1000, 1000))), std::nullopt);
}

// What is not a regular file is never opened for reading (a pipe would wait for a writer for ever, a device never
// ends), and a file past the limit is refused by its size before a byte of it is read.
TEST_F(RidgelineDataImportTest, OnlyARegularFileWithinTheLimitIsRead) {
    const RidgelineConfig before = ridgeline();
    const std::string parseFailed = localizedString("Inspector.Pattern.ridgelineImportParseFailed");
    errno = ENOENT;
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("empty.csv", "")), parseFailed);

    const std::filesystem::path pipe = folder.path() / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path large = file("large.csv", "1,2\n");
    std::filesystem::resize_file(large, kMaxRidgelineCSVBytes + 1);
    for (const std::filesystem::path& refused : {pipe, std::filesystem::path("/dev/zero"), folder.path(), large}) {
        const std::optional<std::string> failure = RidgelineDataImport::importFile(frame, refused);
        ASSERT_TRUE(failure) << refused;
        EXPECT_NE(*failure, parseFailed) << refused;
        EXPECT_EQ(failure->find("No such file"), std::string::npos) << *failure;
    }
    EXPECT_EQ(ridgeline(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(RidgelineDataImportTest, ALayerOfAnotherKindTakesNoTable) {
    editor.selectPattern(layer, PatternKind::maze, 0);
    EXPECT_EQ(RidgelineDataImport::importFile(frame, file("dunes.csv", "1,2\n3,4\n")), std::nullopt);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::maze);
    // The last step is still the kind change.
    undoManager.undo();
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::ridgeline);
    EXPECT_FALSE(undoManager.canUndo());
}

}  // namespace
}  // namespace penloom
