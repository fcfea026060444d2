/*
 * Sends wheel turns to the inspector's controls while a `WheelGuard` filters the application's
 * events, and checks that values stay as they are. One test lines up individual controls in a
 * scroll area and counts every write they make; the other uses a whole `InspectorPanel` on a real
 * document. Both show and activate the window first, then collect the parts that can take focus,
 * then turn the wheel over each in turn. That order matters, because parts are collected by their
 * visibility.
 */
#include "Penloom/inspector/InspectorPanel.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/MarginField.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PositionAnchorPicker.h"
#include "Penloom/inspector/TristateCheckbox.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/widgets/WheelGuard.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

/// The wheel guard of the application, in place before any widget is built.
class WheelOverControlsTest : public testing::Test {
protected:
    WheelOverControlsTest() { qApp->installEventFilter(&guard); }
    // The filter is taken off while `guard` still exists, since members are destroyed after this
    // body has run.
    ~WheelOverControlsTest() override { qApp->removeEventFilter(&guard); }

    /// Every widget below `root` that the pointer can rest on and that could take the focus.
    static std::vector<QWidget*> focusableParts(const QWidget& root) {
        // Visibility requires a shown window, so this finds nothing before `activate` has run.
        // Scroll bars are skipped because moving them is what the wheel is for.
        std::vector<QWidget*> parts;
        for (QWidget* widget : root.findChildren<QWidget*>())
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QScrollBar*>(widget))
                parts.push_back(widget);
        return parts;
    }

    // Returns void because ASSERT_TRUE needs it. If the window does not become active, the helper
    // ends there and the calling test goes on.
    static void activate(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setFocus();  // not the first control, which activating the window focuses
    }

    WheelGuard guard;
};

// Every kind of value control of the inspector and its sheets, one below the other in a scrolling panel.
TEST_F(WheelOverControlsTest, TheWheelOverAnyValueControlScrollsThePanelAndChangesNothing) {
    // These locals are captured by reference in the callbacks below. They are declared before
    // `area`, so they outlive the controls that use them.
    int writes = 0;
    double number = 5;
    double low = 2;
    double high = 8;
    const auto read = [](double& value) { return [&value] { return value; }; };
    const auto write = [&writes](double& value) {
        return [&writes, &value](double written) {
            value = written;
            ++writes;
        };
    };
    // Takes no arguments, so it can be connected to signals of different signatures.
    const auto count = [&writes] { ++writes; };

    QScrollArea area;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(new ParameterControl("Number", {.range = {0, 10}, .format = {1}}, read(number), write(number)));
    column->addWidget(new LengthParameterControl("Length", {0, 10}, read(number), write(number)));
    column->addWidget(new MinMaxParameterControl("Min", "Max", {read(low), write(low)}, {read(high), write(high)},
                                                 {0, 10}, {MinMaxParameterControl::Style::Number{.format = {1}}}));
    column->addWidget(new MarginField("Margin", read(number), write(number)));
    column->addWidget(new PositionAnchorPicker([&writes](PositionAnchor) { ++writes; }));
    auto* segments = new SegmentedControl({"One", "Two", "Three"});
    // Set before `onChoose` is assigned, so the preparation cannot count as a write. The combo box
    // and the spin box are likewise filled before their signals are connected, as filling an empty
    // combo box changes its index from -1 to 0.
    segments->setCurrentIndex(0);
    segments->onChoose = [&writes](int) { ++writes; };
    column->addWidget(segments);
    column->addWidget(new TristateCheckbox(TristateState::off, count));
    auto* combo = new QComboBox;
    combo->addItems({"One", "Two", "Three"});
    QObject::connect(combo, &QComboBox::currentIndexChanged, count);
    column->addWidget(combo);
    auto* checkBox = new QCheckBox("Check");
    QObject::connect(checkBox, &QCheckBox::toggled, count);
    column->addWidget(checkBox);
    auto* spinBox = new QSpinBox;
    // Inside the default range of 0 to 99, so a step in either direction would show. At a limit, a
    // step beyond it would go unnoticed.
    spinBox->setValue(50);
    QObject::connect(spinBox, &QSpinBox::valueChanged, count);
    column->addWidget(spinBox);
    // Makes the content far taller than the 400 pixel area, which gives the scroll bar room to
    // move.
    column->addSpacing(3000);
    area.setWidget(content);
    area.resize(300, 400);
    activate(area);

    const std::vector<QWidget*> parts = focusableParts(*content);
    // Keeps the loop from passing on an empty or shortened list. Some controls contribute several
    // parts, so the number exceeds that of the widgets added.
    ASSERT_GE(parts.size(), 14U);
    for (QWidget* part : parts) {
        SCOPED_TRACE(part->metaObject()->className() + (" " + part->accessibleName()).toStdString());
        // Back to the top for every part: the controls lie there, and the check below needs a bar
        // that starts at 0.
        area.verticalScrollBar()->setValue(0);
        test::turnWheelOver(*part);
        // The second turn also catches a control that would take the focus on the first and react
        // to the next.
        test::turnWheelOver(*part);
        EXPECT_GT(area.verticalScrollBar()->value(), 0);
        EXPECT_FALSE(part->hasFocus());
    }
    EXPECT_EQ(writes, 0);
    // The values are read directly too, so the result does not hang on the change signals alone.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(spinBox->value(), 50);
}

// Scrolling down the whole panel of a text layer and of a pattern layer with the pointer over each control in turn.
TEST_F(WheelOverControlsTest, ScrollingTheInspectorNeverChangesTheDocument) {
    const std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    InspectorPanel panel{editor, selection};
    panel.resize(InspectorPanel::kWidth, 500);

    for (const std::size_t index : {1, 0}) {
        const LayerPtr& layer = document->model().layers[index];
        SCOPED_TRACE(layer->name());
        selection.setSelectedLayerIDs({layer->id()});
        // Lets pending work from the new selection finish before the parts are collected. Pointers
        // gathered earlier could belong to widgets of the previous layer.
        QApplication::processEvents();
        activate(panel);  // rebuilding the tab may leave the window inactive here
        const LayerAttributes before = layer->attributes();
        const std::vector<QWidget*> parts = focusableParts(*panel.tabView());
        ASSERT_GE(parts.size(), 5U);
        auto* scroll = panel.findChild<QScrollArea*>();
        for (QWidget* part : parts) {
            // Brings the part into view first, as those further down the panel may lie outside the
            // visible area.
            scroll->ensureWidgetVisible(part);
            test::turnWheelOver(*part);
            test::turnWheelOver(*part);
        }
        // An edit through the panel's editor would leave an undo step. Comparing the attributes
        // also catches a change that was not recorded.
        EXPECT_FALSE(undoManager.canUndo()) << undoManager.undoActionName();
        EXPECT_TRUE(layer->attributes().isIdentical(before));
    }
}

}  // namespace
}  // namespace penloom
