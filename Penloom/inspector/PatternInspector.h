#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/patterns/config/SystemRandomSource.h"

#include <QScrollArea>

class QLabel;

namespace penloom {

class PatternBodyEditor;

/// The inspector panel until it has tabs: the pattern body editor of the one selected pattern layer, or a hint. It
/// owns the edit protocol that the editors share, so that an edit keeps to its layer when the selection moves.
class PatternInspector : public QScrollArea {
    Q_OBJECT

public:
    PatternInspector(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~PatternInspector() override;

    [[nodiscard]] PatternEditProtocol& protocol() noexcept { return protocol_; }
    /// Null unless one pattern layer is selected.
    [[nodiscard]] PatternBodyEditor* bodyEditor() const noexcept { return bodyEditor_; }

private:
    void follow();

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    PatternEditProtocol protocol_;
    SystemRandomSource random_;
    QLabel* hint_;
    PatternBodyEditor* bodyEditor_ = nullptr;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
