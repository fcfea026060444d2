/*
 * Checks how a package's thumbnail is read, how the placeholder and other first pages are drawn,
 * and how work is run in a child process. Reading gives nothing for a file that is unusable.
 * Drawing is checked by image size and sampled pixels, with pages made by pdfWithPage. The
 * isolation tests make the child crash or hang and expect an error in the parent.
 */
#include "extensions/package/PackageThumbnail.h"

#include "extensions/package/Isolation.h"
#include "extensions/package/PageRendering.h"
#include "tests/extensions/PackageFixture.h"

#include <csignal>

namespace penloom::extensions {
namespace {

using namespace platform;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using PackageThumbnailTest = PackageFixture;

TEST_F(PackageThumbnailTest, AnUnusableFileReadsAsNothing) {
    // Serves twice: as the readable target of the link that leads out of the package, and at the
    // end as a plain file where a folder belongs.
    writeFileAtomically(output, "private");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [] {}},
        {"empty", [&] { writeFileAtomically(thumbnail, ""); }},
        {"folder", [&] { fs::create_directory(thumbnail); }},
        {"link out of the package", [&] { fs::create_symlink(output, thumbnail); }},
        {"huge",
         [&] {
             writeFileAtomically(thumbnail, "");
             fs::resize_file(thumbnail, kMaxThumbnailBytes + 1);
         }},
    };
    for (const auto& [name, prepare] : cases) {
        prepare();
        EXPECT_EQ(readPackageThumbnail(package), std::nullopt) << name;
        // Clears the path for the next case. For the link this removes the link itself, not the
        // file it points to.
        fs::remove(thumbnail);
    }
    EXPECT_EQ(readPackageThumbnail(output), std::nullopt) << "a plain file in place of the package";
}

TEST_F(PackageThumbnailTest, ThePlaceholderIsAFramedGrayPageWithACentredMonogram) {
    // At a height of 594 the page is drawn at one pixel to the point, so the positions below are
    // also points.
    const auto page = renderFirstPage(makePlaceholderPDF(), 594);
    ASSERT_EQ(page->width(), 420);
    EXPECT_NEAR(page->pixel(16, 300).red, 0.95, 0.01);
    EXPECT_NEAR(page->pixel(19, 300).red, 0.5, 0.01);
    EXPECT_NEAR(page->pixel(23, 300).red, 0.95, 0.01);

    // Grows to the box around the dark pixels. The frame's gray of 0.5 stays above the limit of
    // 0.4, so the monogram alone counts. Looking at every second pixel is exact enough for the
    // tolerance of 10.
    Rect ink = Rect::null();
    for (int y = 0; y < page->height(); y += 2)
        for (int x = 0; x < page->width(); x += 2)
            if (page->pixel(x, y).red < 0.4)
                ink = ink.united({double(x), double(y), 1, 1});
    EXPECT_NEAR(ink.midX(), 210, 10);
    EXPECT_NEAR(ink.midY(), 297, 10);
    EXPECT_NEAR(ink.height, 87, 10);
}

TEST_F(PackageThumbnailTest, ThePageIsFittedWhateverItsBox) {
    struct Case {
        const char* entries;
        int width;
        int height;
    };
    // The longer side gets 400 pixels: 400 × 420 / 594 = 282.8 gives 283. A quarter turn swaps the
    // sides, and the extreme strip keeps a height of 1 instead of rounding to 0.
    const Case cases[] = {
        {"/MediaBox [0 0 420 594]", 283, 400},
        {"/MediaBox [0 0 100 50]", 400, 200},
        {"/MediaBox [0 0 100 50] /Rotate 90", 200, 400},
        {"/MediaBox [0 0 1000000000 1]", 400, 1},
    };
    for (const Case& c : cases) {
        const auto page = renderFirstPage(pdfWithPage(c.entries), 400);
        EXPECT_EQ(std::pair(page->width(), page->height()), std::pair(c.width, c.height)) << c.entries;
    }

    // The box starts at (10, 20), just where the black block does, and the scale is 4. The block
    // therefore fills columns 0 to 199 and the lower 100 rows, and the two white samples lie just
    // right of it and just above it.
    const auto shifted = renderFirstPage(pdfWithPage("/MediaBox [10 20 110 70]"), 400);
    EXPECT_EQ(shifted->pixel(2, 197), Color::black());
    EXPECT_EQ(shifted->pixel(202, 197), Color::white());
    EXPECT_EQ(shifted->pixel(2, 97), Color::white());
}

TEST(IsolationTest, ACrashOrAHangIsAnError) {
    const auto endsWith = [](const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); };
    // One mebibyte exceeds the usual 64 KiB of a Linux pipe, so a result sent through one arrives
    // whole only if it is read while the child still writes.
    const std::string large(1 << 20, 'x');
    EXPECT_EQ(runIsolated(60s, [&] { return large; }), large);
    EXPECT_THAT([] { return runIsolated(60s, [] { return std::to_string(std::raise(SIGKILL)); }); },
                endsWith("could not be drawn"));
    EXPECT_THAT([] { return runIsolated(1s, [] { return std::to_string(::pause()); }); }, endsWith("too long"));
}

TEST(IsolationTest, TheChildEndsWithoutTheParentsSignalHandlers) {
    // Like a fuzzer's, one takes the child's crash for the parent's and one outlives the time limit.
    const auto previousAbort = std::signal(SIGABRT, [](int) { ::_exit(EXIT_SUCCESS); });
    const auto previousAlarm = std::signal(SIGALRM, [](int) {});
    const auto endsWith = [](const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); };
    EXPECT_THAT([] { return runIsolated(60s, []() -> std::string { std::abort(); }); }, endsWith("could not be drawn"));
    EXPECT_THAT([] { return runIsolated(1s, [] { return std::to_string(::pause()); }); }, endsWith("too long"));
    // Handlers belong to the whole process, so later tests would otherwise run with these.
    std::signal(SIGABRT, previousAbort);
    std::signal(SIGALRM, previousAlarm);
}

}  // namespace
}  // namespace penloom::extensions
