/*
 * Tests the form that turns a list of row descriptors into controls bound to a pattern config. A
 * control writes through its field binding and the section frame into the document; the layer then
 * reports a body change, on which the fixture refreshes the form, so conditions, linked rows and
 * undo all show up in the widgets. Trochoid fields serve as plain storage for the bindings,
 * whatever the row's label says. Most tests end by emptying the undo history, which proves how
 * many steps the edits recorded.
 */
#include "Penloom/inspector/SchemaParameterView.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/inspector/model/SectionFrame.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A switch over the petal shape, so that a trochoid has one.
const FieldBinding<bool> kRoundPetals([](const TrochoidConfig& config) { return config.petalShape > 0.5; },
                                      [](TrochoidConfig& config, bool isOn) { config.petalShape = isOn ? 0.9 : 0.1; });

class SchemaParameterViewTest : public testing::Test {
protected:
    SchemaParameterViewTest() {
        // Round petals, so that the switch starts on.
        auto round = std::make_shared<TrochoidConfig>(trochoid());
        round->petalShape = 0.9;
        // This editor has no undo manager, so the setup leaves the history empty and the tests can
        // count steps from zero.
        DocumentEditor(document, nullptr).setPatternConfig(layer, round);
        layerConnection = layer->changed.connect([this](LayerChange change) {
            // Body changes can arrive before a test has made its view, for example when it first
            // stores its own values, hence the null check.
            if (change == LayerChange::body && view)
                view->refresh();
        });
    }

    // Replaces the fixture's view and destroys the former one, so references to its rows and
    // controls must not be used afterwards.
    SchemaParameterView& makeView(ParameterDescriptors descriptors) {
        view = std::make_unique<SchemaParameterView>(frame.binding(), std::move(descriptors));
        return *view;
    }
    [[nodiscard]] const TrochoidConfig& trochoid() const {
        return dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config);
    }
    // Finds the first descendant of the given type in a row. The row is an index into all rows,
    // hidden ones included, and an index past the end throws std::out_of_range.
    template <typename Widget>
    [[nodiscard]] Widget& child(std::size_t row) const {
        Widget* widget = view->rows().at(row)->findChild<Widget*>();
        EXPECT_NE(widget, nullptr);
        return *widget;
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::patternLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    // The frame is tied to the trochoid config type, so the bindings in these tests must be for
    // that type.
    SectionFrame frame{layer, editor, typeid(TrochoidConfig)};
    std::unique_ptr<SchemaParameterView> view;
    platform::Connection layerConnection;
};

TEST_F(SchemaParameterViewTest, HiddenRowsComeAndGoWithTheirConditionAndKeepTheirFields) {
    SchemaParameterView& form = makeView({
        rows::toggle("Inspector.Pattern.shapeLabel", kRoundPetals),
        rows::doubleSlider("Inspector.Pattern.startAngleLabel", FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::startAngle), {0, 360}, {0})
            .visibleWhen([](const TrochoidConfig& config) { return config.petalShape > 0.5; }),
    });
    EXPECT_FALSE(form.rows()[1]->isHidden());
    // Turning the switch off writes 0.1, which is not above 0.5, so the second row's condition
    // fails and it is hidden. The second click writes 0.9 and brings it back.
    child<QCheckBox>(0).click();
    EXPECT_TRUE(form.rows()[1]->isHidden());
    // Hiding a row must only hide it: the field behind it keeps its value.
    EXPECT_EQ(trochoid().startAngle, 0);
    child<QCheckBox>(0).click();
    EXPECT_FALSE(form.rows()[1]->isHidden());

    EXPECT_FALSE(makeView({}).hasVisibleRows());
}

