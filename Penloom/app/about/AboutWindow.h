#pragma once

#include "Penloom/help/AboutViewModel.h"

#include <QWidget>

#include <functional>

namespace penloom {

/// The about window: the program's icon, name, version and build, the copyright line and a button to the
/// acknowledgments. Its size follows its content, at least 320 by 240; it cannot be minimised.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    /// `openAcknowledgments` runs when the user asks for the acknowledgments window.
    explicit AboutWindow(std::function<void()> openAcknowledgments, AboutViewModel model = AboutViewModel::current(),
                         QWidget* parent = nullptr);

    [[nodiscard]] const AboutViewModel& model() const noexcept { return model_; }

private:
    AboutViewModel model_;
};

}  // namespace penloom
