#include "eng/io/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
