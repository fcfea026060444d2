#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace penloom {

/// The pattern tab's editor of an imported drawing: the file it came from, a warning while that file was missing when
/// the document was opened, and a button that replaces the drawing with another SVG file as one undo step.
class SVGLayerSection : public QWidget {
public:
    /// The protocol must outlive the section.
    SVGLayerSection(LayerPtr layer, PatternEditProtocol& protocol, QWidget* parent = nullptr);
    ~SVGLayerSection() override;

    /// Asks for the SVG file; none when the user cancels. A file dialog unless replaced.
    std::function<std::optional<std::filesystem::path>()> chooseSVGFile;
    /// Shows why a replacement failed, naming the file. A message box unless replaced.
    std::function<void(const QString& fileName, const QString& message)> showImportError;
    /// Tells what the new drawing left out, naming the file. A message box unless replaced.
    std::function<void(const QString& fileName, const QString& message)> showImportNotice;

    /// Replaces the drawing with the file that `chooseSVGFile` gives.
    void replaceSVG();
    void replaceSVGFile(const std::filesystem::path& file);

    [[nodiscard]] QLabel& fileNameLabel() const noexcept { return *fileName_; }
    [[nodiscard]] QWidget& missingRow() const noexcept { return *missing_; }
    [[nodiscard]] QPushButton& replaceButton() const noexcept { return *replace_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void showFileName();

    LayerPtr layer_;
    PatternEditProtocol& protocol_;
    QLabel* fileName_;
    QWidget* missing_;
    QPushButton* replace_;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
