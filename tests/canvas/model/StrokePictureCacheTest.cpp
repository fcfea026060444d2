#include "Penloom/canvas/model/StrokePictureCache.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <chrono>

namespace penloom {
namespace {

SharedStrokes newStrokes() {
    return std::make_shared<const std::vector<DrawableStroke>>();
}

class StrokePictureCacheTest : public testing::Test {
protected:
    StrokePictureCacheTest() {
        prepare(strokes, 1);
        settleWithSurround();
    }

    /// Long enough a pause for the picture to gain its surround.
    static void settleWithSurround() {
        test::settle();
        test::advanceTime(std::chrono::seconds(1));
        test::settle();
    }

    void prepare(const SharedStrokes& shown, double scale, double panX = 0) {
        cache.prepare({shown, scale, {panX, 0, 100, 100}}, {100, 100});
    }

    SharedStrokes strokes = newStrokes();
    StrokePictureCache cache;
};

TEST_F(StrokePictureCacheTest, PanningNeedsANewPictureOnlyBeyondTheSurround) {
    prepare(strokes, 1, 10);
    EXPECT_FALSE(cache.isWorking());
    prepare(strokes, 1, 60);
    EXPECT_TRUE(cache.isWorking());
    prepare(strokes, 1, 0);
    EXPECT_FALSE(cache.isWorking());
}

// A wheel turns faster than a picture is drawn: each picture is left to finish, so that one shows per drawing.
TEST_F(StrokePictureCacheTest, ZoomingShowsThePictureOnItsWayThenTheLastScaleAndKeepsTheWholePageAsOverview) {
    std::vector<double> scales;
    const platform::Connection connection = cache.changed.connect([&] { scales.push_back(cache.latest().view.scale); });
    prepare(strokes, 2);
    prepare(strokes, 3);
    prepare(strokes, 4);
    EXPECT_EQ(cache.latest().view.scale, 1);
    test::settle();
    EXPECT_EQ(scales, (std::vector<double>{2, 4})) << "the scales asked for while a picture is drawn, but the last";
    EXPECT_EQ(cache.latest().view.area, (platform::Rect{0, 0, 100, 100})) << "a new scale shows the view alone first";
    EXPECT_EQ(cache.overview().view.scale, 1);

    prepare(newStrokes(), 4);
    test::settle();
    EXPECT_FALSE(cache.overview().bitmap) << "it shows strokes that are gone";
}

TEST_F(StrokePictureCacheTest, AStreamOfEditsStillDeliversPictures) {
    const SharedStrokes first = newStrokes();
    const SharedStrokes second = newStrokes();
    std::vector<SharedStrokes> shown{cache.latest().view.strokes};
    const platform::Connection connection = cache.changed.connect([&] {
        if (shown.back() != cache.latest().view.strokes)
            shown.push_back(cache.latest().view.strokes);
    });
    prepare(first, 1);
    prepare(second, 1);
    test::settle();
    EXPECT_EQ(shown, (std::vector{strokes, first, second}))
        << "the picture of the strokes asked for meanwhile follows at once, without waiting for another frame";
    prepare(second, 1);
    EXPECT_FALSE(cache.isWorking());
}

TEST_F(StrokePictureCacheTest, ChangedMeansANewPictureAndNotMerelyWork) {
    int pictures = 0;
    int workStates = 0;
    const platform::Connection picture = cache.changed.connect([&] { ++pictures; });
    const platform::Connection work = cache.workingChanged.connect([&] {
        ++workStates;
        EXPECT_TRUE(cache.isWorking()) << "an arrival is no mere change of work";
    });
    prepare(newStrokes(), 1);
    test::settle();
    EXPECT_EQ(workStates, 1);
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(cache.isWorking());
}

TEST_F(StrokePictureCacheTest, NewStrokesShowInAPictureOfTheViewAloneAndGainTheSurroundOnceTheyStay) {
    const platform::Rect view{0, 0, 100, 100};
    const platform::Rect first = cache.latest().view.area;
    std::vector<platform::Rect> areas{first};
    const platform::Connection connection = cache.changed.connect([&] {
        if (areas.back() != cache.latest().view.area)
            areas.push_back(cache.latest().view.area);
    });
    for (int step = 0; step < 3; ++step) {
        prepare(newStrokes(), 1);
        test::settle();
        test::advanceTime(std::chrono::milliseconds(50));
        test::settle();
        EXPECT_EQ(cache.latest().view.area, view) << "no surround is drawn while a drag brings new strokes";
    }
    EXPECT_EQ(areas, (std::vector{first, view}));
    prepare(cache.latest().view.strokes, 1, 10);
    EXPECT_TRUE(cache.isWorking()) << "the pan leaves the view";

    prepare(newStrokes(), 1);
    settleWithSurround();
    EXPECT_TRUE(cache.latest().view.area.contains({-10, -10, 120, 120}));
    prepare(cache.latest().view.strokes, 1, 10);
    EXPECT_FALSE(cache.isWorking()) << "the surround holds the pan";
}

TEST_F(StrokePictureCacheTest, APictureHoldsTheVeryPathsItWasDrawnFrom) {
    platform::Path line;
    line.moveTo({10, 10});
    line.lineTo({90, 90});
    const DrawableStroke drawn{.path = sharePath(line)};
    const DrawableStroke copy{.path = sharePath(line)};
    prepare(std::make_shared<const std::vector<DrawableStroke>>(std::vector{drawn}), 1);
    test::settle();
    EXPECT_TRUE(cache.latest().holdsAnyOf({copy, drawn}));
    EXPECT_FALSE(cache.latest().holdsAnyOf({copy})) << "an equal path that went elsewhere";
    EXPECT_FALSE(cache.latest().holdsAnyOf({}));
    EXPECT_FALSE(StrokePicture{.view = cache.latest().view}.holdsAnyOf({drawn})) << "no picture was drawn";
}

TEST_F(StrokePictureCacheTest, APictureNoLongerShownIsDrawnIntoAgainWithNothingLeftOfIt) {
    const auto line = [](double y) {
        platform::Path path;
        path.moveTo({0, y});
        path.lineTo({100, y});
        return std::make_shared<const std::vector<DrawableStroke>>(
            std::vector{DrawableStroke{sharePath(std::move(path)), {.width = 4}}});
    };
    std::vector<const unsigned char*> memory;
    for (const double y : {20.0, 50.0, 80.0}) {
        prepare(line(y), 1);
        test::settle();
        memory.push_back(cache.latest().bitmap->pixels());
    }
    EXPECT_EQ(memory[2], memory[0]) << "the first line's picture, which nothing shows once the second has come";
    const platform::BitmapContext& picture = *cache.latest().bitmap;
    EXPECT_EQ(picture.pixel(50, 20).alpha, 0);
    EXPECT_EQ(picture.pixel(50, 50).alpha, 0);
    EXPECT_GT(picture.pixel(50, 80).alpha, 0.9);
}

}  // namespace
}  // namespace penloom
