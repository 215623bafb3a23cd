/*
 * Builds the Debian package from the build tree, unpacks it into a temporary root and checks its
 * control fields, file layout, menu entry and icon, then plays the unpacked program. The slow work
 * runs once in SetUpTestSuite, which keeps its outcomes in static members; SetUp turns a failure
 * there into a failure of each test. Root, Data and Program give the paths inside the unpacked
 * tree, and outside tools such as dpkg-deb and readelf are run through RunProgram.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

// Commands go through a shell, and the single quotes keep a path with spaces as one word.
std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The package CPack makes of this build tree, unpacked with dpkg -x into a temporary root as
// if it were /, once for every case.
class InstalledPackage : public ::testing::Test {
 protected:
  // Nothing is asserted here: the outcomes are stored, and SetUp reports them with the tools' own
  // output.
  static void SetUpTestSuite() {
    s_work = std::make_unique<engine::testing::TempDirectory>();
    const std::filesystem::path out = s_work->path() / "out";
    s_built = RunProgram(std::string(SNAKELOCKS_CPACK) + " -G DEB --config " +
                         Quoted(SNAKELOCKS_CPACK_CONFIG) + " -B " + Quoted(out));
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      if (entry.path().extension() == ".deb") s_deb = entry.path();
    }
    // Without a package there is nothing to unpack; SetUp checks s_deb first, so the unset unpack
    // outcome is not looked at.
    if (s_deb.empty()) return;
    s_unpacked = RunProgram("dpkg -x " + Quoted(s_deb) + " " + Quoted(Root()));
  }
  static void TearDownTestSuite() { s_work.reset(); }

  void SetUp() override {
    ASSERT_FALSE(s_deb.empty()) << "cpack made no .deb:\n" << s_built.output;
    ASSERT_EQ(s_unpacked.exitCode, 0) << s_unpacked.output;
  }

  static std::filesystem::path Root() { return s_work->path() / "root"; }
  static std::filesystem::path Data() { return Root() / "usr/share/games/snakelocks"; }
  static std::filesystem::path Program() { return Root() / "usr/games/snakelocks"; }
  static std::string Field(const char* name) {
    // dpkg-deb ends the value with a newline, which is stripped so that fields compare exactly.
    std::string value = RunProgram("dpkg-deb -f " + Quoted(s_deb) + " " + name).output;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  static inline std::unique_ptr<engine::testing::TempDirectory> s_work;
  static inline Outcome s_built;
  static inline Outcome s_unpacked;
  static inline std::filesystem::path s_deb;
};

TEST_F(InstalledPackage, IsNamedForTheGameAndItsVersion) {
  // rfind from position 0 matches just at the start, so this is a prefix test. The architecture
  // after the last underscore is left open.
  EXPECT_EQ(s_deb.filename().string().rfind("snakelocks_" SNAKELOCKS_VERSION "-1_", 0), 0u)
      << s_deb;
  EXPECT_EQ(Field("Package"), "snakelocks");
  EXPECT_EQ(Field("Version"), SNAKELOCKS_VERSION "-1");
  EXPECT_EQ(Field("Section"), "games");
  // The linked libraries, found by dpkg-shlibdeps, and what the program opens at run time.
  const std::string depends = Field("Depends");
  // Names are searched for within the whole field, so version bounds beside them do not matter.
  for (const char* package : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libepoxy0", "libstdc++6",
                              "fonts-dejavu-core", "libgl1"}) {
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;
  }
}

TEST_F(InstalledPackage, LaysOutTheProgramItsDataAndItsMenuEntry) {
  const auto mode = std::filesystem::status(Program()).permissions();
  EXPECT_NE(mode & std::filesystem::perms::others_exec, std::filesystem::perms::none) << Program();
  // Stripping removes the .symtab section, so its name must be missing from the section list.
  const Outcome symbols = RunProgram("readelf -S " + Quoted(Program()));
  EXPECT_EQ(symbols.output.find(".symtab"), std::string::npos) << "the program is not stripped";
  for (const char* file :
       {"usr/share/games/snakelocks/game.json", "usr/share/games/snakelocks/levels/Level_1.json",
        "usr/share/applications/snakelocks.desktop", "usr/share/doc/snakelocks/copyright"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Root() / file)) << file;
  }
  // Only what the game reads: the designers' notes stay in the source tree.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
  }
  const std::filesystem::path entry = Root() / "usr/share/applications/snakelocks.desktop";
  const Outcome valid = RunProgram("desktop-file-validate " + Quoted(entry));
  EXPECT_EQ(valid.exitCode, 0) << valid.output;
  // The validator can print remarks and still exit with 0, so the output has to be empty as well.
  EXPECT_EQ(valid.output, "") << "hints and warnings count too";
  const std::string text = FileText(entry);
  // The newlines on both sides make each match a whole line, so a longer value or a key with a
  // prefix does not pass.
  for (const char* line : {"\nExec=/usr/games/snakelocks\n", "\nIcon=snakelocks\n",
                           "\nCategories=Game;ActionGame;\n", "\nTerminal=false\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

// A 256-pixel round badge with clear corners and the rendered gorgon on it, not a blank frame.
TEST_F(InstalledPackage, TheIconIsTheGorgonOnARoundBadge) {
  const std::filesystem::path icon = Root() / "usr/share/icons/hicolor/256x256/apps/snakelocks.png";
  int width = 0;
  int height = 0;
  int channels = 0;
  // The 4 makes stb_image return four bytes per pixel whatever the file holds, while channels
  // reports the file's own count; that is why it is checked separately below.
  stbi_uc* pixels = stbi_load(icon.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << icon;
  // Frees the pixels on each way out, including an ASSERT that returns early.
  const std::unique_ptr<stbi_uc, void (*)(void*)> owned(pixels, stbi_image_free);
  ASSERT_EQ(width, 256);
  ASSERT_EQ(height, 256);
  EXPECT_EQ(channels, 4) << "the corners need an alpha channel";
  // Rows follow one another at four bytes per pixel: (20, 20) starts at byte (20 * 256 + 20) * 4 =
  // 20560. Index 3 is alpha.
  const auto at = [&](int x, int y) { return pixels + (y * width + x) * 4; };
  // The point (20, 20) lies about 153 pixels from the centre, outside a circle of radius 128, so a
  // square badge with just its outermost corners cleared would fail.
  for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}, {20, 20}}) {
    EXPECT_EQ(at(x, y)[3], 0) << "corner pixel " << x << "," << y;
  }
  std::set<int> shades;
  int jade = 0;
  // The middle 128 by 128 square. Its corners are about 91 pixels from the centre, well within the
  // badge, so it must be opaque throughout.
  for (int y = 64; y < 192; ++y) {
    for (int x = 64; x < 192; ++x) {
      const stbi_uc* p = at(x, y);
      EXPECT_EQ(p[3], 255) << x << "," << y;
      // Keeps the top five bits of each channel, so near-equal colours count as one shade: (200,
      // 100, 50) becomes 25, 12 and 6, packed as 25990.
      shades.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      // Counts a pixel as jade when green leads red by more than 40 and blue by more than 20.
      jade += p[1] > p[0] + 40 && p[1] > p[2] + 20 ? 1 : 0;
    }
  }
  EXPECT_GT(shades.size(), 150u) << "a lit model gives many shades";
  // More than a tenth of the square, 1638 of its 16384 pixels.
  EXPECT_GT(jade, 128 * 128 / 10) << "her jade skin and green strands";
}

// The installed program, started from outside the source tree with no flag pointing at data,
// reads the levels beside itself and plays level 1 without an error.
TEST_F(InstalledPackage, PlaysLevelOneFromItsInstalledData) {
  const std::filesystem::path data = s_work->path() / "saves";
  const std::filesystem::path report = s_work->path() / "report.json";
  // Changing to the temporary folder first means that data cannot be found through the working
  // directory. Sixty frames of 1/60 s make about one second of play.
  const Outcome run = RunProgram("cd " + Quoted(s_work->path()) + " && " + Quoted(Program()) +
                                 " --headless --frames 60 --fixed-dt 0.0166667 --data-dir " +
                                 Quoted(data) + " --report " + Quoted(report));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The space before the 0 keeps a count such as 10 errors from matching.
  for (const std::string& part :
       {std::string(" 0 errors, "), ", assets in " + Data().string() + ", "}) {
    EXPECT_NE(run.output.find(part), std::string::npos) << part << " in\n" << run.output;
  }
  const nlohmann::json summary = nlohmann::json::parse(FileText(report));
  EXPECT_EQ(summary.at("level"), 1) << summary;
  EXPECT_EQ(summary.at("errors"), 0) << summary;
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.json")) << "saves go to the data folder";
}

}  // namespace
