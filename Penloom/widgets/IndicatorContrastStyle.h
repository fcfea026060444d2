#pragma once

#include <QProxyStyle>

namespace penloom {

/// The application's style, but with check boxes and radio buttons that stand out on a dark palette: the stock style
/// outlines them in a shade of the window colour, which vanishes on dark list and field backgrounds.
class IndicatorContrastStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace penloom
