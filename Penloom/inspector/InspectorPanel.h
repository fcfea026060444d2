#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/inspector/model/InspectorTab.h"

#include <QWidget>

#include <array>

class QScrollArea;
class QToolButton;

namespace penloom {

class LayersStrip;
class PatternTab;

/// The right-hand column of a document window: the layers strip, a bar of three tab buttons and, scrolling below
/// them, the selected tab. The first tab's button is named after the type of the one selected layer. Only the
/// selected tab exists; a new panel starts on the pattern tab.
class InspectorPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 300;

    /// Both must outlive the panel.
    InspectorPanel(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~InspectorPanel() override;

    [[nodiscard]] InspectorTab selectedTab() const noexcept { return selectedTab_; }
    void selectTab(InspectorTab tab);
    [[nodiscard]] QToolButton& tabButton(InspectorTab tab) const;
    [[nodiscard]] LayersStrip& layersStrip() const noexcept { return *strip_; }
    /// The view of the selected tab.
    [[nodiscard]] QWidget* tabView() const noexcept { return tabView_; }
    /// Null unless the pattern tab is shown.
    [[nodiscard]] PatternTab* patternTab() const;

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// Sets each button's title and icon where they differ from the shown ones; all of them with `redraws`.
    void updateTabButtons(bool redraws = false);

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    LayersStrip* strip_;
    std::array<QToolButton*, 3> tabButtons_{};
    /// The symbol each button shows: an icon is drawn anew whenever it is set, which every edit would cost.
    std::array<std::string_view, 3> tabSymbols_{};
    QScrollArea* scroll_;
    QWidget* tabView_ = nullptr;
    InspectorTab selectedTab_ = InspectorTab::pattern;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
