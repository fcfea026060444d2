#pragma once

#include "OrvaneCore/documentation/DocumentationBrowser.h"

#include <QWidget>

namespace orvane {

/// The titled list of a browser's pages, in step with its selection.
class DocumentationSidebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 200;
    static constexpr int kIdealWidth = 220;
    static constexpr int kMaximumWidth = 240;

    DocumentationSidebar(DocumentationBrowser& browser, const QString& title);

private:
    platform::Connection selection_;
};

}  // namespace orvane
