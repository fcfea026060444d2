/*
 * Checks that writing a package over an existing one leaves either the old or the new one whole,
 * and spares files the user put inside. SavedPackage sets up an old package and a user's note in a
 * temporary folder, a test writes another package over it, and treeOf turns the result into a map
 * to compare with kOldTree or kNewTree. ObservedFileSystem stands between the writer and the disk:
 * beforeStep runs ahead of each overridden operation, so a test can fail a chosen step or look at
 * the folder between two steps. It must be set before the first write through that object.
 */
#include "Penloom/document/package/DocumentPackage.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

#include <thread>

namespace penloom {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using Tree = std::map<std::string, std::string>;

// The program names its asset files after asset identities.
const std::string kOldAsset = "00000000-0000-4000-8000-000000000001.svg";
const std::string kFirstAsset = "00000000-0000-4000-8000-00000000000A.svg";
const std::string kSecondAsset = "00000000-0000-4000-8000-00000000000B.csv";
const DocumentPackage kOld{"old model", "old picture", {{kOldAsset, "old drawing"}}};
const DocumentPackage kNew{"new model", "new picture", {{kFirstAsset, "first"}, {kSecondAsset, "second"}}};
// DocumentPackage knows nothing of notes.txt; SavedPackage adds it. As both trees list it,
// comparing with either one also checks that the user's file survived the write.
const Tree kOldTree{{"document.json", "old model"},
                    {"thumbnail.pdf", "old picture"},
                    {"assets/" + kOldAsset, "old drawing"},
                    {"notes.txt", "mine"}};
const Tree kNewTree{{"document.json", "new model"},
                    {"thumbnail.pdf", "new picture"},
                    {"assets/" + kFirstAsset, "first"},
                    {"assets/" + kSecondAsset, "second"},
                    {"notes.txt", "mine"}};

/// The bytes of every file below a folder, by relative path.
Tree treeOf(const fs::path& folder) {
    // The map sorts by path, so a comparison does not depend on the order of iteration. Folders
    // leave no trace in it; a test that cares about an empty folder needs entriesOf.
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            tree[entry.path().lexically_relative(folder)] = test::contentsOf(entry);
    return tree;
}

// Lists direct children alone, folders and links included, in the unspecified order of the
// directory iterator.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// Calls `beforeStep` ahead of every step.
class ObservedFileSystem : public FileSystem {
public:
    // Has to hold a function before the object is used, since calling an empty std::function
    // throws std::bad_function_call. An exception thrown from here stops the operation before it
    // touches the disk.
    std::function<void()> beforeStep;
    // When false, exchange reports failure without touching the disk, which sends the writer down
    // its path for file systems that cannot swap two folders.
    bool canExchange = true;

    void createDirectory(const Path& path, const Path& like) override {
        beforeStep();
        FileSystem::createDirectory(path, like);
    }
    void writeNewFile(const Path& path, std::string_view bytes, const Path& like) override {
        beforeStep();
        FileSystem::writeNewFile(path, bytes, like);
    }
    void copy(const Path& from, const Path& to) override {
        beforeStep();
        FileSystem::copy(from, to);
    }
    // Counts as a step but does not sync, so the base class is not called.
    void syncDirectory(const Path&) override { beforeStep(); }
    void rename(const Path& from, const Path& to) override {
        beforeStep();
        FileSystem::rename(from, to);
    }
    bool exchange(const Path& first, const Path& second) override {
        // Runs before canExchange is looked at, so an exchange that is going to be declined is
        // still a step at which a test can fail.
        beforeStep();
        return canExchange && FileSystem::exchange(first, second);
    }
};

/// A folder that holds the old package, into which the user has put a file.
struct SavedPackage {
    SavedPackage() {
        kOld.write(path);
        writeFileAtomically(path / "notes.txt", "mine");
    }

