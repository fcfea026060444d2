// Every kind's drawing reopens from its saved document as it was on the screen, after each edit that a user makes:
// a preset, slider drags, typed values, choices, Randomise, a switch of mode and a change of place, size and turn. A kind
// is covered as soon as it has its row in PatternConfigTypes.cpp.

#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/inspector/model/SchemaFormModel.h"
#include "Penloom/patterns/config/SeededRandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace penloom {
namespace {

using Registry = PatternConfigCodingRegistry;
using Row = ParameterDescriptor;

constexpr double kToleranceMM = 1e-9;
/// A small page for comparing drawings: equal records draw the same, so the size only has to show it.
constexpr platform::Rect kSmallPage{0, 0, pointsFromMillimeters(60), pointsFromMillimeters(80)};
/// Where a drag passes and stops, as fractions of a control's range: more digits than any document keeps.
constexpr double kDragStops[] = {0.2718281828, 0.3141592653, 0.6180339887};
/// Where a typed value lies.
constexpr double kTypedFraction = 0.7071067811;

double between(platform::ClosedRange<double> range, double fraction) {
    return range.lower + (range.upper - range.lower) * fraction;
}

/// Sets a row's fields to `fraction` of their ranges, as a drag or a typed value does; a switch turns over and a choice
/// takes its last option.
struct RowWrite {
    RecordRef record;
    double fraction;

    void operator()(const Row::DoubleSlider& row) const { row.field.set(record, between(row.range, fraction)); }
    void operator()(const Row::IntSlider& row) const {
        row.setNearest(record, between({double(row.range.lower), double(row.range.upper)}, fraction));
    }
    void operator()(const Row::Length& row) const { row.fieldMM.set(record, between(row.rangeMM, fraction)); }
    void operator()(const Row::MinMax& row) const {
        row.minField.set(record, between(row.bounds, fraction / 2));
        row.maxField.set(record, between(row.bounds, (1 + fraction) / 2));
    }
    void operator()(const Row::IntMinMax& row) const {
        const platform::ClosedRange<double> bounds{double(row.bounds.lower), double(row.bounds.upper)};
        row.minField.set(record, std::llround(between(bounds, fraction / 2)));
        row.maxField.set(record, std::llround(between(bounds, (1 + fraction) / 2)));
    }
    void operator()(const Row::Toggle& row) const { row.field.set(record, !row.field.get(record)); }
    void operator()(const Row::Picker& row) const {
        row.selectedIndex.set(record, static_cast<int>(row.optionLabels.size()) - 1);
    }
    void operator()(const Row::Divider&) const {}
    void operator()(const Row::SectionHeader&) const {}
};

class DocumentRoundTripTest : public testing::TestWithParam<PatternKind> {
protected:
    [[nodiscard]] PatternConfigPtr config() const { return layer->body().pattern()->config; }

    /// Saves the layer and opens it again: it reopens as it is, drawing the same (`draws` draws both to show it), and
    /// saving it again writes the same bytes.
    void expectReopensAsShown(std::string_view edit, bool draws = false) const {
        SCOPED_TRACE(edit);
        const std::string first = layer->attributes().toJson().dump();
        const platform::JsonValue json = platform::JsonValue::parse(first);
        LayerAttributes reopened = LayerAttributes::fromJson(platform::JsonReader(json));
        EXPECT_EQ(reopened.toJson().dump(), first);
        // A kind with one set keeps no mode, which then only chooses the rows that the form shows.
        const PatternBody& pattern = *reopened.body.pattern();
        auto inShownMode = pattern.config->clone();
        inShownMode->parameterMode = config()->parameterMode;
        LayerAttributes compared = reopened;
        compared.body = LayerBody(pattern.kind, std::move(inShownMode));
        EXPECT_TRUE(compared.isIdentical(layer->attributes())) << "it reopens as another drawing: " << first;
        if (draws) {
            EXPECT_TRUE(test::sameDrawing(drawing(reopened), drawing(layer->attributes()),
                                          pointsFromMillimeters(kToleranceMM)));
        }
    }

    /// The layer's figure, placed.
    [[nodiscard]] static platform::Path drawing(const LayerAttributes& attributes) {
        platform::Path path = test::draw(*attributes.body.pattern()->config, kSmallPage);
        path.transform(attributes.transform.matrix(kSmallPage));
        return path;
    }

    /// Drags or types every row that the form shows in the current mode, one edit each.
    void editEveryRow(bool draws) {
        const ParameterMode mode = config()->parameterMode;
        const ParameterDescriptors rows = config()->schema().descriptors(mode);
        for (const Row& row : rows) {
            if (!row.isVisible(*config()))
                continue;
            for (const double stop : kDragStops)
                protocol.configBinding(layer, config()).edit([&](RecordRef record) {
                    std::visit(RowWrite{record, stop}, row.control);
                });
            protocol.commitEdit(*layer);
            expectReopensAsShown("a drag of " + row.id);
            protocol.configBinding(layer, config()).edit([&](RecordRef record) {
                std::visit(RowWrite{record, kTypedFraction}, row.control);
            });
            protocol.commitEdit(*layer);
            expectReopensAsShown("a value typed into " + row.id);
        }
        expectReopensAsShown("the edits of every row", draws);
    }

    void randomise(std::uint64_t seed, bool draws) {
        SeededRandomSource random(seed);
        protocol.randomizeConfig(layer, random);
        expectReopensAsShown("Randomise with seed " + std::to_string(seed), draws);
    }

    void switchMode(bool draws) {
        const ParameterMode mode = config()->isFormulaMode() ? ParameterMode::design : ParameterMode::formula;
        protocol.setConfig(layer, SchemaFormModel::switchedMode(*config(), mode));
        protocol.commitEdit(*layer);
        expectReopensAsShown("a switch to " + std::string(platform::caseName(mode)), draws);
    }

    void place(bool draws) {
        // What dragging, scaling and turning with the mouse leave: any number, with every digit.
        LayerTransform transform = layer->transform();
        transform.offset.x += 12.345678901;
        transform.offset.y -= 7.654321098;
        editor.setTransform(layer, transform);
        expectReopensAsShown("a move");
        transform.scale *= 1.234567891;
        editor.setTransform(layer, transform);
        expectReopensAsShown("a change of size");
        transform.rotation += 33.33333333;
        editor.setTransform(layer, transform);
        expectReopensAsShown("a turn", draws);
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::patternLayer()}));
    LayerPtr layer = document->model().layers.front();
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
};

TEST_P(DocumentRoundTripTest, EveryEditReopensAsItWasShown) {
    const std::size_t presetCount = Registry::presets(GetParam()).size();
    for (std::size_t index = 0; index < presetCount; ++index) {
        SCOPED_TRACE("preset " + std::to_string(index));
        // Drawing every step of every preset would take long for the slowest engines; equal records draw the same.
        const bool draws = index == 0;
        editor.selectPattern(layer, GetParam(), static_cast<std::int64_t>(index));
        expectReopensAsShown("the preset", draws);
        editEveryRow(draws);
        randomise(index + 1, draws);
        switchMode(draws);
        editEveryRow(draws);
        randomise(index + 101, draws);
        switchMode(false);
        place(draws);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(, DocumentRoundTripTest, testing::ValuesIn(Registry::availableKinds()),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

}  // namespace
}  // namespace penloom
