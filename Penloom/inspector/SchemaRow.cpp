/*
 * Turns a parameter descriptor into a row widget of the class that suits its control;
 * SchemaRow::make picks the class. A row reaches the configuration through its binding and the
 * field that its descriptor names: user input is written first and then closed with endEdit, while
 * refresh carries the stored value back to the widgets. setDescriptor exchanges the descriptor
 * under a living row, so handlers look their field up in descriptor_ at the time of each call.
 */
#include "Penloom/inspector/SchemaRow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/Separator.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/widgets/AccessibleName.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "platform/base/Conversion.h"
#include "platform/base/Overloaded.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace penloom {
namespace {

using Descriptor = ParameterDescriptor;

// The descriptor must hold exactly this kind of control, as std::get throws
// std::bad_variant_access for another. A row can therefore only take over descriptors of the kind
// that it was made for.
template <typename Control>
[[nodiscard]] const Control& controlOf(const Descriptor& descriptor) {
    return std::get<Control>(descriptor.control);
}

// The column has no outer margins, because the form that holds the rows sets the distance between
// them.
QVBoxLayout* plainColumn(QWidget* widget) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    return column;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3. The
// conversion goes through saturatingCast because a plain cast of a double outside the target's
// range is undefined behaviour.
[[nodiscard]] std::int64_t wholeNumber(double value) {
    return platform::saturatingCast<std::int64_t>(std::round(value));
}

// A row for a field of type double. The control is given functions instead of a value: it reads
// through get, writes through set and closes a change through endEdit, so refresh only has to make
// it read again.
class DoubleSliderRow final : public SchemaRow {
public:
    DoubleSliderRow(const Descriptor& descriptor, ConfigBinding binding) : SchemaRow(descriptor, std::move(binding)) {
        const auto& slider = controlOf<Descriptor::DoubleSlider>(descriptor_);
        // The functions fetch the field from descriptor_ each time. A field copied at construction
        // would stay that of the first descriptor after setDescriptor.
        control_ = new ParameterControl(
            orvane::toQt(slider.label), model(slider),
            [this] { return get(controlOf<Descriptor::DoubleSlider>(descriptor_).field); },
            [this](double value) { set(controlOf<Descriptor::DoubleSlider>(descriptor_).field, value); },
            [this] { endEdit(); });
        plainColumn(this)->addWidget(control_);
        // Focus given to the row passes on to its control, so a caller can focus a row without
        // knowing its kind.
        setFocusProxy(control_);
    }

    void setDescriptor(Descriptor descriptor) override {
        // The base call must come first, since the label and the model below are read from the
        // descriptor that it stores.
        SchemaRow::setDescriptor(std::move(descriptor));
        const auto& slider = controlOf<Descriptor::DoubleSlider>(descriptor_);
        control_->setLabel(orvane::toQt(slider.label));
        control_->setModel(model(slider));
    }
    void refresh() override { control_->refresh(); }

private:
    static ParameterControlModel model(const Descriptor::DoubleSlider& slider) {
        return {.range = slider.range, .format = slider.format};
    }

    ParameterControl* control_;
};

// A whole-number field behind a control that works in doubles. Values are widened when read and
// rounded by wholeNumber when written, so a position of 7.6 is stored as 8.
class IntSliderRow final : public SchemaRow {
public:
    IntSliderRow(const Descriptor& descriptor, ConfigBinding binding) : SchemaRow(descriptor, std::move(binding)) {
        const auto& slider = controlOf<Descriptor::IntSlider>(descriptor_);
        control_ = new ParameterControl(
            orvane::toQt(slider.label), model(slider),
            [this] { return static_cast<double>(get(controlOf<Descriptor::IntSlider>(descriptor_).field)); },
            [this](double value) { set(controlOf<Descriptor::IntSlider>(descriptor_).field, wholeNumber(value)); },
            [this] { endEdit(); });
        plainColumn(this)->addWidget(control_);
        setFocusProxy(control_);
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        const auto& slider = controlOf<Descriptor::IntSlider>(descriptor_);
        control_->setLabel(orvane::toQt(slider.label));
        control_->setModel(model(slider));
    }
    void refresh() override { control_->refresh(); }

private:
    static ParameterControlModel model(const Descriptor::IntSlider& slider) {
        return {.range = {static_cast<double>(slider.range.lower), static_cast<double>(slider.range.upper)},
                .isInteger = true};
    }

