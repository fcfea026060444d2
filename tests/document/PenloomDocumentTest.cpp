#include "Penloom/document/PenloomDocument.h"

#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <thread>

namespace penloom {
namespace {

using namespace std::chrono_literals;
using namespace test;

PenloomDocument::Change renameTo(std::string name) {
    return [name](PenloomDocument& document) { document.model().layers[0]->setName(name); };
}

class PenloomDocumentTest : public testing::Test {
protected:
    PenloomDocumentTest() { settle(); }

    void wait(std::chrono::milliseconds time) {
        advanceTime(time);
        settle();
    }

    /// The first layer's name in the cached snapshot.
    std::string cachedName() const {
        const auto snapshot = document->cachedExportSnapshot();
        return snapshot ? snapshot->layers.at(0).name : "no snapshot";
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(modelWith({svgLayer("First")}));
    const LayerPtr layer = document->model().layers[0];
    int noticeCount = 0;
    const platform::Connection connection = document->changed.connect([this] { ++noticeCount; });
    platform::UndoManager undoManager;
};

TEST_F(PenloomDocumentTest, ABurstOfEditsGivesANoticeEachAndOneRebuildAfterThePause) {
    EXPECT_EQ(cachedName(), "First");
    for (int edit = 1; edit <= 10; ++edit) {
        layer->setName(std::to_string(edit));
        document->notifyChanged();
        EXPECT_EQ(noticeCount, edit - 1) << "the notice comes after the current event";
        wait(50ms);
        EXPECT_EQ(noticeCount, edit);
        EXPECT_EQ(cachedName(), "no snapshot");
    }
    wait(199ms);
    EXPECT_EQ(cachedName(), "no snapshot");
    wait(1ms);
    EXPECT_EQ(cachedName(), "10");
}

TEST_F(PenloomDocumentTest, ASnapshotIsWithheldOnceTheDocumentDiffersEvenWithoutANotice) {
    document->model().page.color = "#000000";
    EXPECT_EQ(cachedName(), "no snapshot");
    document->model().page.color = "#FFFFFF";
    EXPECT_EQ(cachedName(), "First");

    const SVGAsset& drawing = *layer->body().svg();
    layer->setSVGAsset(SVGAsset::imported(drawing.originalFilename, std::string(kSampleSvg) + "\n", drawing.assetID));
    EXPECT_EQ(cachedName(), "no snapshot") << "an edited file of the same name";
}

TEST_F(PenloomDocumentTest, AnyThreadMayAnnounceAChange) {
    std::jthread([this] { document->notifyChanged(); }).join();
    EXPECT_EQ(noticeCount, 0);
    settle();
    EXPECT_EQ(noticeCount, 1);
}

TEST_F(PenloomDocumentTest, UndoAndRedoAlternateUnderOneNameAndEachStepIsAnnounced) {
    document->performUndoableChange("Rename", &undoManager, renameTo("Second"), renameTo("First"));
    for (int round = 0; round < 2; ++round) {
        wait(250ms);
        EXPECT_EQ(cachedName(), "Second");
        EXPECT_EQ(undoManager.undoActionName(), "Rename");
        undoManager.undo();
        wait(250ms);
        EXPECT_EQ(cachedName(), "First");
        EXPECT_FALSE(undoManager.canUndo());
        EXPECT_EQ(undoManager.redoActionName(), "Rename");
        undoManager.redo();
    }
    settle();
    EXPECT_EQ(noticeCount, 5);
}

TEST_F(PenloomDocumentTest, AChangeWithoutAnUndoManagerIsStillAppliedAndAnnounced) {
    document->performUndoableChange("Rename", nullptr, renameTo("Second"), renameTo("First"));
    wait(250ms);
    EXPECT_EQ(cachedName(), "Second");
    EXPECT_EQ(noticeCount, 1);
}

TEST_F(PenloomDocumentTest, NothingPendingKeepsAClosedDocumentAlive) {
    document->performUndoableChange("Rename", &undoManager, renameTo("Second"), renameTo("First"));
    advanceTime(250ms);  // starts a rebuild
    document->notifyChanged();
    const std::weak_ptr<PenloomDocument> closed = std::exchange(document, nullptr);
    EXPECT_TRUE(closed.expired());

    undoManager.undo();
    wait(1s);
    EXPECT_EQ(layer->name(), "Second");
    EXPECT_EQ(noticeCount, 1);
}

}  // namespace
}  // namespace penloom
