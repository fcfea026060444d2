/*
 * Exercises a selection that holds layers and one mask as identifiers and turns them into layers
 * on request. A lookup takes the layer list as an argument, so the same selection can answer
 * differently for two lists. The tests set identifiers first and then read back layers,
 * identifiers or change notices.
 */
#include "Penloom/document/selection/DocumentSelection.h"

#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::Uuid;
using testing::ElementsAre;
using testing::IsEmpty;

class DocumentSelectionTest : public testing::Test {
protected:
    const std::vector<LayerPtr> layers = test::sampleModel().layers;
    DocumentSelection selection;
};

TEST_F(DocumentSelectionTest, SeveralLayersComeInDocumentOrderAndNoneIsTheSingleOne) {
    // The identifiers come in the order 4, 0, unknown, 2. The result follows the list instead, as
    // 0, 2, 4, and the random identifier matches nothing and is dropped.
    selection.setSelectedLayerIDs({layers[4]->id(), layers[0]->id(), Uuid::random(), layers[2]->id()});
    EXPECT_THAT(selection.selectedLayers(layers), ElementsAre(layers[0], layers[2], layers[4]));
    EXPECT_EQ(selection.singleSelectedLayerID(), std::nullopt);
    EXPECT_EQ(selection.singleSelectedLayer(layers), nullptr);
}

TEST_F(DocumentSelectionTest, ADeletedLayerIsNotFound) {
    selection.setSelectedLayerIDs({layers[1]->id()});
    EXPECT_EQ(selection.singleSelectedLayer(layers), layers[1]);

    const std::vector<LayerPtr> remaining{layers[0], layers[2]};
    EXPECT_EQ(selection.singleSelectedLayer(remaining), nullptr);
    EXPECT_THAT(selection.selectedLayers(remaining), IsEmpty());
}

TEST_F(DocumentSelectionTest, SelectingTheFirstLayerDropsTheRestAndTheMask) {
    selection.setSelectedLayerIDs({layers[1]->id(), layers[2]->id()});
    selection.setSelectedMaskID(Uuid::random());
    selection.selectFirstLayer(layers);
    EXPECT_THAT(selection.selectedLayerIDs(), ElementsAre(layers[0]->id()));
    EXPECT_EQ(selection.selectedMaskID(), std::nullopt);

    // An empty list has no first layer, so the selection is emptied rather than left on layer 0.
    selection.selectFirstLayer({});
    EXPECT_THAT(selection.selectedLayerIDs(), IsEmpty());
}

TEST_F(DocumentSelectionTest, EachFieldNotifiesOnlyWhenItChanges) {
    std::vector<std::string> notices;
    const auto onLayers = selection.selectedLayerIDsChanged.connect([&] { notices.push_back("layers"); });
    const auto onMask = selection.selectedMaskIDChanged.connect([&] { notices.push_back("mask"); });
    const Uuid mask = Uuid::random();
    for (int round = 0; round < 2; ++round) {
        selection.setSelectedLayerIDs({layers[0]->id()});
        selection.setSelectedMaskID(mask);
    }
    // Layer 0 is already the whole selection, so only the cleared mask is told. Round one gave
    // layers and mask, round two repeated the same values and gave nothing, and this call adds the
    // second mask.
    selection.selectFirstLayer(layers);
    EXPECT_THAT(notices, ElementsAre("layers", "mask", "mask"));
}

}  // namespace
}  // namespace penloom
