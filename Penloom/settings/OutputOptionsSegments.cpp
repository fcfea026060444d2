/*
 * Builds the paper, stroke and font segments of the output options. Each constructor lays out its
 * widgets, wires them to the settings models, then calls followSettings and refresh, in that order
 * at the very end because refresh writes to the widgets. After that, control runs in a circle: a
 * handler stores a choice, a settings change calls refresh, and refresh reads the stored values
 * back into lists, pickers and swatches. Rows and pickers are tied to entries by text keys or by
 * position, so the code that fills them and the code that reads them must agree.
 */
#include "Penloom/settings/OutputOptionsSegments.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/ColorText.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/settings/CustomFontSheet.h"
#include "Penloom/settings/CustomPaperSizeSheet.h"
#include "Penloom/settings/SettingsRows.h"
#include "Penloom/settings/model/OutputOptions.h"
#include "Penloom/settings/model/PaperOptions.h"
#include "Penloom/widgets/ColorSwatch.h"
#include "Penloom/widgets/LocalizedText.h"
#include "Penloom/widgets/PaperSizePicker.h"
#include "Penloom/widgets/SegmentedControl.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>

namespace penloom {
namespace {

// Runs parallel to kSideLabels and to the margin controls: index 2 is the left margin in all
// three. A change of order here needs the same change in the labels.
constexpr double DocumentMargins::*kSides[] = {&DocumentMargins::top, &DocumentMargins::bottom, &DocumentMargins::left,
                                               &DocumentMargins::right};
constexpr std::string_view kSideLabels[] = {"Inspector.Document.marginTopLabel", "Inspector.Document.marginBottomLabel",
                                            "Inspector.Document.marginLeftLabel",
                                            "Inspector.Document.marginRightLabel"};

QVBoxLayout* column(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(16, 8, 16, 12);
    layout->setSpacing(6);
    return layout;
}

// Flat and aligned to the left, so that it reads as a further row beneath the list.
QPushButton* makeAddButton(std::string_view key) {
    auto* button = new QPushButton(orvane::icon("plus"), localizedText(key));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setStyleSheet("QPushButton { text-align: left; padding-left: 24px; }");
    return button;
}

// The usual value of chooseColor in the segments. The dialog returns an invalid colour when it is
// cancelled, which becomes nullopt so that callers store nothing.
std::optional<QColor> chooseWithDialog(const QColor& current, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(current, parent, localizedText("Settings.OutputOptions.colorLabel"));
    return chosen.isValid() ? std::optional(chosen) : std::nullopt;
}

QPushButton* makeColorButton() {
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    button->setFixedWidth(44);
    button->setAccessibleName(localizedText("Settings.OutputOptions.colorLabel"));
    return button;
}

/// Fills a picker with texts in place, keeping it when they are the same, and chooses `current` without telling.
constexpr int kPaperPickerCharacters = 24;

// Equal counts are required before any text is compared, which also keeps the index within the
// vector. With the rows A, B and the texts A, C the loop stops at the second row and the picker is
// refilled; with A, B again only the choice is set. A `current` of -1 leaves nothing chosen.
void fill(QComboBox& picker, const std::vector<QString>& texts, int current) {
    const QSignalBlocker blocker(&picker);
    bool same = picker.count() == static_cast<int>(texts.size());
    for (int i = 0; same && i < picker.count(); ++i)
        same = picker.itemText(i) == texts[static_cast<std::size_t>(i)];
    if (!same) {
        picker.clear();
        for (const QString& text : texts)
            picker.addItem(text);
    }
    picker.setCurrentIndex(current);
}

// The prefix keeps the two kinds of identifier apart, so a standard name can never equal the key
// of a custom size. An identifier holding the string "x" gives "standard:x".
std::string key(const PaperSizeIdentifier& identifier) {
    if (const auto* id = std::get_if<platform::Uuid>(&identifier.value))
        return "custom:" + id->toString();
    return "standard:" + std::get<std::string>(identifier.value);
}

std::string key(const StrokeFontIdentifier& identifier) {
    if (const auto bundled = identifier.bundledFont())
        return "bundled:" + std::string(platform::caseName(*bundled));
    // Reached only for a font that is not bundled, and relies on such an identifier having a
    // custom ID, since the optional is dereferenced unchecked.
    return "custom:" + identifier.customID()->toString();
}

}  // namespace

// Text that cannot be read as a colour shows the fallback in the swatch, while the tooltip still
// gives the stored text as it is.
void showColor(QPushButton& button, const std::string& hex, const QColor& fallback) {
    const auto color = colorFromHex(hex);
    const QColor shown = color ? QColor::fromRgbF(static_cast<float>(color->red), static_cast<float>(color->green),
                                                  static_cast<float>(color->blue))
                               : fallback;
    showSwatch(button, shown);
    button.setToolTip(orvane::toQt(hex));
}

// The alpha is set to 1 whatever the dialog returned, so a half transparent red is stored as the
// same red, fully opaque.
std::string opaqueHex(const QColor& color) {
    return hexString(platform::Color{color.redF(), color.greenF(), color.blueF(), 1});
}

OutputOptionsSegment::OutputOptionsSegment(QWidget* parent) : QWidget(parent) {}

// Called by the derived constructors once their widgets exist, not by the base constructor,
// because a notification leads straight to refresh and so to those widgets.
void OutputOptionsSegment::followSettings() {
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([this] { refresh(); });
}

// chooseColor is a replaceable member that starts out as the dialog. The order of the two
// orientation names fixes their indices, portrait 0 and landscape 1, which the icons, onChoose and
// refresh all use.
PaperSegment::PaperSegment(QWidget* parent)
    : OutputOptionsSegment(parent), chooseColor(chooseWithDialog), sizes_(new ToggleList),
      add_(makeAddButton("Settings.OutputOptions.addCustom")), paper_(new PaperSizePicker),
      orientation_(new SegmentedControl({orvane::toQt(localizedName(PageOrientation::portrait)),
                                         orvane::toQt(localizedName(PageOrientation::landscape))})),
      color_(makeColorButton()) {
    QVBoxLayout* layout = column(this);
    layout->addWidget(new ResettableSectionHeader(localizedText("Settings.OutputOptions.paperSizesSection"), {},
                                                  [] { PaperOptions::resetPaperSizes(); }));
    layout->addWidget(sizes_);
    layout->addWidget(add_, 0, Qt::AlignLeading);

    addSectionHeader(*layout, new ResettableSectionHeader(localizedText("Settings.OutputOptions.paperDefaultsSection"),
                                                          {}, [] { PaperOptions::resetPaperDefaults(); }));
    auto* defaults = new QFormLayout;
    defaults->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    paper_->setAccessibleName(localizedText("Settings.OutputOptions.paperSizeLabel"));
    // As wide as the form gives it, whatever the length of a name of the user's own, which it then cuts short.
    paper_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    paper_->setMinimumContentsLength(kPaperPickerCharacters);
    defaults->addRow(localizedText("Settings.OutputOptions.paperSizeLabel"), paper_);
    for (const auto& [index, icon] : {std::pair{0, "portrait"}, std::pair{1, "landscape"}}) {
        // The cast result is used without a check, so the segments of the control have to be tool
        // buttons.
        auto* segment = qobject_cast<QToolButton*>(orientation_->segment(index));
        segment->setIcon(orvane::icon(icon));
        segment->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    defaults->addRow(localizedText("Settings.OutputOptions.orientationLabel"), orientation_);
    defaults->addRow(localizedText("Settings.OutputOptions.colorLabel"), color_);
    layout->addLayout(defaults);

    addSectionHeader(*layout, new ResettableSectionHeader(localizedText("Settings.OutputOptions.marginDefaultsSection"),
                                                          {}, [] { PaperOptions::resetMarginDefaults(); }));
    for (std::size_t i = 0; i < std::size(kSides); ++i) {
        // Copied into a local and captured by value, since the two callbacks run long after the
        // loop variable is gone. Each control thereby reads and writes its own side.
        const auto side = kSides[i];
        margins_[i] = new LengthParameterControl(
            localizedText(kSideLabels[i]), {0, OutputOptions::kMaxMarginMM},
            [side] { return PaperOptions::margin(side); },
            [side](double millimetres) { PaperOptions::setMargin(side, millimetres); });
        layout->addWidget(margins_[i]);
    }
    layout->addStretch(1);

    connect(add_, &QPushButton::clicked, this, [this] {
        // The new size exists only in the sheet at first; it is stored by the callback in editSize
        // when the user saves.
        editSize(localizedText("Settings.OutputOptions.addCustomTitle"), PaperOptions::newCustomPaperSize());
    });
    connect(paper_, &QComboBox::activated, this, [](int index) {
        // The row is an index into the enabled entries, the same list in the same order that
        // refresh puts into the picker. The list is read anew here, and the bounds check covers a
        // row that it no longer has.
        const auto entries = OutputOptions::paperCatalog().enabledEntries();
        if (index >= 0 && index < static_cast<int>(entries.size()))
            PaperOptions::setDefaultPaperSizeSelection(entries[static_cast<std::size_t>(index)].identifier);
    });
    orientation_->onChoose = [](int index) {
        const PageOrientation chosen = index == 1 ? PageOrientation::landscape : PageOrientation::portrait;
        // Choosing the orientation that is already stored writes nothing.
        if (chosen != PageSettings::defaultOrientation())
            PageSettings::setDefaultOrientation(chosen);
    };
    connect(color_, &QPushButton::clicked, this, [this] {
        // If the stored colour is unreadable the dialog starts from white, the same fallback that
        // refresh gives the swatch.
        const auto current = colorFromHex(AppSettings::defaultPageColor()).value_or(platform::Color::white());
        if (const auto chosen =
                chooseColor(QColor::fromRgbF(static_cast<float>(current.red), static_cast<float>(current.green),
                                             static_cast<float>(current.blue)),
                            this))
            AppSettings::setDefaultPageColor(opaqueHex(*chosen));
    });
    followSettings();
    refresh();
}

// Builds the whole list from one catalog read, then fills the default picker from the enabled
// entries of that same catalog, so both show the same state.
void PaperSegment::refresh() {
    const PaperSizeCatalog catalog = OutputOptions::paperCatalog();
    const LengthUnit unit = AppSettings::displayUnit();
    std::vector<ToggleList::Row> rows;
    // Adds a heading row and then one row for each entry. The heading is added even when the group
    // is empty. Its toggle acts on the whole group, and the row callbacks hold copies of the
    // entries because they outlive this call.
    const auto group = [&](const std::vector<PaperSizeEntry>& entries, std::string_view title, bool isCustom) {
        // The state is captured along with the entries, so a click on the heading is judged by
        // what the row showed, until the next refresh replaces it.
        const TristateState state = groupState(entries);
        rows.push_back({.key = std::string(title),
                        .text = localizedText(title),
                        .indented = false,
                        .state = state,
                        .actions = {.onToggle = [entries, state] { PaperOptions::togglePaperGroup(entries, state); }}});
        for (const PaperSizeEntry& entry : entries) {
            ToggleList::Row row{.key = key(entry.identifier),
                                .text = orvane::toQt(entry.label(PageOrientation::portrait, unit)),
                                .state = entry.isEnabled ? TristateState::on : TristateState::off,
                                .actions = {.onToggle = [entry] { PaperOptions::togglePaperSize(entry); }},
                                .hasButtons = isCustom};
            if (isCustom) {
                row.actions.onEdit = [this, identifier = entry.identifier] {
                    // The size is looked up when the button is pressed, not when the row is built;
                    // if none is found, no sheet opens.
                    if (const auto size = PaperOptions::customPaperSizeToEdit(identifier))
                        editSize(localizedText("Settings.OutputOptions.editCustomTitle"), *size);
                };
                row.actions.onDelete = [identifier = entry.identifier] {
                    PaperOptions::deleteCustomPaperSize(identifier);
                };
            } else {
                // Only built-in sizes toggle on a click anywhere in the row. Custom rows get edit
                // and delete buttons instead.
                row.actions.onRowClick = [entry] { PaperOptions::togglePaperSize(entry); };
            }
            rows.push_back(std::move(row));
        }
    };
    group(catalog.metric, "Settings.OutputOptions.metricSection", false);
    group(catalog.imperial, "Settings.OutputOptions.imperialSection", false);
    group(catalog.customs, "Settings.OutputOptions.customSection", true);
    sizes_->setRows(std::move(rows));

    const auto enabled = catalog.enabledEntries();
    const PaperSizeIdentifier chosen = PaperOptions::defaultPaperSizeSelection();
    std::vector<QString> labels;
    int current = -1;
    for (const PaperSizeEntry& entry : enabled) {
        // Read before the label is added, so the count so far is the row of this entry: with two
        // labels in place, the third entry gives 2. If the default size is not among the enabled
        // ones, the picker shows no choice.
        if (entry.identifier == chosen)
            current = static_cast<int>(labels.size());
        labels.push_back(orvane::toQt(entry.label(PageOrientation::portrait, unit)));
    }
    fill(*paper_, labels, current);
    orientation_->setCurrentIndex(PageSettings::defaultOrientation() == PageOrientation::landscape ? 1 : 0);
    showColor(*color_, AppSettings::defaultPageColor(), Qt::white);
    for (LengthParameterControl* margin : margins_)
        margin->refresh();
}

void PaperSegment::editSize(const QString& title, const CustomPaperSize& size) {
    // Opens without blocking: editSize returns while the sheet is still up, and the size is stored
    // later by the callback. The segment is the parent, and the sheet deletes itself on closing.
    auto* sheet = new CustomPaperSizeSheet(
        title, size, [](const CustomPaperSize& saved) { PaperOptions::saveCustomPaperSize(saved); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

// The width control gets its range and a getter and setter for the stored value, always in
// millimetres, so this segment needs no handler of its own for it.
StrokeSegment::StrokeSegment(QWidget* parent)
    : OutputOptionsSegment(parent), chooseColor(chooseWithDialog),
      width_(new LengthParameterControl(
          localizedText("Settings.OutputOptions.strokeWidthLabel"),
          {OutputOptions::kMinStrokeWidthMM, OutputOptions::kMaxStrokeWidthMM},
          [] { return AppSettings::defaultStrokeWidthMM(); },
          [](double millimetres) { OutputOptions::setDefaultStrokeWidthMM(millimetres); })),
      color_(makeColorButton()) {
    QVBoxLayout* layout = column(this);
    layout->addWidget(new ResettableSectionHeader(localizedText("Settings.OutputOptions.strokeDefaultsSection"), {},
                                                  [] { OutputOptions::resetStrokeDefaults(); }));
    layout->addWidget(width_);
    auto* form = new QFormLayout;
    form->addRow(localizedText("Settings.OutputOptions.colorLabel"), color_);
    layout->addLayout(form);
    layout->addStretch(1);
    connect(color_, &QPushButton::clicked, this, [this] {
        // Black stands in for an unreadable stored colour, both here and in the swatch. A
        // cancelled dialog leaves the setting alone.
        const auto current = colorFromHex(AppSettings::defaultStrokeColor()).value_or(platform::Color::black());
        if (const auto chosen =
                chooseColor(QColor::fromRgbF(static_cast<float>(current.red), static_cast<float>(current.green),
                                             static_cast<float>(current.blue)),
                            this))
            AppSettings::setDefaultStrokeColor(opaqueHex(*chosen));
    });
    followSettings();
    refresh();
}

void StrokeSegment::refresh() {
    width_->refresh();
    showColor(*color_, AppSettings::defaultStrokeColor(), Qt::black);
}

// Unlike the paper picker, the font picker mixes headings with choices, so its rows cannot serve
// as indices into the enabled fonts.
FontSegment::FontSegment(QWidget* parent)
    : OutputOptionsSegment(parent), fonts_(new ToggleList), add_(makeAddButton("Settings.OutputOptions.addCustomFont")),
      font_(new QComboBox), height_(new LengthParameterControl(
                                localizedText("Settings.OutputOptions.fontHeightLabel"),
                                {OutputOptions::kMinFontHeightMM, OutputOptions::kMaxFontHeightMM},
                                [] { return AppSettings::defaultFontHeightMM(); },
                                [](double millimetres) { OutputOptions::setDefaultFontHeightMM(millimetres); })) {
    QVBoxLayout* layout = column(this);
    layout->addWidget(new ResettableSectionHeader(localizedText("Settings.OutputOptions.fontsSection"), {},
                                                  [] { FontOptions::resetFontList(); }));
    layout->addWidget(fonts_);
    layout->addWidget(add_, 0, Qt::AlignLeading);
    addSectionHeader(*layout, new ResettableSectionHeader(localizedText("Settings.OutputOptions.fontDefaultsSection"),
                                                          {}, [] { FontOptions::resetFontDefaults(); }));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    font_->setAccessibleName(localizedText("Settings.OutputOptions.fontLabel"));
    form->addRow(localizedText("Settings.OutputOptions.fontLabel"), font_);
    layout->addLayout(form);
    layout->addWidget(height_);
    layout->addStretch(1);

    connect(add_, &QPushButton::clicked, this, [this] { editFont(FontOptions::addCustomFontDraft()); });
    connect(font_, &QComboBox::activated, this, [this](int index) {
        // The font is found by the key stored with the row, not by position. With two sans fonts
        // and one serif font, the rows are heading, font, font, heading, font, so row 4 is the
        // third font. A heading has no key and matches nothing.
        const QVariant data = font_->itemData(index);
        for (const StrokeFontEntry& entry : OutputOptions::fontCatalog().enabledEntries())
            if (key(entry.identifier) == data.toString().toStdString())
                FontOptions::setDefaultFontSelection(entry.identifier);
    });
    followSettings();
    refresh();
}

// Fills the toggle list with all fonts by category, then rebuilds the default picker with the
// enabled ones from the same catalog.
void FontSegment::refresh() {
    const StrokeFontCatalog catalog = OutputOptions::fontCatalog();
    std::vector<ToggleList::Row> rows;
    for (const StrokeFontCatalog::Group& group : catalog.entriesByCategory()) {
        const TristateState state = groupState(group.entries);
        rows.push_back({.key = std::string(platform::caseName(group.category)),
                        .text = orvane::toQt(displayName(group.category)),
                        .indented = false,
                        .state = state,
                        .actions = {.onToggle = [this, entries = group.entries, state] {
                            options_.toggleFontGroup(entries, state);
                        }}});
        for (const StrokeFontEntry& entry : group.entries) {
            // Having a custom ID is what marks a font as the user's own; it decides whether the
            // row gets its edit and delete actions.
            const bool isCustom = entry.identifier.customID().has_value();
            ToggleList::Row row{.key = key(entry.identifier),
                                .text = orvane::toQt(entry.name),
                                .state = entry.isEnabled ? TristateState::on : TristateState::off,
                                .actions = {.onToggle = [this, entry] { options_.toggleFont(entry); },
                                            .onRowClick = [this, entry] { options_.fontRowTapped(entry); }},
                                .hasButtons = isCustom};
            if (isCustom) {
                row.actions.onEdit = [this, identifier = entry.identifier] {
                    // The draft is fetched at the time of the click; without one, nothing opens.
                    if (const auto draft = FontOptions::editCustomFontDraft(identifier))
                        editFont(*draft);
                };
                row.actions.onDelete = [this, identifier = entry.identifier] { options_.deleteCustomFont(identifier); };
            }
            rows.push_back(std::move(row));
        }
    }
    fonts_->setRows(std::move(rows));

    // Grouped by category, each group under its name, which cannot be chosen.
    const StrokeFontIdentifier chosen = FontOptions::defaultFontSelection();
    // clear, the added rows and the new choice would each be able to signal a change of index,
    // though the user chose nothing.
    const QSignalBlocker blocker(font_);
    font_->clear();
    for (const StrokeFontCatalog::Group& group : catalog.enabledEntriesByCategory()) {
        font_->addItem(orvane::toQt(displayName(group.category)));
        // The heading was added last, so it sits at count() - 1. The cast relies on the picker
        // still having the standard item model that QComboBox creates by default; with another
        // model it would give null.
        QStandardItem& heading = *qobject_cast<QStandardItemModel*>(font_->model())->item(font_->count() - 1);
        heading.setEnabled(false);
        QFont bold = font_->font();
        bold.setBold(true);
        heading.setFont(bold);
        for (const StrokeFontEntry& entry : group.entries) {
            // The key travels as item data beside the visible name, so two fonts with the same
            // name can still be told apart.
            font_->addItem(orvane::toQt(entry.name), orvane::toQt(key(entry.identifier)));
            // The choice is set as soon as its row exists. With one heading and one font before it
            // in the same group, the chosen font is row 2.
            if (entry.identifier == chosen)
                font_->setCurrentIndex(font_->count() - 1);
        }
    }
    height_->refresh();
}

void FontSegment::editFont(const FontOptions::FontDraft& draft) {
    // The callback uses the segment after this method has returned; the sheet is a child of the
    // segment, so it goes when the segment does. The replaced file name is passed on untouched for
    // options_ to deal with.
    auto* sheet = new CustomFontSheet(
        orvane::toQt(draft.title), draft.font, draft.isEditing,
        [this](const CustomStrokeFont& font, const std::optional<std::string>& replacedFileName) {
            options_.saveCustomFont(font, replacedFileName);
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

}  // namespace penloom
