#pragma once

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "platform/system/UndoManager.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A kind's own section over the first of two layers, a preset of that kind and a text, edited undoably; the
/// section's random source is scripted empty.
template <typename Section>
class DedicatedSectionFixture : public testing::Test {
protected:
    explicit DedicatedSectionFixture(penloom::PatternKind kind)
        : document(penloom::PenloomDocument::create(
              modelWith({{.body = penloom::LayerBody::preset(kind)}, textLayer()}))) {}

    [[nodiscard]] std::vector<std::string> shownRows() const { return shownRowIds(section.rows()); }
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        return rowControl<Control>(section.rows(), id);
    }

    std::shared_ptr<penloom::PenloomDocument> document;
    penloom::LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    penloom::DocumentEditor editor{document, &undoManager};
    ScriptedRandomSource random = ScriptedRandomSource::at({});
    Section section{layer, editor, random};
};

}  // namespace test
