/*
 * Plays the game into a writable folder, locks the folder, then plays another level there: that
 * save must fail with a log line while the run still ends with code 0 and the preferences keep
 * their bytes. The parameter picks the lock. One way needs root and the other needs a user who is
 * not root, so at most one of the two cases runs and the other is skipped.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/DataFolderChecks.h"
#include "tests/reliability/PrivateTmpfs.h"
#include "tests/support/TempDirectory.h"

namespace snakelocks::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFrames = 1000;

enum class Locked { ReadOnlyMount, NoWritePermission };

struct ReadOnlyCase {
  const char* name;
  Locked locked;
};

// Names the case where a failure shows its parameter.
void PrintTo(const ReadOnlyCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class ReadOnlyFolder : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyFolder, GameStartsPlaysOnSaysItCannotSaveAndLosesNothing) {
  engine::testing::TempDirectory folder;
  // Declared after `folder`, so the mount is released before the folder it lies over.
  std::unique_ptr<PrivateTmpfs> tmpfs;
  fs::path data = folder.path() / "data";
  if (GetParam().locked == Locked::ReadOnlyMount) {
    std::string problem;
    tmpfs = PrivateTmpfs::Mount(folder.path(), 1024 * 1024, problem);
    if (!tmpfs) GTEST_SKIP() << problem;
    // The path has to go through the holder's namespace; folder.path() itself would lead to the
    // ordinary disk underneath.
    data = tmpfs->path() / "data";
  } else if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes into folders without write permission";
  }
  ChildProcess first(GameCommand(data, kFrames));
  ASSERT_EQ(first.Wait(120s), 0) << first.output();
  const std::string saved = ReadBytes(data / "prefs.json");
  // A missing file also reads as empty, so without this the later comparison could pass with no
  // file at all.
  ASSERT_FALSE(saved.empty());
  const fs::perms before = fs::status(data).permissions();
  if (tmpfs) {
    std::string problem;
    ASSERT_TRUE(tmpfs->MakeReadOnly(problem)) << problem;
  } else {
    // Reading and entering stay allowed, so the game can still load its preferences, but it cannot
    // create, rename or remove files in the folder.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  }

  // Another level saves it as the level reached at once.
  ChildProcess locked(GameCommand(data, kFrames, {"--level", "2"}));
  EXPECT_EQ(locked.Wait(120s), 0) << locked.output();
  const std::string output = locked.output();
  EXPECT_NE(output.find(PlayedAll(kFrames)), std::string::npos) << output;
  const std::string failed = "Could not save preferences to " + (data / "prefs.json").string();
  EXPECT_NE(output.find(failed), std::string::npos) << output;
  EXPECT_EQ(ReadBytes(data / "prefs.json"), saved);
  EXPECT_TRUE(Leftovers(data).empty());
  // Gives the folder its write permission back, without which its files could not be deleted. Only
  // EXPECT checks stand between locking and this line, since a failed ASSERT would return early
  // and leave it locked.
  if (!tmpfs) fs::permissions(data, before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReadOnlyFolder,
    ::testing::Values(ReadOnlyCase{"ReadOnlyMount", Locked::ReadOnlyMount},
                      ReadOnlyCase{"NoWritePermission", Locked::NoWritePermission}),
    [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace snakelocks::testing
