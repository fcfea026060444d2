/*
 * Wraps a parameter control so that its owner reads and writes millimetres while the user sees the
 * display unit. The conversion sits in a model that is replaced whenever unit or range changes,
 * and each replacement has to be handed to the inner control as well.
 */
#include "Penloom/inspector/LengthParameterControl.h"

#include "Penloom/foundation/AppSettings.h"

#include <QBoxLayout>
#include <QPointer>

namespace penloom {

LengthParameterControl::LengthParameterControl(const QString& label, platform::ClosedRange<double> rangeMM,
                                               ParameterControl::Read readMM, ParameterControl::Write writeMM,
                                               std::function<void()> onCommit, QWidget* parent)
    : QWidget(parent), rangeMM_(rangeMM), model_(rangeMM, AppSettings::displayUnit()) {
    // Both callbacks look up `model_` when they are called, so a replaced model converts the next
    // read or write without new callbacks.
    control_ = new ParameterControl(
        label, model_.control(), [this, readMM = std::move(readMM)] { return model_.shown(readMM()); },
        [this, writeMM = std::move(writeMM)](double shown) { writeMM(model_.stored(shown)); }, std::move(onCommit));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
    setFocusProxy(control_);
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([self = QPointer(this)] {
        // A setter may run on another thread; the unit is read on this widget's.
        if (self)
            QMetaObject::invokeMethod(self, [self] {
                if (self)
                    self->setUnit(AppSettings::displayUnit());
            });
    });
}

void LengthParameterControl::setRangeMM(platform::ClosedRange<double> rangeMM) {
    // Kept apart from the model because `setUnit` builds the next model from this range; a stale
    // one would come back with the next change of unit.
    rangeMM_ = rangeMM;
    model_ = LengthControl(rangeMM_, model_.unit());
    control_->setModel(model_.control());
}

void LengthParameterControl::setUnit(LengthUnit unit) {
    if (unit == model_.unit())
        return;
    model_ = LengthControl(rangeMM_, unit);
    control_->setModel(model_.control());
    // The shown value itself is in another unit now.
    control_->refresh();
}

}  // namespace penloom
