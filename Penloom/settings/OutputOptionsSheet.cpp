/*
 * Shows the paper, stroke and font segments one at a time in a dialog, with a picker above them
 * and Done below. Picker and page stack share one index: a choice in the picker calls showSegment,
 * which sets both, and currentSegment reads it back from the stack. The settings signal recomputes
 * whether Done is enabled. The segments write the settings themselves, so accepting the dialog has
 * nothing to save.
 */
#include "Penloom/settings/OutputOptionsSheet.h"

#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/settings/OutputOptionsSegments.h"
#include "Penloom/settings/model/OutputOptions.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace penloom {
namespace {

// The scroll area takes ownership of `content`. With the horizontal bar off, the content follows
// the area's width and scrolls by height; whatever cannot shrink to that width is cut off.
QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

}  // namespace

OutputOptionsSheet::OutputOptionsSheet(QWidget* parent)
    : QDialog(parent),
      picker_(new SegmentedControl({localizedText("Settings.OutputOptions.segmentPaper"),
                                    localizedText("Settings.OutputOptions.segmentStroke"),
                                    localizedText("Settings.OutputOptions.segmentFont")})),
      pages_(new QStackedWidget), paper_(new PaperSegment), stroke_(new StrokeSegment), fonts_(new FontSegment) {
    setWindowTitle(localizedText("Settings.OutputOptions.modalTitle"));
    // Each segment scrolls, so the sheet may be as low as a small screen needs.
    setMinimumSize(480, 320);
    resize(560, 680);
    // The order here fixes the page indexes and must match the order of the picker's labels, so
    // that 1 means stroke in both.
    for (QWidget* segment : std::initializer_list<QWidget*>{paper_, stroke_, fonts_})
        pages_->addWidget(scrolling(segment));

    auto* buttons = new QDialogButtonBox;
    done_ = buttons->addButton(localizedText("Settings.OutputOptions.done"), QDialogButtonBox::AcceptRole);
    done_->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addSpacing(12);
    column->addWidget(picker_, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(pages_, 1);
    column->addWidget(buttons);

    picker_->onChoose = [this](int index) { showSegment(index); };
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    const auto updateDone = [this] { done_->setEnabled(OutputOptions::isDoneEnabled()); };
    settingsConnection_ = AppSettings::appSettingsDidChange().connect(updateDone);
    // The signal reports later changes only, so the first state is set by hand.
    updateDone();
    showSegment(0);
    orvane::fitToScreen(*this);
}

OutputOptionsSheet::~OutputOptionsSheet() = default;

void OutputOptionsSheet::showSegment(int index) {
    picker_->setCurrentIndex(index);
    pages_->setCurrentIndex(index);
}

int OutputOptionsSheet::currentSegment() const {
    return pages_->currentIndex();
}

}  // namespace penloom
