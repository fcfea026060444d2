/*
 * Checks when a document announces its changes and when its cached export snapshot is available,
 * in virtual time. An edit queues a notice for the main loop and makes the old snapshot
 * unavailable at once; a new one is built after a pause in the edits. Tests therefore alternate
 * between edits, advanceTime and settle, and the order of these calls decides what has been
 * delivered.
 */
#include "Penloom/document/PenloomDocument.h"

#include "Penloom/document/edit/DocumentEditor.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <thread>

namespace penloom {
namespace {

using namespace std::chrono_literals;
using namespace test;

class PenloomDocumentTest : public testing::Test {
protected:
    // The members are already initialised here, so settling lets the first snapshot be built
    // before a test begins; the first test reads it without waiting.
    PenloomDocumentTest() { settle(); }

    // Moving the clock makes delayed work due, and settling then lets it finish. A test that needs
    // work to remain in flight calls advanceTime alone.
    void wait(std::chrono::milliseconds time) {
        advanceTime(time);
        settle();
    }

    /// An editor that holds the document only while it is used.
    DocumentEditor editor() { return DocumentEditor(document, &undoManager); }

    /// The first layer's name in the cached snapshot.
    std::string cachedName() const {
        const auto snapshot = document->cachedExportSnapshot();
        return snapshot ? snapshot->layers.at(0).name : "no snapshot";
    }

    // The order of declaration matters: the layer and the connection below are both taken from
    // this document.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(modelWith({svgLayer("First")}));
    const LayerPtr layer = document->model().layers[0];
    int noticeCount = 0;
    const platform::Connection connection = document->changed.connect([this] { ++noticeCount; });
    platform::UndoManager undoManager;
};

TEST_F(PenloomDocumentTest, ABurstOfEditsGivesANoticeEachAndOneRebuildAfterThePause) {
    EXPECT_EQ(cachedName(), "First");
    for (int edit = 1; edit <= 10; ++edit) {
        editor().setName(layer, std::to_string(edit));
        EXPECT_EQ(noticeCount, edit - 1) << "the notice comes after the current event";
        wait(50ms);
        EXPECT_EQ(noticeCount, edit);
        // Ten edits take 500 ms in all, yet no rebuild shows up between them, because each edit
        // starts the pause afresh.
        EXPECT_EQ(cachedName(), "no snapshot");
    }
    // With the 50 ms waited in the loop, this makes 249 ms since the last edit; one more completes
    // the pause of 250 ms.
    wait(199ms);
    EXPECT_EQ(cachedName(), "no snapshot");
    wait(1ms);
    EXPECT_EQ(cachedName(), "10");
}

TEST_F(PenloomDocumentTest, ASnapshotIsWithheldOnceTheDocumentDiffersEvenWithoutANotice) {
    editor().setBackground("#000000");
    EXPECT_EQ(cachedName(), "no snapshot");
    editor().setBackground("#FFFFFF");
    // Nothing has settled since the first edit, so this is the old snapshot, offered again because
    // the document's content equals it once more.
    EXPECT_EQ(cachedName(), "First");

    const SVGAsset& drawing = *layer->body().svg();
    editor().setSVGAsset(layer,
                         SVGAsset::imported(drawing.originalFilename, std::string(kSampleSvg) + "\n", drawing.assetID));
    // File name and asset ID are unchanged and only a newline is added, so the comparison has to
    // cover the file's content.
    EXPECT_EQ(cachedName(), "no snapshot") << "an edited file of the same name";
}

TEST_F(PenloomDocumentTest, AnyThreadMayAnnounceAChange) {
    std::jthread([this] { document->notifyChanged(); }).join();
    // The thread has already ended, but the notice waits for the main loop instead of running on
    // the calling thread.
    EXPECT_EQ(noticeCount, 0);
    settle();
    EXPECT_EQ(noticeCount, 1);
}

TEST_F(PenloomDocumentTest, UndoAndRedoAlternateUnderOneNameAndEachStepIsAnnounced) {
    editor().setName(layer, "Second");
    for (int round = 0; round < 2; ++round) {
        wait(250ms);
        EXPECT_EQ(cachedName(), "Second");
        EXPECT_EQ(undoManager.undoActionName(), "Undo.renameLayer");
        undoManager.undo();
        wait(250ms);
        EXPECT_EQ(cachedName(), "First");
        EXPECT_FALSE(undoManager.canUndo());
        EXPECT_EQ(undoManager.redoActionName(), "Undo.renameLayer");
        undoManager.redo();
    }
    settle();
    // One edit, two undos and two redos; the last redo's notice is delivered by the settle above.
    EXPECT_EQ(noticeCount, 5);
}

TEST_F(PenloomDocumentTest, AChangeWithoutAnUndoManagerIsStillAppliedAndAnnounced) {
    DocumentEditor(document, nullptr).setName(layer, "Second");
    wait(250ms);
    EXPECT_EQ(cachedName(), "Second");
    EXPECT_EQ(noticeCount, 1);
}

TEST_F(PenloomDocumentTest, NothingPendingKeepsAClosedDocumentAlive) {
    editor().setName(layer, "Second");
    // Without settle the rebuild's result stays undelivered, and the next line adds a pending
    // notice. Neither may own the document, or the weak pointer would not expire.
    advanceTime(250ms);  // starts a rebuild
    document->notifyChanged();
    const std::weak_ptr<PenloomDocument> closed = std::exchange(document, nullptr);
    EXPECT_TRUE(closed.expired());

    undoManager.undo();
    wait(1s);
    // The fixture still holds the layer, so an undo could reach it; with the document gone the
    // step leaves it alone.
    EXPECT_EQ(layer->name(), "Second");
    EXPECT_EQ(noticeCount, 1);
}

}  // namespace
}  // namespace penloom
