/*
 * Checks that the section for a calibration layer carries its localized title and word-wrapped
 * info text, and that the pattern tab shows this section instead of a body editor without
 * recording an undo step.
 */
#include "Penloom/inspector/CalibrationInspectorSection.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/PatternTab.h"
#include "tests/support/document/SampleDocument.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(CalibrationSectionTest, NamesTheLayerTypeAndExplainsTheFigure) {
    const CalibrationInspectorSection section;
    EXPECT_EQ(section.title().text().toStdString(), localizedString("Inspector.Tab.calibrationLabel"));
    EXPECT_EQ(section.info().text().toStdString(), localizedString("Inspector.Calibration.info"));
    // Comparing with the lookup alone would also pass if the lookup handed back the key itself, so
    // this line rules out a missing text.
    EXPECT_NE(section.info().text().toStdString(), "Inspector.Calibration.info");
    EXPECT_TRUE(section.info().wordWrap());
}

TEST(CalibrationSectionTest, IsWhatThePatternTabShowsForACalibrationLayerAndEditsNothing) {
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::calibrationLayer(), test::patternLayer()}));
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    PatternTab tab{editor, selection};
    // The calibration layer comes first in the model, so index 0 selects it and not the pattern
    // layer.
    selection.setSelectedLayerIDs({document->model().layers[0]->id()});
    EXPECT_NE(tab.findChild<CalibrationInspectorSection*>(), nullptr);
    EXPECT_EQ(tab.bodyEditor(), nullptr);
    EXPECT_FALSE(undoManager.canUndo());
}

}  // namespace
}  // namespace penloom
