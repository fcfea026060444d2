#pragma once

#include "Penloom/inspector/model/TextSectionModel.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPlainTextEdit;

namespace penloom {

class ResettableSectionHeader;
class TextLayoutControls;
class TextShapeControls;

/// The pattern tab's editor of a text layer: the text and its stroke font, then the shape, layout and alignment
/// groups. Typing writes at every keystroke (the box fitted to the text once its measure in the background ends) and
/// commits when the editor loses the focus; the font picker commits after its choice. The groups follow the document's
/// changes in place.
class TextSection : public QWidget {
public:
    /// The protocol must outlive the section.
    TextSection(LayerPtr layer, PatternEditProtocol& protocol, QWidget* parent = nullptr);
    ~TextSection() override;

    [[nodiscard]] TextSectionModel& model() noexcept { return model_; }
    [[nodiscard]] ResettableSectionHeader& textHeader() const noexcept { return *textHeader_; }
    [[nodiscard]] QPlainTextEdit& textEditor() const noexcept { return *editor_; }
    [[nodiscard]] QComboBox& fontPicker() const noexcept { return *fontPicker_; }
    [[nodiscard]] TextShapeControls& shapeControls() const noexcept { return *shape_; }
    [[nodiscard]] TextLayoutControls& layoutControls() const noexcept { return *layout_; }

    /// Shows the stored values; the text the user is typing stays.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFontPicker();
    void showFont();

    TextSectionModel model_;
    ResettableSectionHeader* textHeader_;
    QPlainTextEdit* editor_;
    QComboBox* fontPicker_;
    TextShapeControls* shape_;
    TextLayoutControls* layout_;
    std::vector<StrokeFontIdentifier> fonts_;  ///< The picker's fonts, by item data.
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
