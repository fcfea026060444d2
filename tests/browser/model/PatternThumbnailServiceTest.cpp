/*
 * Drives the thumbnail service from the first request to the stored file, with a fake loader in
 * place of real image decoding. A lookup answers at once, with the image held so far or null, and
 * starts a request if one is needed; test::settle lets the result arrive, and a later lookup finds
 * it. Tests that touch files hand make a temporary folder, since making a service sweeps its
 * cache. The loader's call count and the text it keeps show whether a file was read, drawn again
 * or left alone. The first tests pin the file text and the names on which the sweep depends.
 */
#include "Penloom/browser/model/PatternThumbnailService.h"

#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>

namespace penloom {
namespace {

namespace fs = std::filesystem;

// Keeps the file's whole text and the side asked for, so a test can tell which file and which size
// an image came from.
struct FakeImage : ThumbnailImage {
    std::string text;
    int side = 0;
};

// Loads a file as an image when it begins like one of ours, unless told to fail; counts its calls.
struct FakeLoader {
    // Both are shared because loader() copies the pointers into the function it returns. They live
    // on when the FakeLoader itself is a temporary, as in FakeLoader{}.loader(), and the test and
    // the service still see the same values. They are atomic because a load may run on the worker
    // while the test reads or sets them.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> fails = std::make_shared<std::atomic<bool>>(false);

