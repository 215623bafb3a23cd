#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/snakelocks/AssetsFolder.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::AssetsFolder;

// A prefix with the program in games/, and a source tree's assets folder beside it.
class InstallRoot : public ::testing::Test {
 protected:
  std::filesystem::path Prefix() const { return root.path() / "usr"; }
  std::filesystem::path Program() const { return Prefix() / "games" / "snakelocks"; }
  std::filesystem::path Installed() const { return Prefix() / "share" / "games" / "snakelocks"; }
  std::filesystem::path Source() const { return root.path() / "src" / "assets"; }

  engine::testing::TempDirectory root;
};

TEST_F(InstallRoot, TheInstalledDataComesBeforeTheSourceTrees) {
  std::filesystem::create_directories(Installed());
  std::filesystem::create_directories(Source());
  EXPECT_EQ(AssetsFolder::Find(Program(), Source()), Installed());
}

TEST_F(InstallRoot, WithoutInstalledDataTheSourceTreesAreRead) {
  std::filesystem::create_directories(Source());
  EXPECT_EQ(AssetsFolder::Find(Program(), Source()), Source());
  // A file where the data folder should be is not a data folder.
  std::filesystem::create_directories(Installed().parent_path());
  std::ofstream(Installed()) << "not a folder";
  EXPECT_EQ(AssetsFolder::Find(Program(), Source()), Source());
  // A program whose own file cannot be read has only the source tree's.
  EXPECT_EQ(AssetsFolder::Find({}, Source()), Source());
}

TEST_F(InstallRoot, NoFolderAtAllIsRefusedNamingEveryPlaceLookedIn) {
  EXPECT_EQ(AssetsFolder::Find(Program(), Source()), std::nullopt);
  const std::string message = AssetsFolder::Missing(AssetsFolder::Candidates(Program(), Source()));
  EXPECT_NE(message.find(Installed().string()), std::string::npos) << message;
  EXPECT_NE(message.find(Source().string()), std::string::npos) << message;
  EXPECT_NE(message.find("--assets-dir"), std::string::npos) << message;
}

}  // namespace
