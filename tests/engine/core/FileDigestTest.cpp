/*
 * Checks that a folder's digest depends on the names and contents of its matching files, and not
 * on where the folder is or on files with other extensions. Each case builds the same small data
 * set in its own temporary folder, changes one thing and compares with the digest of the unchanged
 * set.
 */
#include "engine/core/FileDigest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are on file before a
  // digest is taken. An existing file is overwritten.
  std::ofstream(file, std::ios::binary) << text;
}

// The folder of two level files and a game file that every case starts from.
void WriteGameData(const fs::path& root) {
  Write(root / "game.json", R"({"a": 1})");
  Write(root / "levels" / "Level_1.json", R"({"objects": []})");
  Write(root / "levels" / "Level_2.json", R"({"objects": [1]})");
}

TEST(FileDigestTest, TheSameFilesGiveTheSameDigestAndAnyChangeAnother) {
  testing::TempDirectory original;
  WriteGameData(original.path());
  const std::string digest = FileDigest::OfFolder(original.path(), ".json");
  EXPECT_EQ(digest.size(), 16u);

  testing::TempDirectory copy;
  WriteGameData(copy.path());
  Write(copy.path() / "notes.txt", "not part of the data");
  EXPECT_EQ(FileDigest::OfFolder(copy.path(), ".json"), digest);

  // The added file is empty, so just its name can alter the digest. The moved bytes leave the two
  // level files' joined text the same, so the digest must also mark where one file ends and the
  // next begins.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> change;
  } changes[] = {
      {"a byte", [](const fs::path& root) { Write(root / "game.json", R"({"a": 2})"); }},
      {"a file added", [](const fs::path& root) { Write(root / "levels" / "Level_3.json", ""); }},
      {"a file removed",
       [](const fs::path& root) { fs::remove(root / "levels" / "Level_2.json"); }},
      {"a file renamed",
       [](const fs::path& root) {
         fs::rename(root / "levels" / "Level_2.json", root / "levels" / "Level_9.json");
       }},
      {"bytes moved between files",
       [](const fs::path& root) {
         Write(root / "levels" / "Level_1.json", R"({"objects": [)");
         Write(root / "levels" / "Level_2.json", R"(]}{"objects": [1]})");
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    // A new folder for each change, so that changes do not add up.
    testing::TempDirectory changed;
    WriteGameData(changed.path());
    change.change(changed.path());
    EXPECT_NE(FileDigest::OfFolder(changed.path(), ".json"), digest);
  }
}

TEST(FileDigestTest, AMissingFolderHasTheDigestOfNoFiles) {
  testing::TempDirectory empty;
  // A folder that does not exist must not throw; it counts as one without matching files.
  EXPECT_EQ(FileDigest::OfFolder(empty.path() / "absent", ".json"),
            FileDigest::OfFolder(empty.path(), ".json"));
}

}  // namespace
}  // namespace engine
