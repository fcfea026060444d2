#pragma once

#include "platform/system/Published.h"

#include <QComboBox>

#include <algorithm>
#include <vector>

namespace orvane {

/// A pop-up button of a fixed width that chooses one of a list of distinct options.
template <std::equality_comparable Option>
class OptionPickerView : public QComboBox {
public:
    /// `selection` is read and written, and must outlive the view. One that is not in the list shows as blank.
    OptionPickerView(platform::Published<Option>& selection, std::vector<Option> options, int width,
                     const std::function<QString(const Option&)>& label)
        : options_(std::move(options)) {
        for (const Option& option : options_)
            addItem(label(option));
        setFixedWidth(width);
        subscription_ = selection.subscribe([this](const Option& option) { setCurrentIndex(indexOf(option)); });
        connect(this, &QComboBox::activated, this,
                [this, &selection](int index) { selection.set(options_[static_cast<std::size_t>(index)]); });
    }

    [[nodiscard]] const std::vector<Option>& options() const noexcept { return options_; }

private:
    [[nodiscard]] int indexOf(const Option& option) const {
        const auto found = std::ranges::find(options_, option);
        return found == options_.end() ? -1 : static_cast<int>(found - options_.begin());
    }

    std::vector<Option> options_;
    platform::Connection subscription_;
};

}  // namespace orvane
