/*
 * Drives a real editor widget on a one-layer document and checks the layer, the button text and
 * the undo stack after each action. Each test gets a fresh fixture in which the editor writes
 * through the protocol and document editor to the layer, and the undo manager records the steps.
 * Drawn paths are compared to show that undo and redo bring back the exact pattern. The browser
 * session is shared by the whole process, so the test that gives it a presenter must take it away
 * again.
 */
#include "Penloom/inspector/PatternBodyEditor.h"

#include "Penloom/browser/model/PatternBrowserSession.h"

#include "Penloom/inspector/PatternSection.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/model/PatternKindChange.h"
#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/patterns/catalog/MathFamily.h"
#include "Penloom/patterns/config/SystemRandomSource.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class PatternBodyEditorTest : public testing::Test {
protected:
    // Searches one level down: the menu's own actions are groups, and those without a submenu,
    // such as the browse item, are skipped. The result is null when no entry carries the kind, so
    // callers assert before they trigger it.
    QAction* kindAction(PatternKind kind) const {
        for (QAction* group : view.kindMenu().actions())
            if (group->menu())
                for (QAction* action : group->menu()->actions())
                    if (action->data().toInt() == static_cast<int>(kind))
                        return action;
        return nullptr;
    }
    // Reads the pattern from the layer again at each call, so the path matches the current kind
    // and parameters even after an edit or undo.
    platform::Path drawing() const { return test::draw(*layer->body().pattern()->config); }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({test::patternLayer(localizedName(PatternKind::trochoid))}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    SystemRandomSource random;
    // Declared last because it is built from the layer, protocol and random source above; members
    // are destroyed in reverse order, so it also goes first.
    PatternBodyEditor view{layer, protocol, random};
};

TEST_F(PatternBodyEditorTest, ShowsTheKindsNameAndEditor) {
    EXPECT_EQ(view.kindButton().text().toStdString(), localizedName(PatternKind::trochoid));
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::schemaForm);
    EXPECT_NE(view.kindEditor(), nullptr);
    EXPECT_EQ(view.elementSection(), nullptr);
}

TEST_F(PatternBodyEditorTest, TheKindMenuChangesTheKindAsOneStepThatUndoRestoresExactly) {
    const platform::Path before = drawing();
    QAction* phyllotaxis = kindAction(PatternKind::phyllotaxis);
    ASSERT_NE(phyllotaxis, nullptr);
    phyllotaxis->trigger();
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::phyllotaxis);
    EXPECT_EQ(view.kindButton().text().toStdString(), localizedName(PatternKind::phyllotaxis));
    EXPECT_EQ(layer->name(), localizedName(PatternKind::phyllotaxis));
    EXPECT_NE(view.elementSection(), nullptr);
    EXPECT_EQ(undoManager.undoActionName(), PatternKindChange::kActionKey);
    // Taken before the undo so that redo can be held to the same path and not merely to the same
    // kind.
    const platform::Path after = drawing();

    undoManager.undo();
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::trochoid);
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(view.elementSection(), nullptr);
    EXPECT_EQ(view.kindButton().text().toStdString(), localizedName(PatternKind::trochoid));
    undoManager.redo();
    EXPECT_EQ(drawing(), after);
}

TEST_F(PatternBodyEditorTest, ResetAndRandomizeAreOneStepEach) {
    // The cast to a reference throws if the trochoid's editor is another type, which ends the test
    // here.
    auto& section = dynamic_cast<PatternSection&>(*view.kindEditor());
    const platform::Path before = drawing();
    section.header().randomizeButton()->click();
    ASSERT_TRUE(undoManager.canUndo());
    EXPECT_EQ(undoManager.undoActionName(), PatternEditProtocol::kActionKey);
    const platform::Path randomized = drawing();
    undoManager.undo();
    EXPECT_EQ(drawing(), before);
    // Redo must bring back the values that were drawn, not draw new random ones.
    undoManager.redo();
    EXPECT_EQ(drawing(), randomized);

    section.header().resetButton()->click();
    EXPECT_EQ(undoManager.undoActionName(), PatternEditProtocol::kActionKey);
    // Landing on the randomized drawing, not on the first one, shows that the reset was a step of
    // its own.
    undoManager.undo();
    EXPECT_EQ(drawing(), randomized);
}

TEST_F(PatternBodyEditorTest, TheBrowserItemAppliesThePickToThisLayerWhileTheEditorLives) {
    PatternBrowserSession& session = PatternBrowserSession::shared();
    int presented = 0;
    // The presenter only counts calls, so no window opens. It holds a reference to a local
    // variable and therefore must not outlive this test.
    session.setWindowPresenter([&] { ++presented; });
    QAction* browse = view.kindMenu().findChild<QAction*>("browsePatterns");
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(view.kindMenu().actions().back(), browse);

    browse->trigger();
    EXPECT_EQ(presented, 1);
    session.pick(PatternKind::spiral, 3);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::spiral);
    EXPECT_EQ(layer->presetIndex(), 3);
    EXPECT_EQ(undoManager.undoActionName(), PatternKindChange::kActionKey);
    undoManager.undo();
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::trochoid);

    // An editor that goes (another layer selected, the window closed) leaves no handler behind.
    auto* other = new PatternBodyEditor(layer, protocol, random);
    other->openPatternBrowser();
    EXPECT_TRUE(session.isWaiting());
    delete other;
    EXPECT_FALSE(session.isWaiting());
    session.pick(PatternKind::spiral, 1);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::trochoid);
    // A new step would have cleared the redo left by the undo above, so a redo that is still there
    // proves the late pick recorded nothing.
    EXPECT_TRUE(undoManager.canRedo());  // no step was taken
    session.setWindowPresenter(nullptr);
}

TEST_F(PatternBodyEditorTest, KindMenuTitlesShowTheirAmpersandsAsWritten) {
    // Qt menus read a single ampersand as the mark of a shortcut letter, so the title must hold
    // each one doubled.
    const QString family = orvane::toQt(localizedName(MathFamily::gridsPacking));
    ASSERT_TRUE(family.contains('&'));
    bool found = false;
    for (const QAction* group : view.kindMenu().actions())
        found = found || group->text() == QString(family).replace("&", "&&");
    EXPECT_TRUE(found) << "a single ampersand would underline the next letter and vanish";
}

}  // namespace
}  // namespace penloom
