/*
 * Checks the maze section by acting on its rows and reading the maze config back from the layer.
 * User actions pass through the fixture's editor and so reach its undo manager, while show()
 * prepares a state without recording anything. That split lets a test count undo steps exactly:
 * once its own actions are undone, canUndo() must be false. The section's rows and menus have to
 * follow the document after edits, undo and set-up alike.
 */
#include "Penloom/inspector/MazePatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kMazeType = "Inspector.Pattern.mazeTypeLabel";
constexpr std::string_view kAlgorithm = "Inspector.Pattern.mazeAlgorithmLabel";
constexpr std::string_view kRenderMode = "Inspector.Pattern.mazeRenderModeLabel";
constexpr std::string_view kMazeRings = "Inspector.Pattern.mazeRingsLabel";
constexpr std::string_view kSpokes = "Inspector.Pattern.mazeSpokesLabel";
constexpr std::string_view kMazeCells = "Inspector.Pattern.mazeCellCountLabel";
constexpr std::string_view kMazeSmooth = "Inspector.Pattern.mazeSmoothLinesLabel";
constexpr std::string_view kMazeVariation = "Inspector.Pattern.truchetVariationLabel";

class MazeSectionTest : public testing::Test {
protected:
    // Gives the config the layer holds at the moment of the call. An edit puts another config in
    // its place, so a test that compares later takes a copy first. The cast throws if the layer
    // holds another kind of pattern.
    [[nodiscard]] const MazeConfig& maze() const {
        return dynamic_cast<const MazeConfig&>(*layer->body().pattern()->config);
    }
    // Starts from a copy of the present config, so fields not named here, such as the cell count,
    // carry over from one call to the next. The temporary editor has no undo manager, which keeps
    // the set-up out of the undo history.
    void show(MazeType type, MazeAlgorithm algorithm, MazeRenderMode mode) {
        auto config = std::make_shared<MazeConfig>(maze());
        config->type = type;
        config->algorithm = algorithm;
        config->renderMode = mode;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    [[nodiscard]] QComboBox& menu(std::string_view row) const {
        return test::rowControl<QComboBox>(section.rows(), row);
    }
    // Turns the row names into strings, for comparison with the result of shownRowIds().
    [[nodiscard]] static std::vector<std::string> ids(std::initializer_list<std::string_view> rows) {
        return {rows.begin(), rows.end()};
    }

    // The text layer after the maze shows where a new layer goes: placed right after the maze it
    // has index 1, placed at the end it would have index 2.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.name = "Maze", .body = LayerBody::preset(PatternKind::maze)}, test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    // Declared last, since it keeps working with the layer, editor, random source and selection
    // above.
    MazePatternSection section{layer, editor, random, &selection};
};

TEST_F(MazeSectionTest, TheRowsFollowTheGridAndTheRenderMode) {
    // The straight grid offers five algorithms and the others four, because recursive division
    // needs the straight grid. Polar mazes have rings and spokes in place of the cell count, and
    // the smoothing row comes only with the solution.
    const struct {
        MazeType type;
        MazeRenderMode mode;
        std::vector<std::string> rows;
        int algorithms;
    } cases[] = {
        {MazeType::straight, MazeRenderMode::walls,
         ids({kMazeType, kAlgorithm, kRenderMode, kMazeCells, kMazeVariation}), 5},
        {MazeType::hex, MazeRenderMode::walls, ids({kMazeType, kAlgorithm, kRenderMode, kMazeCells, kMazeVariation}),
         4},
        {MazeType::polar, MazeRenderMode::walls,
         ids({kMazeType, kAlgorithm, kRenderMode, kMazeRings, kSpokes, kMazeVariation}), 4},
        {MazeType::polar, MazeRenderMode::solution,
         ids({kMazeType, kAlgorithm, kRenderMode, kMazeRings, kSpokes, kMazeSmooth, kMazeVariation}), 4},
        {MazeType::straight, MazeRenderMode::solution,
         ids({kMazeType, kAlgorithm, kRenderMode, kMazeCells, kMazeSmooth, kMazeVariation}), 5},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(platform::caseName(entry.type)) + " " + std::string(platform::caseName(entry.mode)));
        // Wilson is offered on all three grids, so the algorithm can stay the same while the
        // length of its menu changes.
        show(entry.type, MazeAlgorithm::wilson, entry.mode);
        EXPECT_EQ(test::shownRowIds(section.rows()), entry.rows);
        EXPECT_EQ(menu(kAlgorithm).count(), entry.algorithms);
        EXPECT_EQ(menu(kAlgorithm).currentText().toStdString(), displayName(MazeAlgorithm::wilson));
        // The solution part goes with the walls.
        EXPECT_EQ(section.solutionPart().isHidden(), entry.mode == MazeRenderMode::solution);
    }
}

