#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QPushButton;

namespace penloom {

/// The top of the feedback window: a symbol and a title, a short explanation and a link to a help page.
class FeedbackHeaderView : public QWidget {
    Q_OBJECT

public:
    FeedbackHeaderView(const std::string& symbol, const QString& title, const QString& subtitle,
                       const QString& faqTitle, std::function<void()> onFAQTap, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton& faqButton() const noexcept { return *faqButton_; }

private:
    QPushButton* faqButton_;
};

}  // namespace penloom
