/*
 * Puts a bar and a cancel button in a row above a status line. The bar is never given a value, so
 * it stays in the busy state that makeBar() sets. The status text is fixed at construction, so
 * another phase needs another view.
 */
#include "OrvaneCore/ui/downloads/DownloadIndeterminateProgressView.h"

#include "OrvaneCore/ui/downloads/DownloadViewParts.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace orvane {
namespace {

constexpr int kIndeterminateBarHeight = 8;

}  // namespace

DownloadIndeterminateProgressView::DownloadIndeterminateProgressView(const QString& statusText,
                                                                     const QString& cancelButtonLabel,
                                                                     std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(downloadViews::makeBar(kIndeterminateBarHeight));
    row->addWidget(downloadViews::makeCancelButton(cancelButtonLabel, std::move(onCancel)));

    QVBoxLayout* column = downloadViews::makeColumn(*this);
    // The column is already installed on this view, so adding the row gives the bar and the button
    // their parent.
    column->addLayout(row);
    column->addWidget(makeSecondaryLabel(statusText, TextStyle::footnote));
}

}  // namespace orvane
