/*
 * Checks how a paper size is matched to a list entry and labelled, and how page edits reach the
 * document. Matching and labelling are static and work on the values passed in. The edits run from
 * the model through one DocumentEditor into a sample document and leave their steps on the undo
 * manager.
 */
#include "Penloom/inspector/model/PageTabModel.h"

#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class PageTabModelTest : public testing::Test {
protected:
    // The editor is built from the document and the undo manager, and the model from the editor,
    // so this declaration order must stay.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PageTabModel model{editor};
};

TEST_F(PageTabModelTest, CustomSizesMatchWithinAHalfTenthOfAMillimetre) {
    const platform::Uuid other = platform::Uuid::random();
    const std::vector<PaperSizeEntry> entries = {
        {.identifier = PaperSizeIdentifier::standard("A4"), .name = "A4", .widthMM = 210, .heightMM = 297},
        {.identifier = PaperSizeIdentifier::custom(other), .name = "Other", .widthMM = 200.04, .heightMM = 299.96},
    };
    // Both sides are off by 0.04 mm, under the limit of 0.05, and the differing names do not
    // matter. A height of 300.1 is 0.14 off and matches nothing.
    EXPECT_EQ(PageTabModel::selectedEntry(entries, PaperSize::custom("Sketch", 200, 300)),
              PaperSizeIdentifier::custom(other));
    EXPECT_FALSE(PageTabModel::selectedEntry(entries, PaperSize::custom("Far", 200, 300.1)));
    EXPECT_EQ(PageTabModel::selectedEntry(entries, PaperSize(StandardPaper::a4)), PaperSizeIdentifier::standard("A4"));
    EXPECT_FALSE(PageTabModel::selectedEntry(entries, PaperSize(StandardPaper::a3)));
    model.choosePaperSize(entries, PaperSizeIdentifier::custom(other));
    EXPECT_EQ(model.page().pageSize, PaperSize::custom("Other", 200.04, 299.96));
}

TEST_F(PageTabModelTest, TheExtraRowShowsTheSizeAsThePageLies) {
    DocumentProperties page{.pageSize = PaperSize(StandardPaper::a3)};
    EXPECT_EQ(PageTabModel::currentSizeLabel(page, LengthUnit::millimeters), "297 × 420 mm");
    page.orientation = PageOrientation::landscape;
    // Landscape swaps the sides first: 420 / 25.4 = 16.54 and 297 / 25.4 = 11.69, each then
    // rounded to one digit.
    EXPECT_EQ(PageTabModel::currentSizeLabel(page, LengthUnit::inches), "16.5 × 11.7 in");
    page.pageSize = PaperSize::custom("Poster", 500, 700);
    EXPECT_EQ(PageTabModel::currentSizeLabel(page, LengthUnit::centimeters), "Poster (70.0 × 50.0 cm)");
}

TEST_F(PageTabModelTest, EveryPageEditIsOneStepThatUndoesWithTheLayersItMoved) {
    const LayerOffset offset = document->model().layers[0]->transform().offset;
    model.setMargin(PageTabModel::Side::left, 300);  // swallows the page: nothing moves
    EXPECT_EQ(document->model().layers[0]->transform().offset, offset);
    // Coming back from a swallowed page must not shift the layers by the 290 mm between the two
    // margins.
    model.setMargin(PageTabModel::Side::left, 10);
    EXPECT_EQ(document->model().layers[0]->transform().offset, offset);
    model.setOrientation(PageOrientation::landscape);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeOrientation");
    // One undo has to restore both the orientation and the layer offset, so the two must share a
    // step.
    undoManager.undo();
    EXPECT_EQ(model.page().orientation, PageOrientation::portrait);
    EXPECT_EQ(document->model().layers[0]->transform().offset, offset);
    model.setColor("#102030FF");
    EXPECT_EQ(model.page().color, "#102030FF");
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeBackground");
}

TEST_F(PageTabModelTest, ResetsRestoreTheirOwnPartOnly) {
    model.setMargin(PageTabModel::Side::top, 25);
    model.setOrientation(PageOrientation::landscape);
    model.resetPaper();
    EXPECT_EQ(model.page().orientation, DocumentProperties::fromSettings().orientation);
    EXPECT_EQ(model.page().margins.top, 25);
    model.resetMargins();
    EXPECT_EQ(model.page().margins, DocumentMargins::uniform(10));
    // Takes back the margin reset alone, which shows that the paper reset before it was a separate
    // step.
    undoManager.undo();
    EXPECT_EQ(model.page().margins.top, 25);
}

}  // namespace
}  // namespace penloom
