/*
 * Shows the page's size, orientation, colour and margins and sends each edit to model_. The data
 * runs in a circle: a control writes through the model, and refresh then reads the page again and
 * sets the controls from it. The document's change signal and the settings signal lead to the same
 * refresh, so undo and changed paper sizes need no path of their own. entries_ and the items of
 * the paper box are refilled together, since a chosen index is looked up in entries_.
 */
#include "Penloom/inspector/PageTab.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/ColorText.h"
#include "Penloom/inspector/MarginField.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/ColorSwatch.h"
#include "Penloom/widgets/LocalizedText.h"
#include "Penloom/widgets/PaperSizePicker.h"
#include "Penloom/widgets/SegmentedControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace penloom {
namespace {

// The order here must match both kSideLabels and the numeric values of the Side enum, because
// marginField uses a side's value as an index into margins_.
constexpr PageTabModel::Side kSides[] = {PageTabModel::Side::top, PageTabModel::Side::bottom, PageTabModel::Side::left,
                                         PageTabModel::Side::right};
constexpr std::string_view kSideLabels[] = {"Inspector.Document.marginTopLabel", "Inspector.Document.marginBottomLabel",
                                            "Inspector.Document.marginLeftLabel",
                                            "Inspector.Document.marginRightLabel"};

constexpr int kPaperPickerCharacters = 12;

// Text that can't be read as a colour gives white, and any alpha is dropped, so the swatch and the
// dialog start from an opaque colour.
QColor toQColorOrWhite(const std::string& text) {
    const platform::Color color = colorFromHex(text).value_or(platform::Color::white());
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

}  // namespace

PageTab::PageTab(DocumentEditor& editor, QWidget* parent)
    : QWidget(parent), model_(editor), paperSize_(new PaperSizePicker),
      orientation_(new SegmentedControl(
          {localizedText("PageOrientation.portrait"), localizedText("PageOrientation.landscape")})),
      color_(new QPushButton) {
    chooseColor = [this](const QColor& current) -> std::optional<QColor> {
        const QColor chosen =
            QColorDialog::getColor(current, this, localizedText("Inspector.Document.backgroundColorLabel"));
        // A cancelled dialog returns an invalid colour, which becomes an empty optional; the click
        // handler then writes nothing.
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(8);

    column->addWidget(
        new ResettableSectionHeader(localizedText("Inspector.Document.paperHeader"), {}, [this] { resetPaper(); }));
    auto* paper = new QFormLayout;
    paper->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // As wide as the inspector gives it, whatever the length of a paper name of the user's own, which it then cuts
    // short before its size: a wider picker would push the tab past the inspector's edge.
    paperSize_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    paperSize_->setMinimumContentsLength(kPaperPickerCharacters);
    paper->addRow(localizedText("Inspector.Document.pageSizeLabel"), paperSize_);
    orientation_->segment(0)->setIcon(orvane::icon("portrait"));
    orientation_->segment(1)->setIcon(orvane::icon("landscape"));
    paper->addRow(localizedText("Inspector.Document.orientationLabel"), orientation_);
    color_->setAccessibleName(localizedText("Inspector.Document.backgroundColorLabel"));
    color_->setFixedWidth(44);
    paper->addRow(localizedText("Inspector.Document.backgroundColorLabel"), color_);
    column->addLayout(paper);

    addSectionHeader(*column, new ResettableSectionHeader(localizedText("Inspector.Document.marginsHeader"), {},
                                                          [this] { resetMargins(); }));
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < 4; ++i) {
        const PageTabModel::Side side = kSides[i];
        margins_[i] = new MarginField(
            localizedText(kSideLabels[i]), [this, side] { return PageTabModel::margin(model_.page().margins, side); },
            [this, side](double millimeters) { model_.setMargin(side, millimeters); });
        // Two fields to a line: index 1, bottom, goes to row 0, column 1, and index 2, left, to
        // row 1, column 0.
        grid->addWidget(margins_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    column->addLayout(grid);
    column->addStretch(1);

    // The activated signal comes only from a choice by the user, so setting the index in refresh
    // doesn't write to the page.
    connect(paperSize_, &QComboBox::activated, this, [this](int index) {
        // The box may hold one item more than entries_, the page's own unlisted size. With five
        // entries, indexes 0 to 4 choose a paper and index 5 writes nothing.
        if (index >= 0 && index < static_cast<int>(entries_.size()))
            model_.choosePaperSize(entries_, entries_[static_cast<std::size_t>(index)].identifier);
        refresh();
    });
    // Index 1 stands for landscape both here and in refresh, and the segments' icons follow the
    // same order. The refresh afterwards sets the control to what the page now holds.
    orientation_->onChoose = [this](int index) {
        model_.setOrientation(index == 1 ? PageOrientation::landscape : PageOrientation::portrait);
        refresh();
    };
    connect(color_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> chosen = chooseColor(toQColorOrWhite(model_.page().color))) {
            model_.setColor(hexString(platform::Color{chosen->redF(), chosen->greenF(), chosen->blueF(), 1}));
            refresh();
        }
    });
    documentConnection_ = editor.document()->changed.connect([this] { refresh(); });
    // The paper sizes and the unit are settings, which may change on any thread.
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([self = QPointer(this)] {
        // On the GUI thread this runs at once; from any other thread it is queued there, as
        // widgets may be used only on that thread. The tab can be destroyed before a queued call
        // runs, so self is tested inside the call, and qApp serves as the context.
        QMetaObject::invokeMethod(qApp, [self] {
            if (self)
                self->refresh();
        });
    });
    // shownUnit_ is still empty here, so this first refresh passes the unit to all four margin
    // fields.
    refresh();
}

PageTab::~PageTab() = default;

MarginField& PageTab::marginField(PageTabModel::Side side) const {
    return *margins_[static_cast<std::size_t>(side)];
}

void PageTab::refresh() {
    const DocumentProperties& page = model_.page();
    const LengthUnit unit = AppSettings::displayUnit();
    entries_ = PaperSizeCatalog::fromSettings().enabledEntries();
    {
        // Clearing and refilling the box changes its current index, which must not reach listeners
        // as if a new paper had been picked.
        const QSignalBlocker blocker(paperSize_);
        paperSize_->clear();
        for (const PaperSizeEntry& entry : entries_)
            paperSize_->addItem(orvane::toQt(entry.label(page.orientation, unit)));
        const std::optional<PaperSizeIdentifier> selected = PageTabModel::selectedEntry(entries_, page.pageSize);
        // The index starts one past the last entry, where the extra item would go. With four
        // entries and no match it stays 4, and the item added below gets just that index; a match
        // replaces it with the entry's own.
        int current = paperSize_->count();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (selected && entries_[i].identifier == *selected)
                current = static_cast<int>(i);
        if (!selected)
            paperSize_->addItem(orvane::toQt(PageTabModel::currentSizeLabel(page, unit)));
        paperSize_->setCurrentIndex(current);
    }
    orientation_->setCurrentIndex(page.orientation == PageOrientation::landscape ? 1 : 0);
    const QColor paperColor = toQColorOrWhite(page.color);
    showSwatch(*color_, paperColor);
    color_->setToolTip(orvane::toQt(page.color));
    for (MarginField* field : margins_) {
        // setUnit also replaces text that is being typed, so it is called only when the unit has
        // really changed; refresh alone spares such text.
        if (unit != shownUnit_)
            field->setUnit(unit);
        field->refresh();
    }
    // Stored after the loop, so that all four fields are compared with the previous unit.
    shownUnit_ = unit;
}

}  // namespace penloom