TEST_F(SchemaParameterViewTest, UndoAndRedoOfAToggleRecordNothingNew) {
    makeView({rows::toggle("Inspector.Pattern.shapeLabel", kRoundPetals)});
    QCheckBox& toggle = child<QCheckBox>(0);
    ASSERT_TRUE(toggle.isChecked());
    toggle.click();
    EXPECT_NEAR(trochoid().petalShape, 0.1, 1e-4);  // the knob comes back from the formula values kept
    undoManager.undo();
    // The undo refreshes the checkbox from the config. If that refresh were taken for a click, it
    // would record a new step and there would be nothing left to redo.
    EXPECT_TRUE(toggle.isChecked());
    ASSERT_TRUE(undoManager.canRedo());
    undoManager.redo();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_NEAR(trochoid().petalShape, 0.1, 1e-4);  // the knob comes back from the formula values kept
    undoManager.undo();
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SchemaParameterViewTest, ChoicesAndSlidersEachMakeOneUndoStep) {
    // The first two rows are bound to the same field and have the same label, so the menu gets an
    // ID of its own. The last two rows likewise share the base field.
    makeView({
        rows::picker("Inspector.Pattern.trochoidTypeLabel", &TrochoidConfig::trochoidType),
        rows::menuPicker("Inspector.Pattern.trochoidTypeLabel", &TrochoidConfig::trochoidType).identifiedAs("menu"),
        rows::intSlider("Inspector.Pattern.baseLabel", FieldBinding<std::int64_t>::of<TrochoidConfig>(&TrochoidConfig::base), {0, 10}),
        rows::variation({[](const TrochoidConfig& c) { return std::int64_t{c.base}; },
                         [](TrochoidConfig& c, std::int64_t v) { c.base = static_cast<int>(v); }}),
    });
    const TrochoidType before = trochoid().trochoidType;
    view->rows()[0]->findChild<SegmentedControl*>()->segment(1)->click();
    EXPECT_EQ(static_cast<int>(trochoid().trochoidType), 1);
    // The menu was not touched, so its new index shows that an edit in one row refreshes the
    // others bound to the same field.
    EXPECT_EQ(child<QComboBox>(1).currentIndex(), 1);
    undoManager.undo();
    EXPECT_EQ(trochoid().trochoidType, before);
    EXPECT_EQ(child<QComboBox>(1).currentIndex(), static_cast<int>(before));

    // Emits the user's signal without moving the index first, so the write must come from the
    // signal's argument.
    child<QComboBox>(1).activated(1);
    EXPECT_EQ(static_cast<int>(trochoid().trochoidType), 1);
    EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);

    // An integer slider dragged to 7.5 writes 8, then 7.49 writes 7: one step.
    ContinuousSlider& slider = child<ContinuousSlider>(2);
    const int base = trochoid().base;
    // Over the range 0 to 10 the slider's position counts thousandths, so 7500 is 7.5. Rounding to
    // the nearest whole number makes the two moves write different values, yet a single undo takes
    // back both.
    test::drag(slider, {7500, 7490});
    EXPECT_EQ(trochoid().base, 7);
    undoManager.undo();
    EXPECT_EQ(trochoid().base, base);

    // The variation row has no number field and ends its drag in one step too.
    ContinuousSlider& variation = child<ContinuousSlider>(3);
    EXPECT_EQ(view->rows()[3]->findChild<QLineEdit*>(), nullptr);
    test::drag(variation, {1, 2, 3});
    // Each position of the variation slider is worth 100 here, so stopping at 3 stores 300.
    EXPECT_EQ(trochoid().base, 300);
    undoManager.undo();
    EXPECT_EQ(trochoid().base, base);
}

TEST_F(SchemaParameterViewTest, ANewListOfTheSameRowsUpdatesThemInPlace) {
    SchemaParameterView& form = makeView(
        {rows::doubleSlider("Inspector.Pattern.startAngleLabel", FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::startAngle), {0, 360}, {0})});
    SchemaRow* row = form.rows()[0];
    form.setDescriptors(
        {rows::doubleSlider("Inspector.Pattern.startAngleLabel", FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::startAngle), {0, 90}, {1})});
    // Keeping the same widget matters because the row may be in use while its range changes; only
    // the descriptor's settings are replaced.
    EXPECT_EQ(form.rows()[0], row);
    EXPECT_EQ(row->findChild<ParameterControl*>()->model().range, (platform::ClosedRange<double>{0, 90}));
    // A divider is another kind of row and cannot take over the slider's widget, so a new row is
    // made.
    form.setDescriptors({rows::divider()});
    EXPECT_NE(form.rows()[0], row);
}

