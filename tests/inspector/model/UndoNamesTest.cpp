#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/inspector/model/PatternKindChange.h"
#include "Penloom/inspector/model/PlotterSpeedSectionModel.h"
#include "Penloom/inspector/model/RenderStyleBinding.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The undo menu shows "Undo" and the step's name: a verb and what it changed, never a section's bare title.
TEST(UndoNamesTest, TheInspectorsStepsAreNamedByAVerbAndWhatTheyChanged) {
    struct Case {
        std::string_view key;
        std::string_view name;
    };
    const Case cases[] = {
        {PatternEditProtocol::kActionKey, "Change Pattern"},
        {PatternKindChange::kActionKey, "Change Pattern Kind"},
        {RenderStyleBinding::kActionKey, "Change Render Style"},
        {PlotterSpeedSectionModel::kActionKey, "Change Plotter Speed"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.key.starts_with("Undo.")) << c.key;
        EXPECT_EQ(localizedString(c.key), c.name);
    }
}

}  // namespace
}  // namespace penloom
