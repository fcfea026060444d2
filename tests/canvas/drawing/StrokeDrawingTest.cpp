/*
 * Checks that blending strokes and backdrop in one pass gives the same image as copying the
 * backdrop and then drawing the strokes over it. The strokes come from a cache whose pictures are
 * made aside, so a test first draws into a scratch image until the cache is idle and then
 * compares. The one-pass drawing may also refuse, by returning false, and must then leave the
 * image as it was. Strokes, page, cache and backdrop are shared by the helpers, so both ways of
 * drawing start from the same state.
 */
#include "Penloom/canvas/drawing/StrokeDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/canvas/drawing/PageBackdrop.h"
#include "tests/support/MainLoop.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

namespace penloom {
namespace {
using namespace platform;

constexpr QSize kViewSize(300, 200);

/// A wide opaque zigzag and a thin translucent one, across the drawable area, the margins and the paper's edge.
SharedStrokes crossingStrokes() {
    Path wide;
    wide.moveTo({-300, -100});
    // The x values run from -300 to 800 in steps of 100 while y jumps between 1000 and -100, so
    // the line enters and leaves the page again and again.
    for (int i = 0; i < 12; ++i)
        wide.lineTo({-300 + 100.0 * i, i % 2 == 0 ? 1000.0 : -100.0});
    Path thin;
    thin.moveTo({-200, 420});
    thin.lineTo({900, 380});
    thin.lineTo({-100, 20});
    // The second colour has an alpha of 0.5, so blending is tested as well as covering.
    return std::make_shared<const std::vector<DrawableStroke>>(std::vector<DrawableStroke>{
        {sharePath(std::move(wide)), {.width = 9, .color = {0.9, 0.1, 0.1, 1}}},
        {sharePath(std::move(thin)), {.width = 3, .color = {0, 0.4, 1, 0.5}, .cap = LineCap::butt}}});
}

/// The largest difference of any channel of any pixel, and how many pixels differ at all inside `exact`.
std::pair<int, int> differences(const QImage& a, const QImage& b, const QRect& exact) {
    int largest = 0;
    int inexact = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            inexact += static_cast<int>(p != q && exact.contains(x, y));
        }
    }
    return {largest, inexact};
}

class StrokeDrawingTest : public testing::Test {
protected:
    struct Frame {
        QImage::Format format = QImage::Format_RGB32;
        int pixelRatio = 1;
        QPoint offset;  ///< Where the view lies in a larger device, as a widget in its window.
        Viewport viewport;
    };

    /// A device of the frame's format holding the view at its offset, red where nothing is drawn.
    static QImage device(const Frame& frame) {
        // The offset is added on both sides, so there is a red border all round the view: an
        // offset of (37, 21) gives 374 by 242 for a view of 300 by 200. Painting past the view's
        // edge on any side changes the border.
        QImage image((kViewSize + QSize(frame.offset.x(), frame.offset.y()) * 2) * frame.pixelRatio, frame.format);
        image.setDevicePixelRatio(frame.pixelRatio);
        image.fill(Qt::red);
        return image;
    }

    static void placeView(QPainter& painter, const Frame& frame) {
        // Viewport and window have the same size, so the painter only moves the view to its offset
        // and does not scale it.
        painter.setViewport(QRect(frame.offset, kViewSize));
        painter.setWindow(QRect(QPoint(), kViewSize));
    }

    CanvasGeometry geometry(const Frame& frame) const {
        return {.viewSize = {static_cast<double>(kViewSize.width()), static_cast<double>(kViewSize.height())},
                .pageSize = page.pageRect().size(),
                .viewport = frame.viewport};
    }

    /// Waits for the picture of the frame's view.
    void preparePicture(const Frame& frame) {
        // What is painted here is thrown away; drawing is the way to make the cache begin the
        // picture for this view and format.
        QImage scratch = device(frame);
        for (;; test::settle()) {
            QPainter painter(&scratch);
            placeView(painter, frame);
            drawStrokes(painter, strokes, pictures, page, geometry(frame));
            // Asked after drawing, because the call above is what may start the work.
            if (!pictures.isWorking())
                return;
        }
    }

    /// The frame as copying the backdrop and drawing the strokes give it.
    QImage copiedAndDrawn(const Frame& frame) {
        QImage image = device(frame);
        QPainter painter(&image);
        placeView(painter, frame);
        // The backdrop goes first since it covers the whole view and would hide strokes drawn
        // before it.
        backdrop.draw(painter, kViewSize, kBackdrop, page, geometry(frame));
        drawStrokes(painter, strokes, pictures, page, geometry(frame));
        return image;
    }

