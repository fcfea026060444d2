/*
 * Saves small folders through DirectoryReplacement and checks what is left on disk afterwards,
 * above all when a save is interrupted, overlaps with another one or fails. File systems derived
 * from FileSystem bring about the crash and the refusal at a chosen step and pass the other steps
 * on to the real one. The helper write() performs a whole save up to commit(), and entriesOf()
 * lists what remains beside the destination.
 */
#include "platform/system/DirectoryReplacement.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What a crash does to a save: it stops at once, and nothing is undone.
struct Crash {};

/// Crashes ahead of the second rename, that of the new folder onto the destination's name.
class CrashingFileSystem : public FileSystem {
public:
    // Throws before calling the base, so the second rename does not take place: the old folder has
    // been moved aside and its name is free. The count runs for the life of the object, so each
    // crash needs a new one.
    void rename(const Path& from, const Path& to) override {
        if (++renames == 2)
            throw Crash{};
        FileSystem::rename(from, to);
    }
    // Reports that the two folders could not be swapped in one step, which sends commit() down the
    // path with two renames.
    bool exchange(const Path&, const Path&) override { return false; }

    int renames = 0;
};

/// Fails every step whose path ends in `failingName`, like a folder that may not be written.
class RefusingFileSystem : public FileSystem {
public:
    explicit RefusingFileSystem(std::string failingName) : failingName_(std::move(failingName)) {}

    // Refuses before the base is called, so a refused step leaves nothing on disk.
    void createDirectory(const Path& path, const Path& like) override {
        refuse(path);
        FileSystem::createDirectory(path, like);
    }
    void writeNewFile(const Path& path, std::string_view bytes, const Path& like) override {
        refuse(path);
        FileSystem::writeNewFile(path, bytes, like);
    }

private:
    // Compares just the last part of the path: "assets" refuses that folder but not assets/b.svg
    // within it. The error carries no path, so the name seen by the caller has to be added by
    // DirectoryReplacement.
    void refuse(const Path& path) const {
        if (path.filename() == failingName_)
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
    }

    std::string failingName_;
};

// Adds the parent folder ahead of each file in a subfolder, since the file needs it to exist. The
// map hands over names in sorted order. If a step throws, commit() is not reached and the
// replacement is destroyed uncommitted.
void write(const fs::path& folder, const std::map<std::string, std::string>& files, FileSystem& fileSystem) {
    DirectoryReplacement replacement(folder, fileSystem);
    for (const auto& [name, bytes] : files) {
        if (fs::path(name).has_parent_path())
            replacement.addDirectory(fs::path(name).parent_path());
        replacement.addFile(name, bytes);
    }
    replacement.commit();
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator promises no order, while the comparisons and set_difference below need
    // a sorted list.
    std::ranges::sort(names);
    return names;
}

TEST(DirectoryReplacementTest, AFolderLeftBehindByACrashBetweenTheTwoRenamesIsRestored) {
    const TemporaryDirectory folder;
    const fs::path destination = folder.path() / "Art.penloom";
    write(destination, {{"document.json", "old"}}, FileSystem::standard());
    // Added outside of a save, so a restored folder must bring back more than the files the save
    // knows of.
    writeFileAtomically(destination / "notes.txt", "mine");
    EXPECT_EQ(DirectoryReplacement::restoreLeftBehindFolder(destination), std::nullopt) << "nothing to restore";

    CrashingFileSystem crashing;
    // Crash does not derive from std::exception, so a handler for ordinary errors would not take
    // it for a failed step.
    EXPECT_THROW(write(destination, {{"document.json", "new"}}, crashing), Crash);
    ASSERT_FALSE(fs::exists(destination));

    const std::optional<fs::path> restored = DirectoryReplacement::restoreLeftBehindFolder(destination);
    ASSERT_TRUE(restored.has_value());
    // The returned path is the name under which the old folder had been set aside, not the
    // destination.
    EXPECT_THAT(restored->filename().string(), testing::MatchesRegex(R"(Art\.previous-[0-9A-F]{8}\.penloom)"));
    EXPECT_EQ(test::contentsOf(destination / "document.json"), "old");
    EXPECT_EQ(test::contentsOf(destination / "notes.txt"), "mine");
    // Neither the folder set aside nor a temporary one of the interrupted save may remain.
    EXPECT_THAT(entriesOf(folder.path()), testing::ElementsAre("Art.penloom"));
    EXPECT_EQ(DirectoryReplacement::restoreLeftBehindFolder(destination), std::nullopt) << "the destination is back";
}

