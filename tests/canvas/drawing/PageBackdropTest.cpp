/*
 * Compares a page copied from a kept backdrop with the same page drawn directly, pixel for pixel.
 * One backdrop object goes through a row of cases that change format, pixel ratio, colours and
 * view, so a result kept too long from an earlier case would show up as a difference.
 */
#include "Penloom/canvas/drawing/PageBackdrop.h"

#include "Penloom/canvas/drawing/PageDrawing.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(PageBackdropTest, EveryFrameGetsWhatDrawingThePageGives) {
    constexpr QSize kSize(300, 200);
    struct Case {
        const char* name;
        QImage::Format format;
        int pixelRatio;
        QColor backdrop;
        Viewport viewport;
        std::string paper;
    };
    const Case cases[] = {
        {"light", QImage::Format_RGB32, 1, QColor(0xD2, 0xD2, 0xD2), {}, "#FFFFFF"},
        {"dark", QImage::Format_RGB32, 1, QColor(0x2F, 0x2F, 0x2F), {}, "#FFFF00"},
        {"with alpha", QImage::Format_ARGB32_Premultiplied, 1, QColor(0xD2, 0xD2, 0xD2), {}, "#FFFFFF"},
        {"twice the pixels", QImage::Format_ARGB32_Premultiplied, 2, QColor(0x2F, 0x2F, 0x2F), {}, "#FFFFFF"},
        {"zoomed in", QImage::Format_RGB32, 1, QColor(0xD2, 0xD2, 0xD2), {.zoom = 5, .pan = {30, -20}}, "#FFFFFF"},
    };
    PageBackdrop backdrop;  // one for all, as a canvas keeps it through changes of view, page and palette
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentProperties page;
        page.color = c.paper;
        const CanvasGeometry geometry{.viewSize = {300, 200},
                                      .pageSize = page.pageRect().size(),
                                      .viewport = c.viewport};
        QImage drawn(kSize * c.pixelRatio, c.format);
        drawn.setDevicePixelRatio(c.pixelRatio);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the comparison reads it.
            QPainter painter(&drawn);
            painter.fillRect(QRect(QPoint(), kSize), c.backdrop);
            drawPage(painter, page, geometry);
        }
        // The first frame meets the backdrop just after a change of case, the second asks for the
        // same again, so both a new and a repeated request are compared.
        for (int frame = 0; frame < 2; ++frame) {
            QImage copied(kSize * c.pixelRatio, c.format);
            copied.setDevicePixelRatio(c.pixelRatio);
            // Red occurs in none of the cases, so a pixel that the backdrop fails to cover cannot
            // pass for a right one.
            copied.fill(Qt::red);
            QPainter painter(&copied);
            backdrop.draw(painter, kSize, c.backdrop, page, geometry);
            painter.end();
            EXPECT_EQ(copied, drawn) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace penloom