    static constexpr QColor kBackdrop{0x2F, 0x33, 0x38};
    DocumentProperties page{.margins = DocumentMargins::uniform(15)};
    SharedStrokes strokes = crossingStrokes();
    StrokePictureCache pictures;
    PageBackdrop backdrop;
};

TEST_F(StrokeDrawingTest, OnePassOverTheBackdropGivesWhatCopyingAndDrawingGive) {
    struct Case {
        const char* name;
        Frame frame;
    };
    const Case cases[] = {
        {"whole page", {}},
        {"with alpha", {.format = QImage::Format_ARGB32_Premultiplied}},
        {"twice the pixels", {.pixelRatio = 2}},
        {"inside a window", {.offset = {37, 21}}},
        {"page cut by the view's edges", {.viewport = {.zoom = 2.5, .pan = {-160, 90}}}},
        {"the paper's corner", {.viewport = {.zoom = 1.5, .pan = {260, 200}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a finished picture the one-pass drawing returns false, and the comparison would
        // have nothing to compare.
        preparePicture(c.frame);
        const QImage expected = copiedAndDrawn(c.frame);

        QImage composed = device(c.frame);
        {
            QPainter painter(&composed);
            placeView(painter, c.frame);
            const QImage* backdropImage = backdrop.image(painter, kViewSize, kBackdrop, page, geometry(c.frame));
            ASSERT_NE(backdropImage, nullptr);
            ASSERT_TRUE(drawStrokesOverBackdrop(painter, *backdropImage, strokes, pictures, page, geometry(c.frame)));
        }
        // The strokes in full are the same to the bit; the faint ones off the paper may round apart by one.
        const QRectF drawable = orvane::toQt(geometry(c.frame).pageToView().applyToRect(page.drawableRect()));
        // The drawable area is brought to device pixels, widened to whole ones and then shrunk by
        // one on each side, so that pixels cut by its edge are left out. A left edge at 50.4
        // widens to 50 and shrinks to 51, the first pixel wholly inside.
        const QRect exact = QRectF(drawable.topLeft() * c.frame.pixelRatio, drawable.size() * c.frame.pixelRatio)
                                .translated(c.frame.offset * c.frame.pixelRatio)
                                .toAlignedRect()
                                .adjusted(1, 1, -1, -1);
        const auto [largest, inexact] = differences(composed, expected, exact);
        // A difference of one step in a channel is allowed anywhere in the image, including the
        // border round the view, but no difference at all inside the drawable area.
        EXPECT_LE(largest, 1);
        EXPECT_EQ(inexact, 0);
    }
}

TEST_F(StrokeDrawingTest, OnePassOverTheBackdropLeavesWhatItCannotDrawAlike) {
    const Frame frame;
    preparePicture(frame);
    QImage image = device(frame);
    // Taken before the painter opens, as the state that the refused calls must leave behind.
    const QImage untouched = image;
    QPainter painter(&image);
    const QImage* backdropImage = backdrop.image(painter, kViewSize, kBackdrop, page, geometry(frame));
    ASSERT_NE(backdropImage, nullptr);
    {
        SCOPED_TRACE("a clip");
        painter.setClipRect(QRect(10, 10, 50, 50));
        EXPECT_FALSE(drawStrokesOverBackdrop(painter, *backdropImage, strokes, pictures, page, geometry(frame)));
        // The clip is lifted again so that the next refusal has to come from the picture and not
        // from the clip.
        painter.setClipping(false);
    }
    {
        SCOPED_TRACE("a view of another scale, whose picture is on its way");
        // The cache was prepared for a zoom of 1, so at 3 it has no picture of the right scale
        // yet.
        const Frame zoomed{.viewport = {.zoom = 3}};
        EXPECT_FALSE(drawStrokesOverBackdrop(painter, *backdropImage, strokes, pictures, page, geometry(zoomed)));
        // Lets the picture that the zoomed call asked for finish before the test goes on.
        test::settle();
    }
    painter.end();
    EXPECT_EQ(image, untouched);

    SCOPED_TRACE("another order of the bytes");
    // This format stores red, green, blue and alpha as single bytes in that order, whereas the
    // formats used above pack them into 32-bit words. The backdrop still gives an image for it,
    // and it is the one-pass drawing that declines.
    QImage bytes = device({.format = QImage::Format_RGBA8888_Premultiplied});
    const QImage blank = bytes;
    QPainter bytesPainter(&bytes);
    const QImage* bytesBackdrop = backdrop.image(bytesPainter, kViewSize, kBackdrop, page, geometry(frame));
    ASSERT_NE(bytesBackdrop, nullptr);
    EXPECT_FALSE(drawStrokesOverBackdrop(bytesPainter, *bytesBackdrop, strokes, pictures, page, geometry(frame)));
    bytesPainter.end();
    EXPECT_EQ(bytes, blank);
}

}  // namespace
}  // namespace penloom