TEST_F(MazeSectionTest, LeavingTheStraightGridGivesUpRecursiveDivisionInTheSameStep) {
    show(MazeType::straight, MazeAlgorithm::recursiveDivision, MazeRenderMode::walls);
    const MazeConfig before = maze();
    // Emitting activated() acts as a user's choice would, and the enum value serves as the menu
    // index.
    menu(kMazeType).activated(static_cast<int>(MazeType::hex));
    EXPECT_EQ(maze().type, MazeType::hex);
    // Hex has no recursive division, so the algorithm falls back to the recursive backtracker.
    EXPECT_EQ(maze().algorithm, MazeAlgorithm::recursiveBacktracker);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    // A single undo brings back both the grid and the algorithm, so no state with a hex grid and
    // recursive division can be reached between them.
    EXPECT_EQ(maze(), before);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(menu(kAlgorithm).currentText().toStdString(), displayName(MazeAlgorithm::recursiveDivision));
}

TEST_F(MazeSectionTest, AChoiceBeyondTheEndOfTheShortenedMenuChangesNothing) {
    show(MazeType::hex, MazeAlgorithm::wilson, MazeRenderMode::walls);
    menu(kAlgorithm).activated(4);  // the place of "prim" in the straight grid's menu
    // The hex menu has places 0 to 3, so 4 is ignored: it neither picks the nearest entry nor
    // records a step.
    EXPECT_EQ(maze().algorithm, MazeAlgorithm::wilson);
    EXPECT_FALSE(undoManager.canUndo());
    menu(kAlgorithm).activated(3);
    EXPECT_EQ(maze().algorithm, MazeAlgorithm::prim);
    EXPECT_TRUE(undoManager.canUndo());
}

TEST_F(MazeSectionTest, TypedSizesAreClamped) {
    show(MazeType::straight, MazeAlgorithm::wilson, MazeRenderMode::walls);
    test::enter(section.rows(), kMazeCells, "250");
    // The limits seen here are 200 cells at most, 4 rings at least and 96 spokes at most.
    EXPECT_EQ(maze().cellCount, 200);
    show(MazeType::polar, MazeAlgorithm::wilson, MazeRenderMode::walls);
    test::enter(section.rows(), kMazeRings, "2");
    EXPECT_EQ(maze().rings, 4);
    test::enter(section.rows(), kSpokes, "100");
    EXPECT_EQ(maze().spokes, 96);
    // The cell count is kept while the polar grid hides its row, and edits of rings and spokes
    // leave it alone.
    EXPECT_EQ(maze().cellCount, 200);
}

TEST_F(MazeSectionTest, TheToggleAndTheVariationAreEachOneStep) {
    show(MazeType::straight, MazeAlgorithm::wilson, MazeRenderMode::solution);
    const MazeConfig before = maze();
    test::rowControl<QCheckBox>(section.rows(), kMazeSmooth).click();
    EXPECT_EQ(maze().smoothLines, !before.smoothLines);
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kMazeVariation);
    // Holding the slider down opens the edit and letting go closes it, so both moves in between
    // form one undo step.
    slider.setSliderDown(true);
    slider.onMove(12.5);
    slider.onMove(300.2);
    slider.setSliderDown(false);
    // The seed is a whole number: 300.2 is stored as 300.
    EXPECT_EQ(maze().seed, 300);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(maze().seed, before.seed);
    // The first undo takes back only the drag; the toggle before it is a step of its own.
    EXPECT_EQ(maze().smoothLines, !before.smoothLines);
    undoManager.undo();
    EXPECT_EQ(maze(), before);
}

TEST_F(MazeSectionTest, TheButtonAddsTheSolutionLayerAfterTheMazeAndSelectsIt) {
    show(MazeType::hex, MazeAlgorithm::kruskal, MazeRenderMode::walls);
    section.addSolutionButton().click();
    ASSERT_EQ(document->model().layers.size(), 3u);
    const LayerPtr& added = document->model().layers[1];
    EXPECT_EQ(added->name(), "Maze Solution");
    // The new layer has its own config in solution mode and takes over the algorithm of the maze
    // it solves.
    const auto& solution = dynamic_cast<const MazeConfig&>(*added->body().pattern()->config);
    EXPECT_EQ(solution.renderMode, MazeRenderMode::solution);
    EXPECT_EQ(solution.algorithm, MazeAlgorithm::kruskal);
    // The selection is replaced, not extended: it holds the new layer alone.
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{added->id()});
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addSolutionLayer");
    undoManager.undo();
    EXPECT_EQ(document->model().layers.size(), 2u);
}

TEST_F(MazeSectionTest, TheBodyEditorShowsTheSectionWithTheWindowsSelection) {
    PatternEditProtocol protocol{editor};
    // The selection is handed on to the section inside, which the button below proves by selecting
    // the new layer in it.
    PatternBodyEditor view{layer, protocol, random, &selection};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    auto* shown = dynamic_cast<MazePatternSection*>(view.kindEditor());
    ASSERT_NE(shown, nullptr);
    shown->addSolutionButton().click();
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{document->model().layers[1]->id()});
}

}  // namespace
}  // namespace penloom
