#pragma once

#include "platform/system/Signal.h"

#include <QDialog>

class QPushButton;
class QStackedWidget;

namespace penloom {

class FontSegment;
class PaperSegment;
class SegmentedControl;
class StrokeSegment;

/// The sheet of the paper sizes, stroke defaults and stroke fonts that new documents and layers use. Every control
/// writes its setting at once; Done only closes the sheet, and is there while at least one paper size and one font
/// are on offer.
class OutputOptionsSheet : public QDialog {
    Q_OBJECT

public:
    explicit OutputOptionsSheet(QWidget* parent = nullptr);
    ~OutputOptionsSheet() override;

    /// Shows the segment at `index`: paper, stroke or font.
    void showSegment(int index);

    [[nodiscard]] SegmentedControl* segmentPicker() const noexcept { return picker_; }
    [[nodiscard]] PaperSegment& paper() const noexcept { return *paper_; }
    [[nodiscard]] StrokeSegment& stroke() const noexcept { return *stroke_; }
    [[nodiscard]] FontSegment& fonts() const noexcept { return *fonts_; }
    [[nodiscard]] QPushButton* doneButton() const noexcept { return done_; }
    [[nodiscard]] int currentSegment() const;

private:
    SegmentedControl* picker_;
    QStackedWidget* pages_;
    PaperSegment* paper_;
    StrokeSegment* stroke_;
    FontSegment* fonts_;
    QPushButton* done_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