TEST(DirectoryReplacementTest, RemovesItsOwnStaleTemporaryFoldersOfTheSameDestinationOnly) {
    const TemporaryDirectory folder;
    const fs::path destination = folder.path() / "Art.penloom";
    const auto makeFolder = [&](const std::string& name, bool old = true) {
        fs::create_directory(folder.path() / name);
        writeFileAtomically(folder.path() / name / "document.json", "left over");
        // Comes after the file is written, because creating an entry updates the folder's own
        // modification time and would make it look new again.
        if (old)
            fs::last_write_time(folder.path() / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    };
    makeFolder(".Art.penloom-5B1C9E4D-0F3A-4C2B-9D8E-7A6B5C4D3E2F.tmp");
    makeFolder(".Art.penloom-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp");
    const std::vector<fs::path> others = {
        ".Other.penloom-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp",  // another document's
        ".Art.penloom-notes.tmp",                                   // not our naming
        ".Art.penloom-1A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp",    // just made by a save that has yet to lock it
        "Art.penloom-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp",     // not hidden
    };
    // The name with "1A1B" is the one left with its current time; the others are two hours old, so
    // it is their names that must protect them.
    for (const fs::path& name : others)
        makeFolder(name, name.string().find("1A1B") == std::string::npos);

    // A save of the same document that is still running holds its temporary folder, however old.
    const std::vector<fs::path> before = entriesOf(folder.path());
    DirectoryReplacement running(destination);
    running.addFile("document.json", "running");
    std::vector<fs::path> runningOwn;
    // The running save picks its own folder name, so it is found by comparing the listing before
    // and after.
    std::ranges::set_difference(entriesOf(folder.path()), before, std::back_inserter(runningOwn));
    ASSERT_EQ(runningOwn.size(), 1u);
    // Makes the folder as old as the stale ones, so that age no longer protects it and the hold of
    // the running save has to.
    fs::last_write_time(folder.path() / runningOwn[0], fs::file_time_type::clock::now() - std::chrono::hours(2));

    write(destination, {{"document.json", "new"}}, FileSystem::standard());
    // The two stale folders created first are missing from this list: the save has to remove them
    // and nothing else.
    std::vector<fs::path> expected = others;
    expected.emplace_back("Art.penloom");
    expected.push_back(runningOwn[0]);
    std::ranges::sort(expected);
    EXPECT_EQ(entriesOf(folder.path()), expected);

    // Commits after the other save has finished, so its content replaces "new"; this also shows
    // that its temporary folder was still usable.
    running.commit();
    EXPECT_EQ(test::contentsOf(destination / "document.json"), "running");
}

TEST(DirectoryReplacementTest, AFailedStepNamesTheFileOrFolderThatFailed) {
    const TemporaryDirectory folder;
    const fs::path destination = folder.path() / "Art.penloom";
    struct Case {
        std::string failingName;
        std::string named;
    };
    const Case cases[] = {
        {"b.svg", (destination / "assets" / "b.svg").string()},
        {"assets", (destination / "assets").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingName);
        RefusingFileSystem refusing(c.failingName);
        try {
            // "assets/b.svg" sorts ahead of "document.json", so the folder is created first and
            // its file next; each case fails at one of these two steps.
            write(destination, {{"document.json", "new"}, {"assets/b.svg", "drawing"}}, refusing);
            ADD_FAILURE() << "no failure";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.code(), std::errc::permission_denied);
            // The error must name the place in the destination that the user knows, even though
            // the files are first written to a temporary folder.
            EXPECT_EQ(error.path1(), c.named);
        }
    }
}

}  // namespace
}  // namespace platform
