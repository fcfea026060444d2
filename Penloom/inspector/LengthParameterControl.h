#pragma once

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/model/LengthControl.h"
#include "platform/system/Signal.h"

namespace penloom {

/// A parameter control for a length held in millimetres, shown, dragged and typed in the display unit of the settings,
/// which it follows live. A shown length is never written back: only the user's drags and entries write.
class LengthParameterControl : public QWidget {
    Q_OBJECT

public:
    LengthParameterControl(const QString& label, platform::ClosedRange<double> rangeMM, ParameterControl::Read readMM,
                           ParameterControl::Write writeMM, std::function<void()> onCommit = {},
                           QWidget* parent = nullptr);

    void setHint(const QString& hint) { control_->setHint(hint); }
    void setLabel(const QString& label) { control_->setLabel(label); }
    void setRangeMM(platform::ClosedRange<double> rangeMM);
    /// Shows another unit; the settings' unit is followed by itself.
    void setUnit(LengthUnit unit);
    void refresh() { control_->refresh(); }

    [[nodiscard]] const LengthControl& model() const noexcept { return model_; }
    [[nodiscard]] ParameterControl& control() const noexcept { return *control_; }

private:
    platform::ClosedRange<double> rangeMM_;
    LengthControl model_;
    ParameterControl* control_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
