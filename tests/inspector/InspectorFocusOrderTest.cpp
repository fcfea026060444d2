#include "Penloom/inspector/InspectorPanel.h"

#include "Penloom/inspector/LayersStrip.h"
#include "Penloom/inspector/LayerSplitSection.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace penloom {
namespace {

/// Whether `next` stands after `widget` in reading order: on a lower row, or further right on the same row.
bool readsAfter(const QRect& widget, const QRect& next) {
    if (next.top() >= widget.center().y())
        return true;
    if (next.center().y() < widget.top())
        return false;
    return next.center().x() > widget.center().x();
}

std::string describe(const QWidget& widget, const QWidget& view) {
    const QRect area(widget.mapTo(&view, QPoint()), widget.size());
    const QString name = widget.accessibleName().isEmpty() ? widget.objectName() : widget.accessibleName();
    return std::string(widget.metaObject()->className()) + " \"" + name.toStdString() + "\" at " +
           std::to_string(area.x()) + "," + std::to_string(area.y()) + " " + std::to_string(area.width()) + "×" +
           std::to_string(area.height());
}

class InspectorFocusOrderTest : public testing::Test {
protected:
    void SetUp() override {
        // A contour field, whose dedicated section stands between its kind's button and the split section.
        contour = std::make_shared<Layer>(LayerAttributes{.name = "Contours", .body = LayerBody::preset(PatternKind::contourField)});
        editor.insertLayer(contour, 0);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(panel);
        window.resize(InspectorPanel::kWidth, 900);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void pump() {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        test::settle();
    }

    /// The widgets of the tab's view that Tab reaches, from its tab's button on, until the focus leaves the view.
    std::vector<QWidget*> walk(InspectorTab tab) {
        panel->tabButton(tab).click();
        pump();
        QWidget& view = *panel->tabView();
        // A view's pop-ups, made as it is built, may have taken the window's activation.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        panel->tabButton(tab).setFocus();
        std::vector<QWidget*> walked;
        for (int press = 0; press < 300; ++press) {
            if (!QApplication::focusWidget()) {
                ADD_FAILURE() << "the focus is lost after " << walked.size() << " stops, active: "
                              << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                               : "none")
                              << " " << (QApplication::activePopupWidget() != nullptr);
                break;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !view.isAncestorOf(focus)) {
                if (!walked.empty())
                    break;
                continue;
            }
            if (std::ranges::find(walked, focus) != walked.end())
                break;
            walked.push_back(focus);
        }
        return walked;
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    QWidget window;
    InspectorPanel* panel = new InspectorPanel(editor, selection);
    LayerPtr contour;
};

// Tab goes through each tab of the inspector as its controls stand on screen, row after row and left to right, and
// reaches every control that takes the focus, for each kind of layer.
TEST_F(InspectorFocusOrderTest, TabFollowsTheControlsOnScreenInEveryTab) {
    const std::vector<LayerPtr> layers = document->model().layers;
    for (const LayerPtr& layer : layers) {
        selection.setSelectedLayerIDs({layer->id()});
        for (const InspectorTab tab : platform::allCases<InspectorTab>()) {
            SCOPED_TRACE(layer->name() + ", tab " + std::string(platform::caseName(tab)));
            const std::vector<QWidget*> walked = walk(tab);
            QWidget& view = *panel->tabView();
            std::vector<QWidget*> stops;
            for (QWidget* widget : view.findChildren<QWidget*>())
                if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled() &&
                    !widget->focusProxy())
                    stops.push_back(widget);
            for (QWidget* stop : stops)
                EXPECT_NE(std::ranges::find(walked, stop), walked.end()) << "never reached: " << describe(*stop, view);
            for (std::size_t index = 1; index < walked.size(); ++index) {
                const QWidget& before = *walked[index - 1];
                const QWidget& next = *walked[index];
                EXPECT_TRUE(readsAfter(QRect(before.mapTo(&view, QPoint()), before.size()),
                                       QRect(next.mapTo(&view, QPoint()), next.size())))
                    << describe(before, view) << " is followed by " << describe(next, view);
            }
        }
    }
}

// The case that was met: with a way of splitting chosen, Tab goes from the split picker on to the split's own controls
// below it, not back up to the pattern's.
TEST_F(InspectorFocusOrderTest, FromTheSplitPickerTabGoesToTheSplitsControls) {
    selection.setSelectedLayerIDs({contour->id()});
    pump();
    // The editor of the layer selected before may wait hidden to be deleted.
    LayerSplitSection* split = nullptr;
    for (LayerSplitSection* each : panel->tabView()->findChildren<LayerSplitSection*>())
        if (each->isVisibleTo(&window))
            split = each;
    ASSERT_NE(split, nullptr);
    auto* picker = split->findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->count(), 2);
    picker->setCurrentIndex(1);
    Q_EMIT picker->activated(1);
    pump();
    const std::vector<QWidget*> walked = walk(InspectorTab::pattern);
    const auto found = std::ranges::find(walked, picker);
    ASSERT_NE(found, walked.end());
    ASSERT_NE(found + 1, walked.end());
    QWidget& view = *panel->tabView();
    EXPECT_TRUE(split->isAncestorOf(*(found + 1))) << describe(**(found + 1), view);
    EXPECT_GT((*(found + 1))->mapTo(&view, QPoint()).y(), picker->mapTo(&view, QPoint()).y())
        << describe(**(found + 1), view);
}

// Tab from a control before the panel comes in at its first control, the layers list, and goes through the panel once,
// through the tab's view as from its tab's button, before it comes back round: a row that hands its focus to a control
// of its own never stays behind in the window's order, where Tab would jump from outside to that control.
TEST_F(InspectorFocusOrderTest, TabFromBeforeThePanelComesInAtTheLayersListAndGoesThroughThePanelOnce) {
    auto* before = new QPushButton("Before");
    static_cast<QBoxLayout*>(window.layout())->insertWidget(0, before);
    const std::vector<LayerPtr> layers = document->model().layers;
    for (const LayerPtr& layer : layers) {
        selection.setSelectedLayerIDs({layer->id()});
        for (const InspectorTab tab : platform::allCases<InspectorTab>()) {
            SCOPED_TRACE(layer->name() + ", tab " + std::string(platform::caseName(tab)));
            const std::vector<QWidget*> fromTheButton = walk(tab);
            QWidget& view = *panel->tabView();
            before->setFocus();
            std::vector<QWidget*> walked;
            std::vector<QWidget*> inTheView;
            for (int press = 0; press < 300; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                if (!focus || focus == before)
                    break;
                if (walked.empty()) {
                    EXPECT_EQ(focus, &panel->layersStrip().list()) << describe(*focus, *panel);
                }
                if (std::ranges::find(walked, focus) != walked.end()) {
                    ADD_FAILURE() << "reached again: " << describe(*focus, *panel);
                    break;
                }
                walked.push_back(focus);
                if (view.isAncestorOf(focus))
                    inTheView.push_back(focus);
            }
            EXPECT_EQ(QApplication::focusWidget(), before) << "Tab never comes back round";
            EXPECT_EQ(inTheView, fromTheButton);
        }
    }
}

}  // namespace
}  // namespace penloom
