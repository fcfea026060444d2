#pragma once

#include "Penloom/inspector/PatternSection.h"
#include "platform/system/CancellationToken.h"

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace penloom {

class SchemaParameterView;
class WarningLabel;

/// The section of a ridgeline layer: the mode, the source and its rows, the imported table's block while the source
/// is a table, then the geometry that every source shares. Each edit and each import is one undo step.
class RidgelinePatternSection final : public PatternSection {
public:
    RidgelinePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    RidgelinePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
    ~RidgelinePatternSection() override;

    /// Asks for the table to import; none when the user cancels. A file dialog unless replaced.
    std::function<std::optional<std::filesystem::path>()> chooseCSVFile;
    /// Shows why an import failed. A message box unless replaced.
    std::function<void(const QString& fileName, const QString& message)> showImportError;

    /// The example data set that the program ships, fitted to the page.
    void importExampleData();
    /// The file that `chooseCSVFile` gives, read and parsed in the background; the table arrives later as its own
    /// undo step, or the failure is shown then.
    void importCSVFile();
    void importCSVFile(const std::filesystem::path& file);

    [[nodiscard]] SchemaParameterView& sourceRows() const noexcept { return *sourceRows_; }
    [[nodiscard]] SchemaParameterView& geometryRows() const noexcept { return *geometryRows_; }
    [[nodiscard]] QWidget& tableBlock() const noexcept { return *tableBlock_; }
    [[nodiscard]] WarningLabel& tableWarning() const noexcept { return *tableWarning_; }
    [[nodiscard]] QLabel& tableFileName() const noexcept { return *tableFileName_; }
    [[nodiscard]] QLabel& tableShape() const noexcept { return *tableShape_; }
    [[nodiscard]] QPushButton& exampleButton() const noexcept { return *exampleButton_; }
    [[nodiscard]] QPushButton& csvButton() const noexcept { return *csvButton_; }

protected:
    void refreshContent(const PatternConfig& config) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void showTable(const PatternConfig& config);
    void showFileName();
    void report(const std::optional<std::string>& failure, const std::filesystem::path& file);

    SchemaParameterView* sourceRows_ = nullptr;
    QWidget* tableBlock_ = nullptr;
    WarningLabel* tableWarning_ = nullptr;
    QLabel* tableFileName_ = nullptr;
    QLabel* tableShape_ = nullptr;
    QPushButton* exampleButton_ = nullptr;
    QPushButton* csvButton_ = nullptr;
    SchemaParameterView* geometryRows_ = nullptr;
    QString fileName_;
    platform::CancellationToken imports_;  ///< Cancelled with the section: a table read for it is dropped.
};

}  // namespace penloom