    ParameterControl* control_;
};

/// A whole-number slider that shows a text of its own instead of a number field (the variation row shows none).
class CompactSliderRow final : public SchemaRow {
public:
    // Wires a bare slider by hand instead of using ParameterControl: onMove writes while the
    // slider moves and onEnd closes the edit, so one drag can write many times before endEdit
    // runs.
    CompactSliderRow(const Descriptor& descriptor, ConfigBinding binding)
        : SchemaRow(descriptor, std::move(binding)), label_(new QLabel), value_(new QLabel),
          slider_(new ContinuousSlider) {
        QVBoxLayout* column = plainColumn(this);
        auto* line = new QHBoxLayout;
        line->addWidget(label_, 0, Qt::AlignBaseline);
        line->addStretch(1);
        line->addWidget(value_, 0, Qt::AlignBaseline);
        column->addLayout(line);
        column->addWidget(slider_);
        orvane::setSecondaryForeground(*value_);
        setFocusProxy(slider_);
        slider_->onMove = [this](double position) {
            const auto& slider = controlOf<Descriptor::IntSlider>(descriptor_);
            // The descriptor turns the raw position into a stored value through setNearest, so
            // nothing is rounded here, unlike in IntSliderRow.
            this->binding().edit([&](RecordRef record) { slider.setNearest(record, position); });
        };
        slider_->onEnd = [this] { endEdit(); };
        // The labels and the range are still unset at this point, and these two calls fill them.
        // The class is final, so virtual calls from its constructor reach the versions below.
        setDescriptor(descriptor_);
        refresh();
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        const auto& slider = controlOf<Descriptor::IntSlider>(descriptor_);
        label_->setText(orvane::toQt(slider.label));
        // The caption is a separate label with no tie to the slider, so its text is also given to
        // the slider for assistive technology.
        setAccessibleNameIfChanged(*slider_, label_->text());
        slider_->setRange({static_cast<double>(slider.range.lower), static_cast<double>(slider.range.upper)});
        slider_->setSmallestChange(1);
    }
    void refresh() override {
        const auto& slider = controlOf<Descriptor::IntSlider>(descriptor_);
        const PatternConfigPtr config = this->binding().read();
        // The text is computed from the whole record, not just from this field, so it has to be
        // asked for again at each refresh. An empty result hides the label.
        const QString text = orvane::toQt(slider.displayValue(RecordView(*config)));
        value_->setText(text);
        value_->setVisible(!text.isEmpty());
        slider_->show(static_cast<double>(slider.field.get(RecordView(*config))));
    }

private:
    QLabel* label_;
    QLabel* value_;
    ContinuousSlider* slider_;
};

// A checkbox row. One click is a complete edit: the new state is written and the edit is closed at
// once.
class ToggleRow final : public SchemaRow {
public:
    ToggleRow(const Descriptor& descriptor, ConfigBinding binding)
        : SchemaRow(descriptor, std::move(binding)), box_(new QCheckBox) {
        plainColumn(this)->addWidget(box_);
        setFocusProxy(box_);
        // Only the user's clicks end an edit: a value brought back by undo, redo or reset must record nothing.
        connect(box_, &QCheckBox::clicked, this, [this](bool isOn) {
            set(controlOf<Descriptor::Toggle>(descriptor_).field, isOn);
            endEdit();
        });
        setDescriptor(descriptor_);
        refresh();
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        box_->setText(orvane::toQt(controlOf<Descriptor::Toggle>(descriptor_).label));
    }
    void refresh() override {
        // setChecked emits toggled when the state changes; blocking it keeps a value loaded from
        // the configuration from looking like input.
        const QSignalBlocker blocker(box_);
        box_->setChecked(get(controlOf<Descriptor::Toggle>(descriptor_).field));
    }

private:
    QCheckBox* box_;
};

// The order is kept, so the position of a text is still the index of its option.
std::vector<QString> qtTexts(const std::vector<std::string>& texts) {
    std::vector<QString> result;
    result.reserve(texts.size());
    for (const std::string& text : texts)
        result.push_back(orvane::toQt(text));
    return result;
}

// A choice shown as segments side by side. The index of the segment is itself the value written,
// so the order of the options in the descriptor decides what each stored index means.
class SegmentedPickerRow final : public SchemaRow {
public:
    SegmentedPickerRow(const Descriptor& descriptor, ConfigBinding binding)
        : SchemaRow(descriptor, std::move(binding)), label_(new QLabel),
          picker_(new SegmentedControl(qtTexts(controlOf<Descriptor::Picker>(descriptor).optionLabels))) {
        QVBoxLayout* column = plainColumn(this);
        column->addWidget(label_);
        column->addWidget(picker_);
        // The segments are reachable as widgets of their own, so the row needs one of them as its
        // focus target and takes the first.
        setFocusProxy(picker_->segment(0));
        picker_->onChoose = [this](int index) {
            set(controlOf<Descriptor::Picker>(descriptor_).selectedIndex, index);
            endEdit();
        };
        setDescriptor(descriptor_);
        refresh();
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        const auto& picker = controlOf<Descriptor::Picker>(descriptor_);
        label_->setText(orvane::toQt(picker.label));
        // The segments get labels only when these differ from the last ones given, so an update
        // with the same options leaves them alone. shownOptions_ starts out empty, so the first
        // call passes on and records any list that has entries.
        if (picker.optionLabels != shownOptions_) {
            picker_->setLabels(qtTexts(picker.optionLabels));
            shownOptions_ = picker.optionLabels;
        }
    }
    void refresh() override { picker_->setCurrentIndex(get(controlOf<Descriptor::Picker>(descriptor_).selectedIndex)); }

private:
    QLabel* label_;
    SegmentedControl* picker_;
    std::vector<std::string> shownOptions_;  ///< The labels that the segments were given last.
};

// A choice shown as a drop-down menu beside its label, with the item index as the stored value.
class MenuPickerRow final : public SchemaRow {
public:
    MenuPickerRow(const Descriptor& descriptor, ConfigBinding binding)
        : SchemaRow(descriptor, std::move(binding)), label_(new QLabel), menu_(new QComboBox) {
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(label_);
        line->addStretch(1);
        line->addWidget(menu_);
        label_->setBuddy(menu_);
        setFocusProxy(menu_);
        // activated comes only from the user's choice, unlike currentIndexChanged, so loading a
        // value cannot end an edit. It also fires when the current item is chosen again; the same
        // index is then written once more.
        connect(menu_, &QComboBox::activated, this, [this](int index) {
            set(picker().selectedIndex, index);
            endEdit();
        });
        setDescriptor(descriptor_);
        refresh();
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        label_->setText(orvane::toQt(picker().label));
        setAccessibleNameIfChanged(*menu_, label_->text());
        if (picker().optionLabels != shownOptions_) {
            const std::vector<QString> labels = qtTexts(picker().optionLabels);
            // The new labels are compared with the menu's own items before anything is cleared,
            // because a refill loses the selection. With items A, B and labels A, C the counts
            // agree, the test fails at index 1 and the menu is filled again.
            bool same = static_cast<int>(labels.size()) == menu_->count();
            for (int i = 0; same && i < menu_->count(); ++i)
                same = menu_->itemText(i) == labels[static_cast<std::size_t>(i)];
            if (!same) {
                // Clearing and refilling move the current index, which would be signalled as a
                // change. The menu then stands on its first item until refresh sets the stored
                // index.
                const QSignalBlocker blocker(menu_);
                menu_->clear();
                for (const QString& label : labels)
                    menu_->addItem(label);
            }
            shownOptions_ = picker().optionLabels;
        }
    }
    void refresh() override {
        const QSignalBlocker blocker(menu_);
        menu_->setCurrentIndex(get(picker().selectedIndex));
    }

private:
    [[nodiscard]] const Descriptor::Picker& picker() const {
        // This row is made for a MenuPicker alternative, for which std::get of Picker would throw.
        // The visit instead accepts whichever alternative is a Picker or derives from it, and
        // throws the same exception as std::get for the rest.
        return std::visit(
            [](const auto& control) -> const Descriptor::Picker& {
                if constexpr (std::is_base_of_v<Descriptor::Picker, std::decay_t<decltype(control)>>)
                    return control;
                else
                    throw std::bad_variant_access();
            },
            descriptor_.control);
    }

