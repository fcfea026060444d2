#pragma once

#include "OrvaneCore/documentation/markdown/MarkdownDocument.h"

#include <QLabel>

namespace orvane {

/// Shows Markdown text, as tall as its width makes it. The text can be selected, and links open in the browser.
class MarkdownLabel : public QLabel {
    Q_OBJECT

public:
    explicit MarkdownLabel(std::string_view markdown = {}, QWidget* parent = nullptr);

    void setMarkdown(std::string_view markdown);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateText();

    MarkdownDocument document_;
};

}  // namespace orvane
