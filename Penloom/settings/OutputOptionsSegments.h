#pragma once

#include "Penloom/document/page/CustomPaperSize.h"
#include "Penloom/settings/model/FontOptions.h"
#include "Penloom/widgets/PaperSizePicker.h"
#include "platform/system/Signal.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QColor;
class QComboBox;
class QPushButton;

namespace penloom {

class LengthParameterControl;
class SegmentedControl;
class ToggleList;

/// Picks a colour; none when the user cancels. Replaceable in tests.
using ColorChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

/// A segment of the output options sheet. It writes each change to the settings at once and shows them again,
/// in place, whenever they change.
class OutputOptionsSegment : public QWidget {
    Q_OBJECT

public:
    explicit OutputOptionsSegment(QWidget* parent = nullptr);

    /// Shows the settings as they are now.
    virtual void refresh() = 0;

protected:
    /// Calls `refresh` after every change of the settings.
    void followSettings();

private:
    platform::Connection settingsConnection_;
};

/// The paper sizes on offer with the user's own, and the page and margin defaults of new documents.
class PaperSegment : public OutputOptionsSegment {
    Q_OBJECT

public:
    explicit PaperSegment(QWidget* parent = nullptr);
    void refresh() override;

    ColorChooser chooseColor;

    [[nodiscard]] ToggleList& sizes() const noexcept { return *sizes_; }
    [[nodiscard]] QPushButton* addButton() const noexcept { return add_; }
    [[nodiscard]] PaperSizePicker* defaultPaperPicker() const noexcept { return paper_; }
    [[nodiscard]] SegmentedControl* orientationPicker() const noexcept { return orientation_; }
    [[nodiscard]] QPushButton* colorButton() const noexcept { return color_; }
    [[nodiscard]] LengthParameterControl& margin(std::size_t side) const { return *margins_.at(side); }

private:
    void editSize(const QString& title, const CustomPaperSize& size);

    ToggleList* sizes_;
    QPushButton* add_;
    PaperSizePicker* paper_;
    SegmentedControl* orientation_;
    QPushButton* color_;
    std::array<LengthParameterControl*, 4> margins_{};
};

/// The stroke width and colour of new layers.
class StrokeSegment : public OutputOptionsSegment {
    Q_OBJECT

public:
    explicit StrokeSegment(QWidget* parent = nullptr);
    void refresh() override;

    ColorChooser chooseColor;

    [[nodiscard]] LengthParameterControl& width() const noexcept { return *width_; }
    [[nodiscard]] QPushButton* colorButton() const noexcept { return color_; }

private:
    LengthParameterControl* width_;
    QPushButton* color_;
};

/// The stroke fonts on offer with the user's own, and the font and height of new text layers.
class FontSegment : public OutputOptionsSegment {
    Q_OBJECT

public:
    explicit FontSegment(QWidget* parent = nullptr);
    void refresh() override;

    [[nodiscard]] ToggleList& fonts() const noexcept { return *fonts_; }
    [[nodiscard]] QPushButton* addButton() const noexcept { return add_; }
    [[nodiscard]] QComboBox* defaultFontPicker() const noexcept { return font_; }
    [[nodiscard]] LengthParameterControl& height() const noexcept { return *height_; }

private:
    void editFont(const FontOptions::FontDraft& draft);

    FontOptions options_;
    ToggleList* fonts_;
    QPushButton* add_;
    QComboBox* font_;
    LengthParameterControl* height_;
};

/// Shows a colour text as a swatch on a button; unreadable text shows as `fallback`.
void showColor(QPushButton& button, const std::string& hex, const QColor& fallback);
/// The eight-digit text of an opaque colour.
[[nodiscard]] std::string opaqueHex(const QColor& color);

}  // namespace penloom