TEST_F(SchemaParameterViewTest, ALengthRowShowsTheDisplayUnitAndWritesOnlyEdits) {
    const FieldBinding<double> offsetMM = FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::formulaPenOffset);
    const auto setOffset = [this](double millimeters) {
        auto config = std::make_shared<TrochoidConfig>(trochoid());
        // In formula mode, where the document keeps the offset rather than deriving it.
        config->parameterMode = ParameterMode::formula;
        config->formulaPenOffset = millimeters;
        // Stored without an undo manager, so that the checks for an empty history below see only
        // what the field itself records.
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    };
    // The stored length is in millimetres and the text is in the display unit: 12.3 mm is 1.23 cm,
    // and 0.1 mm is about 0.0039 in, which shows as 0.00. Writing that text back would turn 0.1
    // into 0.
    const struct {
        LengthUnit unit;
        double storedMM;
        QString shown;
    } cases[] = {
        {LengthUnit::millimeters, 12.3, "12.3 mm"},
        {LengthUnit::centimeters, 12.3, "1.23 cm"},
        {LengthUnit::inches, 25.4, "1.00 in"},
        {LengthUnit::inches, 0.1, "0.00 in"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.shown.toStdString());
        AppSettings::setDisplayUnit(entry.unit);
        setOffset(entry.storedMM);
        makeView({rows::length("Inspector.Pattern.startAngleLabel", offsetMM, {0, 50})});
        ParameterControl& control =
            test::rowControl<LengthParameterControl>(*view, "Inspector.Pattern.startAngleLabel").control();
        EXPECT_EQ(control.text(), entry.shown);
        // Focus passing through the field leaves the stored length alone, however the unit rounds it.
        test::sendFocus(control.field(), QEvent::FocusIn);
        test::sendFocus(control.field(), QEvent::FocusOut);
        // Return commits the field as it stands. As the text was not edited, the commit must not
        // write the rounded number either.
        QTest::keyClick(&control.field(), Qt::Key_Return);
        EXPECT_EQ(trochoid().formulaPenOffset, entry.storedMM);
        EXPECT_FALSE(undoManager.canUndo());
    }

    // A typed length that the unit rounds to 0 stays above 0, in one step.
    AppSettings::setDisplayUnit(LengthUnit::inches);
    // The view is the one from the loop's last case, with 0.1 mm stored and inches shown.
    ParameterControl& control =
        test::rowControl<LengthParameterControl>(*view, "Inspector.Pattern.startAngleLabel").control();
    test::enter(control, "0.004");
    EXPECT_NEAR(trochoid().formulaPenOffset, 0.1, 1e-9);  // 0.1016 mm, to the tenth that the document keeps
    test::enter(control, "1");
    EXPECT_NEAR(trochoid().formulaPenOffset, 25.4, 1e-9);
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(trochoid().formulaPenOffset, 0.1);
    EXPECT_FALSE(undoManager.canUndo());

    // The row follows a change of the unit in place.
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    // The row takes up the new unit once pending events have run, so the text is not checked
    // before that.
    QApplication::processEvents();
    EXPECT_EQ(control.text(), "0.1 mm");
    // Changing the unit alters only the text; the stored length stays as it was.
    EXPECT_EQ(trochoid().formulaPenOffset, 0.1);
}

TEST_F(SchemaParameterViewTest, ANumberPairKeepsItsMinimumBelowItsMaximum) {
    const auto setPair = [this](double low, double high) {
        // Two values that the document keeps in formula mode.
        auto config = std::make_shared<TrochoidConfig>(trochoid());
        config->parameterMode = ParameterMode::formula;
        config->completeness = low;
        config->formulaPenOffset = high;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    };
    // The pair starts at 0.2 and 0.4 within a range of 0 to 1, shown with two decimals.
    setPair(0.2, 0.4);
    makeView({rows::minMax("Inspector.Pattern.startAngleLabel", "Inspector.Pattern.baseLabel",
                           FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::completeness),
                           FieldBinding<double>::of<TrochoidConfig>(&TrochoidConfig::formulaPenOffset), {0, 1}, {2})});
    auto& pair = test::rowControl<MinMaxParameterControl>(*view, "Inspector.Pattern.startAngleLabel");
    test::enter(*pair.minRow(), "0.7");
    // The typed 0.7 lies above the maximum, so the minimum stops at 0.4 and the maximum is not
    // pushed up.
    EXPECT_EQ(trochoid().completeness, 0.4);
    test::enter(*pair.maxRow(), "0.1");
    // The typed 0.1 lies below the minimum, now 0.4, so the maximum stays at 0.4. Nothing changed,
    // so this entry adds no step.
    EXPECT_EQ(trochoid().formulaPenOffset, 0.4);
    test::enter(*pair.maxRow(), "1.5");
    // Upward the maximum is limited only by the row's range, so 1.5 becomes 1.
    EXPECT_EQ(trochoid().formulaPenOffset, 1);
    EXPECT_EQ(pair.maxRow()->text(), "1.00");
    undoManager.undo();
    EXPECT_EQ(trochoid().formulaPenOffset, 0.4);
    // Three entries were typed but two undos reach the starting pair, because the one that was
    // held to its old value recorded nothing.
    undoManager.undo();
    EXPECT_EQ(trochoid().completeness, 0.2);
    EXPECT_FALSE(undoManager.canUndo());
}

}  // namespace
}  // namespace penloom
