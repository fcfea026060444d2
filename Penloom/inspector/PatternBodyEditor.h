#pragma once

#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/inspector/model/KindEditorTable.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <QWidget>

#include <optional>

class QMenu;
class QToolButton;
class QVBoxLayout;

namespace penloom {

class RandomSource;

/// The editor of a pattern layer's body: a header naming the layer's kind, which is also the menu that changes it,
/// then the kind's editor as `KindEditorTable` chooses it and, for the kinds that draw a glyph at every point, the
/// element section. Every editor edits through the one `PatternEditProtocol`. The editor is built again when the
/// layer's kind changes, an undo included, and updates in place otherwise.
class PatternBodyEditor : public QWidget {
    Q_OBJECT

public:
    /// `selection` is the window's, for the sections whose actions select a layer; it must outlive the editor.
    PatternBodyEditor(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                      DocumentSelection* selection = nullptr, QWidget* parent = nullptr);
    ~PatternBodyEditor() override;

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    [[nodiscard]] QToolButton& kindButton() const noexcept { return *kindButton_; }
    /// The kinds grouped by family, one sub-menu each, then the pattern browser.
    [[nodiscard]] QMenu& kindMenu() const noexcept { return *kindMenu_; }
    /// Opens the pattern browser for a preset of this layer. The pick is taken while this editor lives.
    void openPatternBrowser();
    /// What the kind editor is at the moment.
    [[nodiscard]] KindEditorTable::Choice editorChoice() const noexcept { return choice_; }
    /// The kind's editor, null when the layer has none; the element section, null when there is none.
    [[nodiscard]] QWidget* kindEditor() const noexcept { return kindEditor_; }
    [[nodiscard]] QWidget* elementSection() const noexcept { return elementSection_; }

private:
    void buildMenu();
    /// Builds the editors again when the layer's kind or configuration type is not the one they were built for.
    void rebuildIfNeeded();

    LayerPtr layer_;
    PatternEditProtocol& protocol_;
    RandomSource& random_;
    DocumentSelection* selection_;
    QToolButton* kindButton_;
    QMenu* kindMenu_;
    QVBoxLayout* editors_;
    QWidget* kindEditor_ = nullptr;
    QWidget* elementSection_ = nullptr;
    KindEditorTable::Choice choice_ = KindEditorTable::Choice::nothing;
    std::optional<PatternKind> builtKind_;
    const std::type_info* builtType_ = nullptr;
    platform::Connection layerConnection_;
    PatternBrowserSession::Request browserRequest_;
};

}  // namespace penloom