    ThumbnailLoader loader() const {
        return [calls = calls, fails = fails](const fs::path& file, int side) -> std::shared_ptr<const ThumbnailImage> {
            // Counted before the switch is read, so a load told to fail counts too.
            ++*calls;
            if (*fails)
                return nullptr;
            auto image = std::make_shared<FakeImage>();
            image->side = side;
            // A file that cannot be read is an ordinary outcome for a loader: the exception ends
            // here and becomes null, the same answer as for a file of another kind.
            try {
                image->text = platform::readFile(file, 1 << 26);
            } catch (const std::exception&) {
                return nullptr;
            }
            if (!image->text.starts_with("<?xml"))
                return nullptr;
            return image;
        };
    }
};

// The default text lacks the XML header, so the fake loader refuses such a file. It serves where
// only the file's presence matters.
void touch(const fs::path& file, std::string_view text = "x") {
    platform::writeFileAtomically(file, text);
}

constexpr int kSide = 96;

// The tests below use presets 0 and 1 of this kind, so it needs at least two.
PatternKind firstKind() {
    return PatternConfigCodingRegistry::availableKinds().front();
}

TEST(PatternThumbnailServiceTest, PathDataRoundsToHundredthsAndSkipsLonePoints) {
    struct Case {
        const char* name;
        std::vector<Polyline> polylines;
        const char* data;
    };
    // Points after the first L are parted by a space alone. A polyline of one point is dropped
    // whole, even between two others. -0.004 becomes 0 without a minus sign, 0.125 goes up to
    // 0.13, and 123456.78 comes out as 123457, six digits in all.
    const Case cases[] = {
        {"empty", {}, ""},
        {"one point", {{{1, 2}}}, ""},
        {"two points", {{{12, 7.5}, {3.14159, 2.999}}}, "M12 7.5L3.14 3"},
        {"three points", {{{0, 0}, {1, 1}, {2.5, -0.004}}}, "M0 0L1 1 2.5 0"},
        {"two polylines", {{{0, 0}, {1, 0}}, {{5}}, {{2, 2}, {3, 3}}}, "M0 0L1 0M2 2L3 3"},
        {"large and rounding up", {{{279.999, 10.255}, {123456.78, 0.125}}}, "M280 10.26L123457 0.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThumbnailFile::svgPathData(c.polylines), c.data);
    }
}

TEST(PatternThumbnailServiceTest, EmptyDrawingIsAWhiteSquareOfFiveLines) {
    // Compared as a whole, so a change to any character of the format shows up here. The path
    // element stays even without lines, with empty data.
    EXPECT_EQ(ThumbnailFile::svgDocument({}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300.0mm\" height=\"300.0mm\" viewBox=\"0 0 300.0 "
              "300.0\">\n"
              "<rect width=\"300.0\" height=\"300.0\" fill=\"#FFFFFF\"/>\n"
              "<path d=\"\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.50\" stroke-linecap=\"butt\" "
              "stroke-linejoin=\"round\"/>\n"
              "</svg>\n");
}

TEST(PatternThumbnailServiceTest, FileNamesCarryKindIndexVersionAndDigest) {
    const auto service = PatternThumbnailService::make(FakeLoader{}.loader());
    const std::string digest = service->presetHash(PatternKind::spiral, 2);
    ASSERT_EQ(digest.size(), 12u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    const std::string name = service->fileURL(PatternKind::spiral, 2).filename().string();
    EXPECT_EQ(name, "spiral_2_v2_" + digest + ".svg");
    // "spiral_2_v2_" is 12 characters, the digest 12 and ".svg" 4.
    EXPECT_EQ(name.size(), 28u);
    EXPECT_NE(service->presetHash(PatternKind::spiral, 0), digest);
    // An index outside the presets gives an empty digest rather than an error.
    EXPECT_EQ(service->presetHash(PatternKind::spiral, -1), "");
    EXPECT_EQ(service->presetHash(PatternKind::spiral, 100000), "");
    // The digest needs only the preset itself, neither its kind nor its index. Reading element 2
    // relies on the twelve-character digest asserted above, since an index out of range would have
    // given an empty one.
    EXPECT_EQ(ThumbnailFile::presetDigest(*PatternConfigCodingRegistry::presets(PatternKind::spiral)[2]), digest);

    struct NameCase {
        std::string name;
        bool ours;
    };
    // A name is ours only when written exactly as the service writes it: a known kind, index and
    // version without leading zeros, a small v, twelve lower-case hex digits and a lower-case
    // extension. The version need not be the current one, or files of an older format could not be
    // recognised and swept.
    const NameCase names[] = {
        {name, true},
        {"modularMultiplication_10_v1_0123456789ab.svg", true},
        {"spiral_2_v1_0123456789ab.SVG", false},
        {"spiral_2_v1_0123456789AB.svg", false},
        {"spiral_02_v1_0123456789ab.svg", false},
        {"spiral_2_v2_0123456789ab.svg", true},
        {"spiral_2_v1_0123456789ab.svg", true},  // an older format's, to be swept
        {"spiral_2_v_0123456789ab.svg", false},
        {"spiral_2_V1_0123456789ab.svg", false},
        {"spiral_2_v01_0123456789ab.svg", false},
        {"spiral_v1_0123456789ab.svg", false},
        {"spiral_2_v1_0123456789a.svg", false},
        {"notAKind_2_v1_0123456789ab.svg", false},
        {"holiday.svg", false},
        {"_2_v1_0123456789ab.svg", false},
    };
    for (const NameCase& each : names) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(ThumbnailFile::isThumbnailName(each.name), each.ours);
    }
}

TEST(PatternThumbnailServiceTest, SweepRemovesOnlyOurStaleFiles) {
    platform::TemporaryDirectory caches;
    fs::path folder;
    fs::path current;
    {
        // This service only tells the paths. It is gone before the files are laid out, so the
        // sweep checked below is the second one's.
        const auto first = PatternThumbnailService::make(FakeLoader{}.loader(), {caches.path(), {}});
        folder = first->cacheDirectory();
        current = first->fileURL(firstKind(), 0);
    }
    EXPECT_EQ(folder, caches.path() / "com.orvane.penloom" / "patternbrowser");
    touch(current);
    const fs::path stale = folder / "spiral_0_v1_000000000000.svg";  // a preset that changed since
    const fs::path gone = folder / "spiral_99999_v1_0123456789ab.svg";
    // None of these passes isThumbnailName, so the sweep has to leave them, although they lie in
    // the service's own folder.
    const std::vector<fs::path> kept = {folder / "holiday.svg", folder / "notes.txt",
                                        folder / "spiral_0_v1_000000000000.SVG", folder / ".hidden.svg"};
    touch(stale);
    touch(gone);
    for (const fs::path& file : kept)
        touch(file);

    // Nothing is waited for afterwards: the sweep is finished when make returns.
    const auto second = PatternThumbnailService::make(FakeLoader{}.loader(), {caches.path(), {}});
    EXPECT_TRUE(fs::exists(current));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(gone));
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
}

TEST(PatternThumbnailServiceTest, FilesOfTheOlderFormatAreSweptOnce) {
    platform::TemporaryDirectory caches;
    fs::path current;
    {
        const auto first = PatternThumbnailService::make(FakeLoader{}.loader(), {caches.path(), {}});
        current = first->fileURL(firstKind(), 0);
    }
    const std::string name = current.filename().string();
    const std::string version = "_v2_";
    // With npos as its position, the replace below would throw instead of giving a clear failure.
    ASSERT_NE(name.find(version), std::string::npos) << name;
    // The same preset, unchanged, as the last format drew it, and a preset that this format has not drawn yet.
    const fs::path older =
        current.parent_path() / std::string(name).replace(name.find(version), version.size(), "_v1_");
    // Kind, index and digest are the same in both names, so only the version can decide which of
    // the two goes.
    touch(older);
    touch(current);

    { const auto second = PatternThumbnailService::make(FakeLoader{}.loader(), {caches.path(), {}}); }
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(current));
    { const auto third = PatternThumbnailService::make(FakeLoader{}.loader(), {caches.path(), {}}); }
    EXPECT_TRUE(fs::exists(current)) << "the current file stays for later launches";
}

TEST(PatternThumbnailServiceTest, AnotherSizeIsMadeWhileTheLastImageStaysShown) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    const auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    // 0 stands for no image, so the steps below read as plain sizes.
    const auto sideOf = [&](int side) {
        const auto image = std::dynamic_pointer_cast<const FakeImage>(service->thumbnail(firstKind(), 0, side));
        return image ? image->side : 0;
    };
    EXPECT_EQ(sideOf(96), 0);
    test::settle();
    EXPECT_EQ(sideOf(96), 96);
    EXPECT_FALSE(service->isInFlight(firstKind(), 0));