    QLabel* label_;
    QComboBox* menu_;
    std::vector<std::string> shownOptions_;  ///< The labels that the menu's items were given last.
};

/// A pair of whole numbers or of formatted numbers, held apart by `MinMaxParameterControl`.
template <typename Pair>
class MinMaxRow final : public SchemaRow {
public:
    MinMaxRow(const Descriptor& descriptor, ConfigBinding binding) : SchemaRow(descriptor, std::move(binding)) {
        using Field = decltype(Pair::minField);
        // Makes the read and write functions for one end of the pair. It captures a pointer to
        // member, not the field, so one lambda serves both ends and pair() supplies the current
        // descriptor's field at each call.
        const auto value = [this](Field Pair::*field) {
            return MinMaxParameterControl::Value{
                .read = [this, field] { return static_cast<double>(get(pair().*field)); },
                .write =
                    [this, field](double v) {
                        // Whole-number pairs are rounded before the write, so 4.4 is stored as 4,
                        // while other pairs keep their fraction. The choice is made at compile
                        // time from the pair's type.
                        if constexpr (std::is_same_v<Pair, Descriptor::IntMinMax>)
                            set(pair().*field, wholeNumber(v));
                        else
                            set(pair().*field, v);
                    }};
        };
        control_ = new MinMaxParameterControl(orvane::toQt(pair().minLabel), orvane::toQt(pair().maxLabel),
                                              value(&Pair::minField), value(&Pair::maxField), bounds(pair()),
                                              {style(pair())}, [this] { endEdit(); });
        plainColumn(this)->addWidget(control_);
        // Focus enters the pair at its lower end.
        setFocusProxy(control_->minRow());
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        control_->setLabels(orvane::toQt(pair().minLabel), orvane::toQt(pair().maxLabel));
        control_->setBounds(bounds(pair()));
    }
    void refresh() override { control_->refresh(); }

private:
    [[nodiscard]] const Pair& pair() const { return controlOf<Pair>(descriptor_); }
    // One pair of bounds serves both ends; whole-number bounds are widened because the control
    // works in doubles.
    static platform::ClosedRange<double> bounds(const Pair& pair) {
        return {static_cast<double>(pair.bounds.lower), static_cast<double>(pair.bounds.upper)};
    }
    // if constexpr keeps the access to the descriptor's format out of the whole-number version,
    // which uses a fixed one.
    static MinMaxParameterControl::Style::Number style(const Pair& pair) {
        if constexpr (std::is_same_v<Pair, Descriptor::IntMinMax>)
            return {.format = {0}, .isInteger = true};
        else
            return {.format = pair.format};
    }

