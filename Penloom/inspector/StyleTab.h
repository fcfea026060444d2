#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <QWidget>

namespace penloom {

class MasksSection;

/// The output tab: with exactly one layer selected, the masks section of that layer; a hint otherwise.
class StyleTab : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the tab.
    StyleTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~StyleTab() override;

    /// Null unless one layer is selected.
    [[nodiscard]] MasksSection* masksSection() const noexcept { return masks_; }

private:
    void follow();

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    QWidget* hint_;
    MasksSection* masks_ = nullptr;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
