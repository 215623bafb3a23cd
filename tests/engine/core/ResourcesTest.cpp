/*
 * Runs asset loading against real files in a scratch folder: a test writes a file, loads it by a
 * name without extension, then compares the returned pointer, the loader's call count and the
 * captured log lines. A name is checked first, its folders are lower-cased and the extension
 * registered for the asset type is added; the loader then reads that path and a good result is
 * cached. Failed loads give null and a logged error, and are not cached. Root, loaders and cache
 * are static state, so the fixture sets the root and the Note loader again before each test.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A plain-text asset whose loader counts its calls, to see which files were read.
struct Note {
  std::string text;
};

// Gives every test a fresh assets folder inside a scratch folder of its own, so that files
// "outside the root" exist and can be aimed at.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string scratch = (fs::temp_directory_path() / "snakelocks-resources-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and it
    // creates the folder. root() builds on m_scratch, which therefore has to be set before the
    // lines that use it.
    ASSERT_NE(mkdtemp(scratch.data()), nullptr);
    m_scratch = scratch;
    fs::create_directories(root());
    Resources::SetRoot(root());
    m_noteLoads = 0;
    // The loader counts into this fixture object, and gtest builds a new one for each test, so it
    // has to be registered anew every time.
    Resources::RegisterLoader<Note>("txt", [this](const AssetSource& source) {
      ++m_noteLoads;
      std::ifstream file(source.path);
      return std::make_shared<Note>(Note{std::string(std::istreambuf_iterator<char>(file), {})});
    });
  }

  void TearDown() override {
    // The root is reset before the folder it points into is deleted.
    Resources::SetRoot({});
    fs::remove_all(m_scratch);
  }

  fs::path root() const { return m_scratch / "assets"; }

  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the content is complete on disk
    // before the next load. Binary mode keeps line ends as written, which the line and column
    // checks rely on.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path m_scratch;
  int m_noteLoads = 0;
};

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheRoot) {
  // Both files exist on purpose: a name that slipped through could find something to load, and the
  // call count would show it.
  Write(m_scratch / "secret.txt", "outside");
  Write(root() / "notes" / "a.txt", "inside");
  const std::vector<std::string> names = {
      "",          "..",       "../secret", "notes/../../secret", "/etc/passwd",
      "C:/secret", "notes\\a", "notes/",    "notes//a",           std::string("notes/a\0b", 9),
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A new capture per name keeps the count of one error separate for each.
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Note>(name), nullptr);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resources: refused asset name \""));
    // A raw zero byte must not reach the log; it is written as the four characters \x00 instead.
    EXPECT_EQ(capture.lines()[0].text.find('\0'), std::string::npos);
  }
  EXPECT_EQ(m_noteLoads, 0);

  LogCapture capture;
  Resources::Load<Note>(std::string("notes/a\0b", 9));
  Resources::Load<Note>("../secret");
  EXPECT_EQ(capture.lines()[0].text, R"(Resources: refused asset name "notes/a\x00b")");
  EXPECT_EQ(capture.lines()[1].text, R"(Resources: refused asset name "../secret")");
}

TEST_F(ResourcesTest, FoldersMatchInLowerCaseAndFileNamesAsGiven) {
  Write(root() / "levels" / "Level_3.txt", "third");
  const auto note = Resources::Load<Note>("Levels/Level_3");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "third");
  // The same pointer comes back, so both spellings of the folder share one cache entry.
  EXPECT_EQ(Resources::Load<Note>("LEVELS/Level_3"), note);

  LogCapture capture;
  EXPECT_EQ(Resources::Load<Note>("Levels/level_3"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing asset"));
}

TEST_F(ResourcesTest, MissingAssetNamesTheNameAndThePathLookedAt) {
  LogCapture capture;
  EXPECT_EQ(Resources::Load<Note>("Levels/Level_9"), nullptr);
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  // The message quotes the name as it was asked for, but the path as resolved, with the lower-case
  // folder and the added extension.
  EXPECT_EQ(capture.lines()[0].text, "Resources: missing asset \"Levels/Level_9\" (looked for " +
                                         (root() / "levels" / "Level_9.txt").string() + ")");
}

TEST_F(ResourcesTest, TypeWithoutLoaderIsAnError) {
  // A type local to this test cannot have had a loader registered anywhere else.
  struct Unregistered {};
  LogCapture capture;
  EXPECT_EQ(Resources::Load<Unregistered>("anything"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no loader registered for asset \"anything\""));
}

TEST_F(ResourcesTest, LoadedAssetsAreSharedUntilUnloadAll) {
  Write(root() / "a.txt", "a");
  const auto first = Resources::Load<Note>("a");
  EXPECT_EQ(Resources::Load<Note>("a"), first);
  EXPECT_EQ(m_noteLoads, 1);

  Resources::UnloadAll();
  const auto reloaded = Resources::Load<Note>("a");
  // Holding on to the first asset keeps its memory in use, so the reloaded one cannot get the same
  // address by chance.
  EXPECT_NE(reloaded, first);
  EXPECT_EQ(m_noteLoads, 2);
}

TEST_F(ResourcesTest, NewRootDropsWhatTheOldOneLoaded) {
  Write(root() / "a.txt", "old");
  Write(m_scratch / "other" / "a.txt", "new");
  ASSERT_EQ(Resources::Load<Note>("a")->text, "old");
  // Without dropping the cache, the unchanged name "a" would still return the old text.
  Resources::SetRoot(m_scratch / "other");
  const auto fresh = Resources::Load<Note>("a");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->text, "new");
}

TEST_F(ResourcesTest, JsonLoaderIsBuiltIn) {
  Write(root() / "levels" / "Level_1.json", R"({"length": 120, "gates": [1, 2]})");
  // The fixture registers a loader for Note only, so this one comes with Resources itself.
  const auto level = Resources::Load<nlohmann::json>("Levels/Level_1");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->at("length"), 120);
  EXPECT_EQ(level->at("gates").size(), 2u);
}

// The place is the ":line:column: " text expected right after the path.
struct SyntaxCase {
  const char* text;
  const char* place;
};

TEST_F(ResourcesTest, MalformedJsonNamesFileLineAndColumnAndLoadsNothing) {
  const std::vector<SyntaxCase> cases = {
      // Columns count characters: the "ó" takes two bytes.
      {"{\n  \"speed\": 3,\n  \"name\": \"Gorgón\" \"lanes\": 2\n}\n", ":3:26: "},
      {"{\n  \"speed\": 3,\n", ":3:1: "},
      {"[1, 2,]", ":1:7: "},
  };
  const fs::path path = root() / "levels" / "Level_2.json";
  for (const SyntaxCase& c : cases) {
    SCOPED_TRACE(c.text);
    Write(path, c.text);
    LogCapture capture;
    EXPECT_EQ(Resources::Load<nlohmann::json>("Levels/Level_2"), nullptr);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    const std::string& line = capture.lines()[0].text;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(line.rfind(path.string() + c.place, 0), 0u) << line;
    EXPECT_NE(line.find("unexpected"), std::string::npos) << line;
    EXPECT_EQ(line.find("parse error"), std::string::npos) << line;  // nlohmann's own position
  }
}

// The text is the opening part repeated depth times, then 1, then the closing part repeated as
// often.
struct DepthCase {
  const char* open;
  const char* close;
  int depth;
  bool loads;
};

// Past the bound the parse stops at once, so neither building, walking nor freeing the document
// recurses deep enough to overflow the stack.
TEST_F(ResourcesTest, JsonNestedDeeperThan64LevelsIsRefused) {
  const std::vector<DepthCase> cases = {
      {"[", "]", 64, true},
      {"[", "]", 65, false},
      {"{\"a\":", "}", 64, true},
      {"{\"a\":", "}", 65, false},
      {"{\"a\":[", "]}", 100000, false},  // 200,000 levels
  };
  const fs::path path = root() / "levels" / "Level_3.json";
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(std::string(c.open) + " x " + std::to_string(c.depth));
    std::string text;
    for (int level = 0; level < c.depth; ++level) text += c.open;
    text += "1";
    for (int level = 0; level < c.depth; ++level) text += c.close;
    Write(path, text);
    // All cases share one name, so a document accepted at 64 levels would otherwise be returned
    // from the cache for the 65-level text.
    Resources::UnloadAll();
    LogCapture capture;
    const auto level = Resources::Load<nlohmann::json>("Levels/Level_3");
    EXPECT_EQ(level != nullptr, c.loads);
    if (c.loads) {
      EXPECT_TRUE(capture.lines().empty());
    } else {
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_EQ(capture.lines()[0].text, path.string() + ": nested deeper than 64 levels");
    }
  }
}

// A FIFO is refused the same way; the preference tests cover it, where a hang is bounded.
TEST_F(ResourcesTest, JsonFileThatIsAFolderIsRefused) {
  const fs::path folder = root() / "levels" / "Level_4.json";
  fs::create_directories(folder);
  LogCapture capture;
  // Read is called directly here; it logs the reason itself and returns an empty result.
  EXPECT_FALSE(JsonFile::Read(folder));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, folder.string() + ": is a folder, not a regular file");
}

TEST_F(ResourcesTest, FailedLoadIsRetriedOnceTheFileIsFixed) {
  const fs::path path = root() / "game.json";
  Write(path, "{\"runSpeed\": ");
  LogCapture capture;
  EXPECT_EQ(Resources::Load<nlohmann::json>("game"), nullptr);
  Write(path, "{\"runSpeed\": 9}");
  // No UnloadAll is needed in between, because the failed load left nothing in the cache.
  const auto game = Resources::Load<nlohmann::json>("game");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->at("runSpeed"), 9);
}

// A game-style loader: reads a document, checks a field and reports the place of a problem.
struct Track {
  float length = 0;
};

// Fails in three ways: Read has already logged a bad document, so null is enough; a missing field
// is reported through the source, which puts the path in front; a field of the wrong type throws,
// and Resources turns that into an error naming the file.
std::shared_ptr<Track> LoadTrack(const AssetSource& source) {
  const auto document = JsonFile::Read(source.path);
  if (!document) return nullptr;
  if (!document->contains("length")) {
    source.ReportError("field \"length\" is missing");
    return nullptr;
  }
  return std::make_shared<Track>(Track{document->at("length").get<float>()});
}

// A second asset type read from the same ".json" files as the built-in document.
struct Counter {
  int count;
};

TEST_F(ResourcesTest, ReloadFileReplacesEveryAssetOfTheFileOrNone) {
  // Loaders are kept per asset type, so this one does not displace the built-in document loader
  // for the same extension.
  Resources::RegisterLoader<Counter>("json", [](const AssetSource& source) {
    return std::make_shared<Counter>(Counter{JsonFile::Read(source.path)->at("count").get<int>()});
  });
  Write(root() / "levels" / "Level_1.json", R"({"count": 1})");
  const auto firstCounter = Resources::Load<Counter>("Levels/Level_1");
  const auto firstDocument = Resources::Load<nlohmann::json>("Levels/Level_1");
  ASSERT_NE(firstCounter, nullptr);
  ASSERT_NE(firstDocument, nullptr);

  Write(root() / "levels" / "Level_1.json", R"({"count": 2})");
  // Unlike Load, this takes the file's path under the root, with extension and lower-case folder.
  EXPECT_TRUE(Resources::ReloadFile("levels/Level_1.json"));
  EXPECT_EQ(firstCounter->count, 1) << "a holder keeps what it has";
  // The reload swaps the cached pointer and leaves the old object untouched, so only a new Load
  // sees 2.
  EXPECT_EQ(Resources::Load<Counter>("Levels/Level_1")->count, 2);
  EXPECT_EQ(Resources::Load<nlohmann::json>("Levels/Level_1")->at("count"), 2);

  // Unreadable for both types, then readable as a document but not as a counter: either way
  // both keep the last good content.
  for (const char* broken : {R"({"count": )", R"({"total": 3})"}) {
    SCOPED_TRACE(broken);
    Write(root() / "levels" / "Level_1.json", broken);
    LogCapture capture;
    // With "total" the document parses, but at("count") throws in the counter loader, and that one
    // failure must hold back the new document too.
    EXPECT_FALSE(Resources::ReloadFile("levels/Level_1.json"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, (root() / "levels" / "Level_1.json").string()));
    EXPECT_EQ(Resources::Load<Counter>("Levels/Level_1")->count, 2);
    EXPECT_EQ(Resources::Load<nlohmann::json>("Levels/Level_1")->at("count"), 2);
  }

  LogCapture quiet;
  EXPECT_TRUE(Resources::ReloadFile("levels/Level_2.json")) << "nothing was loaded from it";
  EXPECT_TRUE(quiet.lines().empty());
}

TEST_F(ResourcesTest, LoaderProblemsNameTheFile) {
  Resources::RegisterLoader<Track>("json", LoadTrack);
  const fs::path path = root() / "tracks" / "t.json";
  LogCapture capture;

  Write(path, "{}");
  EXPECT_EQ(Resources::Load<Track>("Tracks/t"), nullptr);
  Write(path, R"({"length": "long"})");  // the accessor throws on the wrong type
  EXPECT_EQ(Resources::Load<Track>("Tracks/t"), nullptr);
  Write(path, R"({"length": 80})");
  const auto track = Resources::Load<Track>("Tracks/t");

  // The two failing contents give one error each, and the third loads without a word.
  ASSERT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_EQ(capture.lines()[0].text, path.string() + ": field \"length\" is missing");
  // Only the prefix is compared, since the rest is the JSON library's own wording.
  EXPECT_EQ(capture.lines()[1].text.rfind(path.string() + ": ", 0), 0u);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->length, 80.0f);
}

}  // namespace
}  // namespace engine
