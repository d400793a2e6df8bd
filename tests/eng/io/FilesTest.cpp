#include "eng/io/Files.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "eng/core/Log.hpp"

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vantor-files-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(Files, WriteReplacesAndKeepsThePreviousCopy) {
  const auto file = path("state-data");
  EXPECT_FALSE(eng::fileExists(file));
  EXPECT_FALSE(eng::readFile(file).has_value());
  ASSERT_TRUE(eng::writeFileAtomic(file, "first"));
  EXPECT_EQ(eng::readFile(file), "first");
  EXPECT_FALSE(eng::fileExists(eng::backupPathFor(file)));
  ASSERT_TRUE(eng::writeFileAtomic(file, std::string("se\0cond", 7)));
  EXPECT_EQ(eng::readFile(file), std::string("se\0cond", 7));
  EXPECT_EQ(eng::readFile(eng::backupPathFor(file)), "first");
  EXPECT_FALSE(eng::fileExists(eng::tempPathFor(file)));
}

TEST_F(Files, AnInterruptedSaveLeavesTheOldFileReadable) {
  const auto file = path("game-data");
  ASSERT_TRUE(eng::writeFileAtomic(file, "good"));
  // The process dies after writing the temporary file, before the rename.
  std::ofstream(eng::tempPathFor(file)) << "half-wri";
  EXPECT_EQ(eng::readFile(file), "good");
  // The next save goes through regardless of the leftover.
  ASSERT_TRUE(eng::writeFileAtomic(file, "better"));
  EXPECT_EQ(eng::readFile(file), "better");
  EXPECT_EQ(eng::readFile(eng::backupPathFor(file)), "good");
}

TEST_F(Files, FailuresAreLoggedAndReportedAsFalse) {
  eng::LogCapture capture;
  EXPECT_FALSE(eng::writeFileAtomic(path("missing-folder/state-data"), "x"));
  EXPECT_TRUE(capture.contains("could not open for writing"));
  const auto big = path("big");
  ASSERT_TRUE(eng::writeFileAtomic(big, std::string(5000, 'x')));
  EXPECT_FALSE(eng::readFile(big, 4999).has_value());
  EXPECT_EQ(eng::readFile(big, 5000)->size(), 5000u);
  EXPECT_FALSE(eng::readFile(dir_.string()).has_value());  // a folder is no file
}

TEST_F(Files, AFifoIsRefusedWithoutBlockingTheReader) {
  const auto fifo = path("state-data");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  eng::LogCapture capture;
  EXPECT_EQ(eng::readRegularFile(fifo, 100).status, eng::FileRead::Status::NotRegular);
  EXPECT_FALSE(eng::readFile(fifo).has_value());
  EXPECT_TRUE(capture.contains("could not read " + fifo + ": not a regular file"));
  EXPECT_EQ(eng::readRegularFile(path("absent"), 100).status, eng::FileRead::Status::Missing);
  EXPECT_EQ(capture.lines().size(), 1u) << "a missing file is not worth a line";
}

// Whatever stands at the temporary file's path (a link to a file elsewhere, a hard link, a link
// to nowhere, a leftover FIFO) is replaced, never written through: the save lands and no file but
// the saved one changes.
TEST_F(Files, ASaveNeverWritesThroughWhatStandsAtItsTemporaryFile) {
  const auto file = path("saves/0game-data");
  const auto other = path("notes.txt");
  for (const std::string kind : {"symbolic link", "hard link", "dangling link", "fifo"}) {
    SCOPED_TRACE(kind);
    SetUp();
    fs::create_directories(path("saves"));
    std::ofstream(other) << "notes";
    ASSERT_TRUE(eng::writeFileAtomic(file, "old"));
    const std::string temp = eng::tempPathFor(file);
    if (kind == "symbolic link") fs::create_symlink("../notes.txt", temp);
    if (kind == "hard link") fs::create_hard_link(other, temp);
    if (kind == "dangling link") fs::create_symlink("../missing/notes.txt", temp);
    if (kind == "fifo") {
      ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    }
    EXPECT_TRUE(eng::writeFileAtomic(file, "new"));
    EXPECT_EQ(eng::readFile(file), "new");
    EXPECT_EQ(eng::readFile(eng::backupPathFor(file)), "old");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(eng::readFile(other), "notes");
    EXPECT_EQ(fs::hard_link_count(other), 1u);
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
  }
}

// A folder or FIFO where the file or its backup goes, or a folder at its temporary file, fails the
// save before anything is written: the old copies stay and no temporary file is left behind.
TEST_F(Files, ASaveWithSomethingInTheWayFailsCleanly) {
  const auto file = path("config-data");
  for (const std::string& blocked :
       {file, eng::tempPathFor(file), eng::backupPathFor(file), std::string("fifo")}) {
    SetUp();
    std::string blocker = blocked == "fifo" ? eng::backupPathFor(file) : blocked;
    if (blocker != file) {
      ASSERT_TRUE(eng::writeFileAtomic(file, "old"));
    }
    if (blocked == "fifo") {
      ASSERT_EQ(mkfifo(blocker.c_str(), 0600), 0);
    } else {
      fs::create_directories(fs::path(blocker) / "inside");
    }
    EXPECT_EQ(eng::saveBlocker(file), blocker);
    eng::LogCapture capture;
    EXPECT_FALSE(eng::writeFileAtomic(file, "new")) << blocked;
    EXPECT_TRUE(capture.contains(blocker + " is in the way")) << blocked;
    if (blocker != file) {
      EXPECT_EQ(eng::readFile(file), "old") << blocked;
    }
    if (blocker != eng::tempPathFor(file)) {
      EXPECT_FALSE(fs::exists(eng::tempPathFor(file))) << blocked << ": no stray temporary file";
    }
  }
}

}  // namespace