    EXPECT_EQ(sideOf(192), 96);  // the last image until the new one arrives
    EXPECT_TRUE(service->isInFlight(firstKind(), 0));
    // The size 150 is not queued either: once the running request ends, the image is 192.
    EXPECT_EQ(sideOf(150), 96);  // one request at a time per key
    test::settle();
    EXPECT_EQ(sideOf(192), 192);
    EXPECT_FALSE(service->isInFlight(firstKind(), 0));
    // Goes up once for each image that arrives, here for 96 and for 192; lookups answered from
    // memory leave it alone.
    EXPECT_EQ(service->generationVersion(), 2);
    EXPECT_EQ(*fake.calls, 2);  // the second read the stored file
}

TEST(PatternThumbnailServiceTest, TemporaryFallbackIsAPrivateFolderAndSparesOthersFiles) {
    platform::TemporaryDirectory root;
    const fs::path blocked = root.path() / "caches";
    touch(blocked);  // a file where the caches folder should be: no folder can be made below it
    const fs::path temporary = root.path() / "tmp";
    fs::create_directories(temporary);
    const fs::path foreign = temporary / "drawing.svg";
    const fs::path lookalike = temporary / "spiral_0_v1_000000000000.svg";  // another program's, by chance
    touch(foreign);
    touch(lookalike);

    FakeLoader fake;
    // The second folder is used when nothing can be made below the first.
    const auto service = PatternThumbnailService::make(fake.loader(), {blocked, temporary});
    const fs::path folder = service->cacheDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder, temporary);
    // The folder is the service's own, directly below the temporary one, so its sweep does not
    // reach the files that others keep beside it.
    EXPECT_EQ(folder.parent_path(), temporary);
    // The mask keeps only the read, write and execute bits, leaving out the set-id and sticky
    // ones. What remains must be 0700: everything for the owner, nothing for anyone else.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(lookalike));

    // Thumbnails still appear, from the private folder.
    EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
    test::settle();
    EXPECT_NE(service->thumbnail(firstKind(), 0, kSide), nullptr);
    EXPECT_EQ(service->fileURL(firstKind(), 0).parent_path(), folder);
    EXPECT_TRUE(fs::exists(service->fileURL(firstKind(), 0)));
}

