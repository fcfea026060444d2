/*
 * Edits the stroke values of a style model through three length controls and a colour button. The
 * controls read and write the model through callbacks, so the section keeps no stroke value of its
 * own. It calls refresh() itself after a reset or a chosen colour; after a change made elsewhere
 * its owner has to call it.
 */
#include "Penloom/inspector/StrokeSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/ColorText.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/ColorSwatch.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QFormLayout>
#include <QPushButton>

namespace penloom {
namespace {

// The order must match the enum's values, because row() uses the value as an index: the gap
// control is built third, so StrokeField::gap has to be 2. kLabels follows the same order.
constexpr StrokeField kFields[] = {StrokeField::width, StrokeField::dash, StrokeField::gap};
constexpr const char* kLabels[] = {"Inspector.Style.widthLabel", "Inspector.Style.dashLabel",
                                   "Inspector.Style.gapLabel"};

// The range for width leaves out zero, while those for dash and gap include it.
platform::ClosedRange<double> rangeOf(StrokeField field) {
    return field == StrokeField::width ? platform::ClosedRange<double>{0.01, 3} : platform::ClosedRange<double>{0, 20};
}

// Text that doesn't parse as a colour gives black. Alpha is dropped, so the swatch and the dialog
// get an opaque colour.
QColor toQColorOrBlack(const std::string& text) {
    const platform::Color color = colorFromHex(text).value_or(platform::Color{0, 0, 0, 1});
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

}  // namespace

StrokeSection::StrokeSection(StyleTabModel& model, QWidget* parent)
    : QWidget(parent), model_(model), color_(new QPushButton) {
    // The dialog returns an invalid colour when it is cancelled. That becomes an empty optional,
    // which the click handler takes as no change.
    chooseColor = [this](const QColor& current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, this, localizedText("Inspector.Style.colorLabel"));
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(4);
    column->addWidget(new ResettableSectionHeader(localizedText("Inspector.Tab.strokeLabel"), {}, [this] {
        // The settings are read at each reset, so a default changed since construction counts.
        // Fields other than width and colour keep the initial values of LayerStrokeStyle.
        LayerStrokeStyle defaults;
        defaults.width = AppSettings::defaultStrokeWidthMM();
        defaults.color = AppSettings::defaultStrokeColor();
        model_.resetStroke(defaults);
        refresh();
    }));
    for (std::size_t i = 0; i < 3; ++i) {
        const StrokeField field = kFields[i];
        rows_[i] = new LengthParameterControl(
            localizedText(kLabels[i]), rangeOf(field), [this, field] { return model_.strokeValue(field); },
            [this, field](double value) { model_.setStrokeValue(field, value); }, [this] { model_.commitStroke(); });
        column->addWidget(rows_[i]);
    }
    auto* colorRow = new QFormLayout;
    color_->setAccessibleName(localizedText("Inspector.Style.colorLabel"));
    color_->setFixedWidth(44);
    colorRow->addRow(localizedText("Inspector.Style.colorLabel"), color_);
    column->addLayout(colorRow);
    connect(color_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> chosen = chooseColor(toQColorOrBlack(model_.color()))) {
            model_.setColor(hexString(platform::Color{chosen->redF(), chosen->greenF(), chosen->blueF(), 1}));
            refresh();
        }
    });
    refresh();
}

LengthParameterControl& StrokeSection::row(StrokeField field) const {
    return *rows_[static_cast<std::size_t>(field)];
}

void StrokeSection::refresh() {
    for (std::size_t i = 0; i < 3; ++i) {
        rows_[i]->setHint(model_.isMixed(kFields[i]) ? localizedText("Inspector.Style.mixedHint") : QString());
        rows_[i]->refresh();
    }
    row(StrokeField::gap).setVisible(model_.showsGap());
    const std::string color = model_.color();
    showSwatch(*color_, toQColorOrBlack(color));
    color_->setToolTip(model_.isColorMixed() ? localizedText("Inspector.Style.mixedHint") : orvane::toQt(color));
}

}  // namespace penloom
