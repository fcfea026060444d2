#pragma once

#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/inspector/model/LayersStripModel.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QListWidget;
class QMenu;
class QToolButton;

namespace penloom {

class LayerRow;

/// The top of the inspector: the document's layers, one `LayerRow` each with the first layer on top, and under them
/// the add menu and the delete and duplicate buttons. The list's selection is the window's selection of layers; rows
/// are dragged to reorder. Ctrl+Delete deletes the selected layers, Delete the selected mask and Ctrl+D duplicates;
/// none of them acts while the keyboard focus is in a text field. Main thread only.
class LayersStrip : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the strip.
    LayersStrip(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~LayersStrip() override;

    [[nodiscard]] LayersStripModel& model() noexcept { return model_; }
    [[nodiscard]] QListWidget& list() const noexcept { return *list_; }
    /// The row of the layer at this index of the document's list.
    [[nodiscard]] LayerRow* row(int index) const;
    [[nodiscard]] QToolButton& addButton() const noexcept { return *add_; }
    [[nodiscard]] QMenu& addMenu() const noexcept { return *addMenu_; }
    [[nodiscard]] QToolButton& deleteButton() const noexcept { return *delete_; }
    [[nodiscard]] QToolButton& duplicateButton() const noexcept { return *duplicate_; }

    /// Asks for the SVG file to import; none when the user cancels. A file dialog unless replaced.
    std::function<std::optional<std::filesystem::path>()> chooseSVGFile;
    /// Shows why an import failed. A message box unless replaced.
    std::function<void(const QString& message)> showImportError;
    /// Tells what an import left out of the drawing. A message box unless replaced.
    std::function<void(const QString& message)> showImportNotice;

    void addPatternLayer(PatternKind kind, std::int64_t presetIndex = 0);
    /// Opens the pattern browser for a new layer of the picked preset. The pick is taken while this strip lives.
    void openPatternBrowser();
    void addTextLayer();
    /// Imports the file that `chooseSVGFile` gives.
    void importSVGLayer();
    void importSVGFile(const std::filesystem::path& file);
    void addCalibrationLayer();

    /// Whether a text field has the keyboard focus, in which the strip's keys are the field's.
    [[nodiscard]] static bool isTypingInField();

private:
    void buildAddMenu();
    /// Rebuilds the rows when the layers are other ones or in another order, then follows the selection.
    void refresh();
    void followSelection();
    void takeListSelection();
    void updateButtons();

    LayersStripModel model_;
    QListWidget* list_;
    QToolButton* add_;
    QMenu* addMenu_;
    QToolButton* delete_;
    QToolButton* duplicate_;
    std::vector<LayerPtr> shownLayers_;
    bool isFollowing_ = false;
    std::vector<platform::Connection> connections_;
    PatternBrowserSession::Request browserRequest_;
};

}  // namespace penloom
