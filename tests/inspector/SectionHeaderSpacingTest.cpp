#include "Penloom/inspector/InspectorPanel.h"

#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/base/EnumNames.h"
#include "tests/inspector/SectionHeaderRooms.h"
#include "tests/support/document/SampleDocument.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class SectionHeaderSpacingTest : public testing::Test {
protected:
    SectionHeaderSpacingTest() {
        panel.resize(InspectorPanel::kWidth, 4000);
        panel.show();
    }

    /// The room above each header of the tab that shows `layer`, once it is laid out.
    std::vector<std::pair<std::string, int>> roomsShowing(std::size_t layer, InspectorTab tab) {
        selection.setSelectedLayerIDs({document->model().layers.at(layer)->id()});
        panel.selectTab(tab);
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        return test::roomAboveSectionHeaders(*panel.tabView());
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    InspectorPanel panel{editor, selection};
};

// Each section header of every tab stands as far below the controls above it as every other: the headers of a
// section's parts, those of sections stacked in a tab and those of sections that a section holds.
TEST_F(SectionHeaderSpacingTest, EveryHeaderStandsOneSpacingBelowTheControlsAboveIt) {
    struct Case {
        const char* name;
        std::size_t layer;
        InspectorTab tab;
        std::size_t headers;  ///< Below others, at least.
    };
    const Case cases[] = {
        {"pattern", 0, InspectorTab::pattern, 1}, {"text", 1, InspectorTab::pattern, 4},
        {"drawing", 3, InspectorTab::pattern, 0}, {"calibration", 4, InspectorTab::pattern, 0},
        {"output", 0, InspectorTab::output, 5},   {"output of a text", 1, InspectorTab::output, 4},
        {"page", 0, InspectorTab::document, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::pair<std::string, int>> rooms = roomsShowing(c.layer, c.tab);
        EXPECT_GE(rooms.size(), c.headers);
        for (const auto& [title, room] : rooms)
            EXPECT_EQ(room, kSectionHeaderSpacing) << title;
    }
    // A text in another shape has rows of its own below the shape's picker.
    TextConfig arc = *document->model().layers[1]->body().text();
    arc.textLayout = TextLayout::arc;
    editor.setTextConfig(document->model().layers[1], arc);
    for (const auto& [title, room] : roomsShowing(1, InspectorTab::pattern))
        EXPECT_EQ(room, kSectionHeaderSpacing) << "arc: " << title;
}

// The sections of every pattern kind, the dedicated ones and those of the cityscape's parts included.
TEST_F(SectionHeaderSpacingTest, EveryKindsSectionsStandOneSpacingApart) {
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        if (!findPatternConfigType(kind))
            continue;
        SCOPED_TRACE(platform::caseName(kind));
        editor.setBody(document->model().layers[0], LayerBody::preset(kind));
        const std::vector<std::pair<std::string, int>> rooms = roomsShowing(0, InspectorTab::pattern);
        EXPECT_FALSE(rooms.empty());
        for (const auto& [title, room] : rooms)
            EXPECT_EQ(room, kSectionHeaderSpacing) << title;
    }
}

}  // namespace
}  // namespace penloom
