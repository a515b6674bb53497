// The snapshot tool's files arrive whole or not at all: written beside their
// names and moved there together; a failed write names its reason and leaves
// the name as it was; a device such as /dev/full is written directly and its
// failure is seen.
#include "tools/snapshot/OutputFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory of its own, so that Entries can count exactly what the code
// under test leaves behind.
class OutputFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char name[] = "/tmp/wg-output-files-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const char* name) const { return (dir / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The names in the directory, hidden ones too.
    int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
};

}  // namespace

TEST_F(OutputFilesTest, FilesAppearAtTheirNamesOnlyWhenCommitted)
{
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line uses it.
    std::ofstream(Path("old.png")) << "old";
    // A mode that a newly created file would not usually get, so the check below can tell a kept
    // mode from a default one.
    chmod(Path("old.png").c_str(), 0640);
    std::string error;
    {
        OutputFiles files;
        ASSERT_TRUE(files.Write(Path("old.png"), "new picture", error)) << error;
        ASSERT_TRUE(files.Write(Path("list.txt"), "glLoadIdentity()\n", error)) << error;
        EXPECT_EQ(Read(Path("old.png")), "old") << "replaced before the commit";
        EXPECT_FALSE(fs::exists(Path("list.txt")));
        ASSERT_TRUE(files.Commit(error)) << error;
    }
    EXPECT_EQ(Read(Path("old.png")), "new picture");
    EXPECT_EQ(Read(Path("list.txt")), "glLoadIdentity()\n");
    EXPECT_EQ(fs::status(Path("old.png")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "the replaced file keeps its mode";
    EXPECT_EQ(Entries(), 2) << "a file beside them is left";
}

TEST_F(OutputFilesTest, WhatIsNotCommittedLeavesNothing)
{
    std::ofstream(Path("old.png")) << "old";
    std::string error;
    {
        OutputFiles files;
        ASSERT_TRUE(files.Write(Path("old.png"), "new", error)) << error;
        ASSERT_TRUE(files.Write(Path("new.png"), "new", error)) << error;
    }
    EXPECT_EQ(Read(Path("old.png")), "old");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(OutputFilesTest, ALinkIsWrittenThroughToItsFile)
{
    fs::create_directory(dir / "real");
    std::ofstream(Path("real/shot.png")) << "old";
    // Moving a finished file onto the link's own name would replace the link and leave the old
    // picture in real; the test therefore checks both the link and the file it points to.
    fs::create_symlink(dir / "real/shot.png", dir / "link.png");
    std::string error;
    OutputFiles files;
    ASSERT_TRUE(files.Write(Path("link.png"), "new", error)) << error;
    ASSERT_TRUE(files.Commit(error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(Read(Path("real/shot.png")), "new");
}

TEST_F(OutputFilesTest, AFullDeviceIsAFailureWithItsReason)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string error;
    OutputFiles files;
    // Every write to /dev/full fails for want of space, and the message must end in the system's
    // text for that error.
    EXPECT_FALSE(files.Write("/dev/full", std::string(100000, 'x'), error));
    EXPECT_EQ(error, "cannot write '/dev/full': No space left on device");
    // /dev/null takes everything.
    EXPECT_TRUE(files.Write("/dev/null", "x", error)) << error;
    // The failed write before does not spoil the object: a later write and the commit still
    // succeed.
    EXPECT_TRUE(files.Commit(error)) << error;
}

TEST_F(OutputFilesTest, WhyAFileCannotBeWritten)
{
    fs::create_directory(dir / "locked");
    // Without the write bit no file can be created in the directory, though it can still be
    // entered.
    chmod((dir / "locked").c_str(), 0500);
    std::ofstream(Path("readonly.png")) << "x";
    chmod(Path("readonly.png").c_str(), 0400);
    const bool root = geteuid() == 0;  // root may write anyway
    // An empty answer means that the file can be written, here one that does not exist yet.
    EXPECT_EQ(WhyNotWritable(Path("new.png")), "");
    EXPECT_EQ(WhyNotWritable(Path("no/such/dir/x.png")), "No such file or directory");
    EXPECT_EQ(WhyNotWritable(dir.string()), "Is a directory");
    // Uses a plain file as if it were a directory, which fails for root as well and so stays
    // outside the condition below.
    EXPECT_EQ(WhyNotWritable(Path("readonly.png/x.png")), "Not a directory");
    if (!root) {
        EXPECT_EQ(WhyNotWritable(Path("locked/x.png")), "Permission denied");
        EXPECT_EQ(WhyNotWritable(Path("readonly.png")), "Permission denied");
    }
    EXPECT_EQ(WhyNotWritable("/dev/null"), "");

    // Writing says the same.
    std::string error;
    OutputFiles files;
    EXPECT_FALSE(files.Write(Path("no/such/dir/x.png"), "x", error));
    EXPECT_EQ(error, "cannot write '" + Path("no/such/dir/x.png") + "': No such file or directory");
    // Gives the owner write access back before TearDown removes the tree.
    chmod((dir / "locked").c_str(), 0700);
}