    MinMaxParameterControl* control_;
};

/// A length in millimetres, shown in the display unit that the settings name.
class LengthRow final : public SchemaRow {
public:
    // The value passes in millimetres both ways. The control takes care of the display unit, so a
    // conversion added here would be applied twice.
    LengthRow(const Descriptor& descriptor, ConfigBinding binding) : SchemaRow(descriptor, std::move(binding)) {
        control_ = new LengthParameterControl(
            orvane::toQt(length().label), length().rangeMM, [this] { return get(length().fieldMM); },
            [this](double millimeters) { set(length().fieldMM, millimeters); }, [this] { endEdit(); });
        plainColumn(this)->addWidget(control_);
        setFocusProxy(control_);
    }

    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        control_->setLabel(orvane::toQt(length().label));
        control_->setRangeMM(length().rangeMM);
    }
    void refresh() override { control_->refresh(); }

private:
    [[nodiscard]] const Descriptor::Length& length() const { return controlOf<Descriptor::Length>(descriptor_); }

    LengthParameterControl* control_;
};

// A line between rows with no value behind it, so there is nothing to refresh and the base's
// setDescriptor is enough.
class DividerRow final : public SchemaRow {
public:
    DividerRow(const Descriptor& descriptor, ConfigBinding binding) : SchemaRow(descriptor, std::move(binding)) {
        plainColumn(this)->addWidget(orvane::makeSeparator());
    }
    void refresh() override {}
};