TEST(PatternThumbnailServiceTest, OneRequestPerKeyThenTheCachedImage) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    const auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    int changes = 0;
    const auto connection = service->changed.connect([&] { ++changes; });

    EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
    EXPECT_TRUE(service->isInFlight(firstKind(), 0));
    EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
    test::settle();
    EXPECT_FALSE(service->isInFlight(firstKind(), 0));
    EXPECT_EQ(service->generationVersion(), 1);
    EXPECT_EQ(*fake.calls, 1);  // no file yet: drawn, written, loaded once

    const auto image = std::dynamic_pointer_cast<const FakeImage>(service->thumbnail(firstKind(), 0, kSide));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(service->isInFlight(firstKind(), 0));
    // Path data that begins with M shows that lines were drawn; the marker used further down has
    // empty data.
    EXPECT_TRUE(image->text.find("<path d=\"M") != std::string::npos);
    EXPECT_EQ(image->text, platform::readFile(service->fileURL(firstKind(), 0), 1 << 26));
    // Three lookups have been made by now. The second found the request in flight and the third
    // the cached image, so neither sent a signal.
    EXPECT_EQ(changes, 2);  // in flight, then ready

    // A later service reads the stored file instead of drawing again.
    const std::string marker = ThumbnailFile::svgDocument({});
    // The stored file is swapped for an empty drawing, which the loader accepts but which differs
    // from the drawn one. Getting the marker back proves that the file was read, as drawing again
    // would have replaced it.
    touch(service->fileURL(firstKind(), 0), marker);
    const auto later = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    EXPECT_EQ(later->thumbnail(firstKind(), 0, kSide), nullptr);
    test::settle();
    const auto stored = std::dynamic_pointer_cast<const FakeImage>(later->thumbnail(firstKind(), 0, kSide));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->text, marker);
}

TEST(PatternThumbnailServiceTest, UnreadableFileIsDrawnAgain) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    const auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    const fs::path file = service->fileURL(firstKind(), 1);
    // The path is known before anything is drawn, so a bad file can be put where the service will
    // look. The loader answers null for it, which must lead to a new drawing written over it
    // rather than to a failed key.
    touch(file, "not an image");
    EXPECT_EQ(service->thumbnail(firstKind(), 1, kSide), nullptr);
    test::settle();
    EXPECT_NE(service->thumbnail(firstKind(), 1, kSide), nullptr);
    EXPECT_TRUE(platform::readFile(file, 1 << 26).starts_with("<?xml"));
}

TEST(PatternThumbnailServiceTest, FailedKeyIsNotRequestedAgain) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    *fake.fails = true;
    const auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
    test::settle();
    // How many times the service tries before giving up is left open. What counts is that the
    // number does not grow over the five lookups below.
    const int calls = *fake.calls;
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(service->hasFailed(firstKind(), 0));
    for (int lookup = 0; lookup < 5; ++lookup) {
        EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
        EXPECT_FALSE(service->isInFlight(firstKind(), 0));
    }
    test::settle();
    EXPECT_EQ(*fake.calls, calls);
    // Only an image that arrives moves the version, so a failure leaves it at 0.
    EXPECT_EQ(service->generationVersion(), 0);
    // Other keys go on; a new service tries again.
    *fake.fails = false;
    EXPECT_EQ(service->thumbnail(firstKind(), 1, kSide), nullptr);
    test::settle();
    EXPECT_NE(service->thumbnail(firstKind(), 1, kSide), nullptr);
    // The failure is remembered by the service object and not on disk, so a new one starts without
    // it.
    const auto fresh = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    EXPECT_EQ(fresh->thumbnail(firstKind(), 0, kSide), nullptr);
    test::settle();
    EXPECT_NE(fresh->thumbnail(firstKind(), 0, kSide), nullptr);
}

TEST(PatternThumbnailServiceTest, IndexOutsideThePresetsGivesNothing) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    const auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    const auto count = static_cast<std::int64_t>(PatternConfigCodingRegistry::presets(firstKind()).size());
    // With n presets the valid indices are 0 to n - 1, so these two are the nearest invalid ones
    // on either side.
    for (const std::int64_t index : {std::int64_t{-1}, count}) {
        EXPECT_EQ(service->thumbnail(firstKind(), index, kSide), nullptr);
        EXPECT_FALSE(service->isInFlight(firstKind(), index));
    }
    test::settle();
    EXPECT_EQ(*fake.calls, 0);
    // is_empty throws for a path that does not exist, so this also shows that the folder is there
    // before any drawing is made.
    EXPECT_TRUE(fs::is_empty(service->cacheDirectory()));
}

TEST(PatternThumbnailServiceTest, ServiceGoneBeforeTheWorkerEnds) {
    platform::TemporaryDirectory caches;
    FakeLoader fake;
    auto service = PatternThumbnailService::make(fake.loader(), {caches.path(), {}});
    // Taken now, because the service is gone by the time the path is needed.
    const fs::path file = service->fileURL(firstKind(), 0);
    EXPECT_EQ(service->thumbnail(firstKind(), 0, kSide), nullptr);
    // Lets go of the service while its request is still open. The worker must finish and write the
    // file without it.
    service.reset();
    test::settle();  // the result is dropped, the file is kept for the next service
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace penloom
