/*
 * Checks that the factory agrees with the kind table: a kind marked for a dedicated section gets a
 * widget that shows its layer, and a kind without one gets null.
 */
#include "Penloom/inspector/DedicatedSectionFactory.h"

#include "Penloom/inspector/PatternSection.h"
#include "Penloom/inspector/model/KindEditorTable.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace penloom {
namespace {

TEST(DedicatedSectionFactoryTest, EverySectionOfTheTableIsMadeAndShowsItsLayer) {
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    // Walking the table itself means that a newly marked kind is covered without a change here,
    // and fails if the factory can't make its section.
    for (const KindEditorTable::Row& row : KindEditorTable::rows()) {
        if (row.editor != KindEditor::dedicatedSection)
            continue;
        // Each kind gets its own document, undo manager and editor. The section is declared after
        // them and so is destroyed first.
        auto document = PenloomDocument::create(test::modelWith({{.body = LayerBody::preset(row.kind)}}));
        platform::UndoManager undoManager;
        DocumentEditor editor{document, &undoManager};
        PatternEditProtocol protocol{editor};
        const std::unique_ptr<QWidget> section(
            DedicatedSectionFactory::make(row.kind, document->model().layers[0], protocol, random));
        auto* patternSection = dynamic_cast<PatternSection*>(section.get());
        // An assertion rather than an expectation, because the next check dereferences the
        // pointer; a failure ends the loop and names the kind.
        ASSERT_NE(patternSection, nullptr) << platform::caseName(row.kind);
        EXPECT_TRUE(patternSection->isShowingContent()) << platform::caseName(row.kind);
    }
}

TEST(DedicatedSectionFactoryTest, AKindWithoutASectionOfItsOwnGetsNone) {
    auto document = PenloomDocument::create(test::modelWith({test::patternLayer()}));
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    EXPECT_EQ(DedicatedSectionFactory::make(PatternKind::trochoid, document->model().layers[0], protocol, random),
              nullptr);
}

}  // namespace
}  // namespace penloom