// A title above a group of rows. Its text comes from the descriptor and not from the
// configuration, so setDescriptor sets it and refresh has nothing to do.
class HeaderRow final : public SchemaRow {
public:
    HeaderRow(const Descriptor& descriptor, ConfigBinding binding)
        : SchemaRow(descriptor, std::move(binding)),
          title_(orvane::makeSecondaryLabel({}, orvane::TextStyle::subheadline)) {
        QFont font = title_->font();
        font.setWeight(QFont::Medium);
        title_->setFont(font);
        plainColumn(this)->addWidget(title_);
        setDescriptor(descriptor_);
    }
    void setDescriptor(Descriptor descriptor) override {
        SchemaRow::setDescriptor(std::move(descriptor));
        title_->setText(orvane::toQt(controlOf<Descriptor::SectionHeader>(descriptor_).title));
    }
    void refresh() override {}

private:
    QLabel* title_;
};

}  // namespace

SchemaRow::SchemaRow(ParameterDescriptor descriptor, ConfigBinding binding)
    : descriptor_(std::move(descriptor)), binding_(std::move(binding)) {}

// Only stores the descriptor. Overrides call this first and then bring their widgets into line;
// new values appear with the next refresh.
void SchemaRow::setDescriptor(ParameterDescriptor descriptor) {
    descriptor_ = std::move(descriptor);
}

// The row is returned without a parent, and SchemaParameterView gives it one, which then owns it.
// Each row gets its own copy of the binding. A control kind added to the variant needs a handler
// here: std::visit does not compile for an alternative that no handler accepts.
SchemaRow* SchemaRow::make(const ParameterDescriptor& descriptor, ConfigBinding binding) {
    return std::visit(
        platform::Overloaded{
            [&](const Descriptor::DoubleSlider&) -> SchemaRow* { return new DoubleSliderRow(descriptor, binding); },
            [&](const Descriptor::IntSlider& slider) -> SchemaRow* {
                // CompactSliderRow calls displayValue at each refresh, so it is chosen only when
                // that function is set; other whole-number sliders get the row with a number
                // field.
                if (slider.displayValue)
                    return new CompactSliderRow(descriptor, binding);
                return new IntSliderRow(descriptor, binding);
            },
            [&](const Descriptor::Toggle&) -> SchemaRow* { return new ToggleRow(descriptor, binding); },
            [&](const Descriptor::Picker&) -> SchemaRow* { return new SegmentedPickerRow(descriptor, binding); },
            [&](const Descriptor::MenuPicker&) -> SchemaRow* { return new MenuPickerRow(descriptor, binding); },
            [&](const Descriptor::IntMinMax&) -> SchemaRow* {
                return new MinMaxRow<Descriptor::IntMinMax>(descriptor, binding);
            },
            [&](const Descriptor::MinMax&) -> SchemaRow* {
                return new MinMaxRow<Descriptor::MinMax>(descriptor, binding);
            },
            [&](const Descriptor::Length&) -> SchemaRow* { return new LengthRow(descriptor, binding); },
            [&](const Descriptor::Divider&) -> SchemaRow* { return new DividerRow(descriptor, binding); },
            [&](const Descriptor::SectionHeader&) -> SchemaRow* { return new HeaderRow(descriptor, binding); },
        },
        descriptor.control);
}

}  // namespace penloom