    // Must stay declared before `path`, whose initializer calls folder.path(); members are
    // initialized in order of declaration.
    TemporaryDirectory folder;
    fs::path path = folder.path() / "Art.penloom";
};

/// `package` written with its thumbnail drawn meanwhile, as a save writes it.
void writeDrawingMeanwhile(DocumentPackage package, const fs::path& path, FileSystem& fileSystem) {
    // The package is a copy, so the caller's keeps its picture. The copy is left with a stale one:
    // if the write used that instead of the drawn picture, the result would match neither kOldTree
    // nor kNewTree.
    std::string picture = std::exchange(package.thumbnailPDF, "stale picture");
    package.write(
        path, [&] { return picture; }, fileSystem);
}

// Fails step 1, then step 2, and so on until a write gets through, so the number of steps need not
// be known. If a write took 3 steps, rounds 1 to 3 would fail and round 4 would succeed and end
// the loop.
TEST(DocumentPackageTest, AFailureAtAnyStepLeavesOnePackageWholeAndNoLitter) {
    for (const bool drawsMeanwhile : {false, true}) {
        for (const bool canExchange : {true, false}) {
            for (int failingStep = 1;; ++failingStep) {
                SCOPED_TRACE(testing::Message() << "step " << failingStep << ", exchange " << canExchange
                                                << ", drawn meanwhile " << drawsMeanwhile);
                const SavedPackage saved;
                ObservedFileSystem fileSystem;
                fileSystem.canExchange = canExchange;
                int step = 0;
                fileSystem.beforeStep = [&] {
                    // Equality makes exactly one step fail. Whatever the writer does through this
                    // file system afterwards, such as cleaning up, goes ahead and still raises the
                    // count.
                    if (++step == failingStep)
                        throw std::system_error(std::make_error_code(std::errc::io_error));
                };
                bool failed = false;
                try {
                    if (drawsMeanwhile)
                        writeDrawingMeanwhile(kNew, saved.path, fileSystem);
                    else
                        kNew.write(saved.path, fileSystem);
                } catch (const FileError&) {
                    failed = true;
                }

                // Reaching the failing step has to surface as a FileError. A swallowed error would
                // leave `failed` false although `step` got that far.
                ASSERT_EQ(failed, step >= failingStep);
                // A temporary sibling left next to the package would be a second entry and fail
                // this.
                ASSERT_THAT(entriesOf(saved.folder.path()), testing::ElementsAre(saved.path));
                if (!failed) {
                    EXPECT_EQ(treeOf(saved.path), kNewTree);
                    break;
                }
                // Either package may remain, depending on whether the step failed before or after
                // the new one took its place, but not a mixture.
                EXPECT_THAT(treeOf(saved.path), testing::AnyOf(kOldTree, kNewTree));
            }
        }
    }
}

// Looks at the folder ahead of each step, which is what a process that died at that moment would
// leave behind.
TEST(DocumentPackageTest, ACrashBetweenAnyTwoStepsWouldLeaveAWholePackageInSight) {
    for (const bool canExchange : {true, false}) {
        const SavedPackage saved;
        ObservedFileSystem fileSystem;
        fileSystem.canExchange = canExchange;
        fileSystem.beforeStep = [&] {
            std::vector<Tree> packages;
            for (const fs::path& entry : entriesOf(saved.folder.path()))
                if (entry.extension() == ".penloom")
                    packages.push_back(treeOf(entry));
            EXPECT_THAT(packages, testing::Contains(testing::AnyOf(kOldTree, kNewTree)));
            // With an exchange the package's own path has to exist throughout. Without one it may
            // be gone for a moment, and the check above then asks for a whole package under some
            // name ending in .penloom.
            EXPECT_TRUE(fs::exists(saved.path) || !canExchange);
        };
        kNew.write(saved.path, fileSystem);
    }
}

TEST(DocumentPackageTest, DrawsTheThumbnailWhileTheOtherFilesAreWritten) {
    struct : ObservedFileSystem {
        std::thread::id modelWriter;
        void writeNewFile(const Path& path, std::string_view bytes, const Path& like) override {
            // The document's write is recognized by the name in `like`; `path` is not consulted.
            if (like.filename() == DocumentPackage::kDocumentFile)
                modelWriter = std::this_thread::get_id();
            ObservedFileSystem::writeNewFile(path, bytes, like);
        }
    } fileSystem;
    // The override above forwards to ObservedFileSystem, which calls beforeStep, so even a test
    // that observes nothing has to set it.
    fileSystem.beforeStep = [] {};
    const SavedPackage saved;
    DocumentPackage next = kNew;
    next.thumbnailPDF = "stale picture";
    std::thread::id drawer;
    next.write(
        saved.path,
        [&] {
            drawer = std::this_thread::get_id();
            return std::string("new picture");
        },
        fileSystem);
    EXPECT_EQ(drawer, std::this_thread::get_id());
    EXPECT_NE(fileSystem.modelWriter, drawer);
    EXPECT_EQ(next.thumbnailPDF, "new picture") << "the package keeps the picture it wrote";
    EXPECT_EQ(treeOf(saved.path), kNewTree);

    next.write(
        saved.path, [] { return std::string(); }, fileSystem);
    EXPECT_EQ(treeOf(saved.path), kNewTree) << "with nothing drawn, the picture it had";
}

TEST(DocumentPackageTest, AFullDiskLeavesTheOldPackage) {
    const SavedPackage saved;
    {
        // Of the new contents just "new picture", with 11 bytes, is longer than 10; "new model"
        // has 9. The block keeps the limit to the failing write.
        const test::FileSizeLimit limit(10);
        EXPECT_THROW(kNew.write(saved.path), FileError);
    }
    // Counts files in the whole temporary folder, so a partly written file beside the package
    // would show up as a fifth.
    EXPECT_EQ(treeOf(saved.folder.path()).size(), kOldTree.size());
    EXPECT_EQ(treeOf(saved.path), kOldTree);
}

TEST(DocumentPackageTest, WritesThroughALinkAndKeepsPermissions) {
    const SavedPackage saved;
    fs::permissions(saved.path, fs::perms::owner_all);
    const fs::path link = saved.folder.path() / "Link.penloom";
    fs::create_directory_symlink(saved.path, link);

    // Appending an empty name gives the path a trailing separator, so its filename() is empty and
    // its parent_path() is the link itself.
    kNew.write(link / "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(treeOf(saved.path), kNewTree);
    EXPECT_EQ(fs::status(saved.path).permissions(), fs::perms::owner_all);
}

TEST(DocumentPackageTest, LeavesOutAnEmptyThumbnailAndAssetsFolder) {
    const TemporaryDirectory folder;
    const fs::path path = folder.path() / "Art.penloom";
    kOld.write(path);
    DocumentPackage{"bare model"}.write(path);
    // A leftover empty assets folder would be an entry here, while treeOf would miss it.
    // SavedPackage is not used because its notes.txt would be an entry too.
    EXPECT_THAT(entriesOf(path), testing::ElementsAre(path / "document.json"));
}

TEST(DocumentPackageTest, KeepsTheUserFilesInTheAssetsFolderAtAnyDepth) {
    // These lie close to what the writer removes: a file with an asset's name but in a deeper
    // folder, and an .svg directly in assets whose name is no identity.
    const Tree userFiles{{"assets/notes.txt", "my notes"},
                         {"assets/photos/beach.jpg", "beach"},
                         {"assets/photos/raw/" + kOldAsset, "named like ours, but not ours"},
                         {"assets/old.svg", "my own drawing"}};
    // The bare model has no assets of its own, yet the assets folder must stay for the user's
    // files.
    for (const DocumentPackage& next : {kNew, DocumentPackage{"bare model"}}) {
        SCOPED_TRACE(next.documentJSON);
        const SavedPackage saved;
        for (const auto& [name, bytes] : userFiles) {
            fs::create_directories((saved.path / name).parent_path());
            writeFileAtomically(saved.path / name, bytes);
        }

        next.write(saved.path);
        Tree expected = userFiles;
        expected.insert({{"document.json", next.documentJSON}, {"notes.txt", "mine"}});
        if (!next.assets.empty())
            expected = [&] {
                // kNewTree already holds the document and notes.txt, and shares no path with
                // userFiles, so the insertion drops nothing.
                Tree all = kNewTree;
                all.insert(userFiles.begin(), userFiles.end());
                return all;
            }();
        EXPECT_EQ(treeOf(saved.path), expected) << "the old asset file goes, the user's files stay";
    }
}

TEST(DocumentPackageTest, RefusesToReplaceAnOrdinaryFolderOrToWriteWhatCouldNotBeOpened) {
    const SavedPackage saved;
    // This folder contains the saved package but is not one itself; replacing it would take the
    // package along, which the last check would notice.
    EXPECT_THROW(kNew.write(saved.folder.path()), FileError);
    EXPECT_THROW(DocumentPackage{std::string(DocumentPackage::kMaxDocumentBytes + 1, ' ')}.write(saved.path),
                 FileError);
    EXPECT_EQ(treeOf(saved.path), kOldTree);
}

}  // namespace
}  // namespace penloom
