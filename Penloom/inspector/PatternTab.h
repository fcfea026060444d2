#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/patterns/config/SystemRandomSource.h"

#include <QWidget>

class QLabel;

namespace penloom {

class PatternBodyEditor;

/// The first tab: the editor of the one selected layer's body (the pattern body editor for a pattern layer, the text
/// or SVG section for a text or imported layer, a summary for the calibration figure), or a placeholder for no layer or
/// several. It owns the edit protocol that the editors share, so that an edit keeps to its layer when the selection
/// moves.
class PatternTab : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the tab.
    PatternTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~PatternTab() override;

    [[nodiscard]] PatternEditProtocol& protocol() noexcept { return protocol_; }
    /// Null unless one pattern layer is selected.
    [[nodiscard]] PatternBodyEditor* bodyEditor() const noexcept { return bodyEditor_; }
    /// The placeholder's title; hidden while an editor is shown.
    [[nodiscard]] QLabel& placeholderTitle() const noexcept { return *title_; }

private:
    void follow();

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    PatternEditProtocol protocol_;
    SystemRandomSource random_;
    QWidget* placeholder_;
    QLabel* title_;
    QLabel* description_;
    PatternBodyEditor* bodyEditor_ = nullptr;
    QWidget* summary_ = nullptr;
    LayerPtr shownLayer_;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
