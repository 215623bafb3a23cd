/*
 * Checks the preference store from its values in memory down to the bytes on disk. Setters change
 * memory and mark the store dirty, Commit hands a snapshot to the writer, and Flush waits for the
 * disk and tells whether it holds the values; closing a store saves as well. Most tests write
 * through one store and look at the file through a second store, raw bytes or nlohmann's parser.
 * Others damage the file, block its folder, or kill and race forked processes. The last ones cover
 * PlayerPrefs, the static front over one store.
 */
#include "engine/core/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with its content afterwards.
class ScratchFolder {
 public:
  // The process id keeps test runs going on side by side apart, and the counter keeps folders
  // within one run apart.
  ScratchFolder()
      : m_path(fs::temp_directory_path() / ("snakelocks-prefs-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(s_created++))) {
    // Process ids are reused, so a run that was cut short may have left a folder of this name.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the whole test program.
    fs::remove_all(m_path, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  fs::path operator/(const char* name) const { return m_path / name; }
  const fs::path& path() const { return m_path; }

 private:
  static inline int s_created = 0;
  fs::path m_path;
};

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // Replaces the content of an existing file. The temporary stream is closed at the end of the
  // statement, so the bytes can be read right after the call.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Finds the files that a store moved out of the way, known by ".broken-" in their name. A
// directory listing has no fixed order, so callers compare the results as sets.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".broken-") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Comparing bits tells -0 from 0 and lets a NaN equal itself; comparing floats does neither.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TEST(PreferenceStore, ReadGivesFallbackWhenKeyIsAbsentOrOfAnotherType) {
  // With no path the store lives in memory only.
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("level"), 0);
  EXPECT_EQ(store.GetInt("level", 7), 7);
  EXPECT_EQ(store.GetFloat("level", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("level", "none"), "none");
  EXPECT_FALSE(store.HasKey("level"));

  store.SetInt("level", 3);
  EXPECT_TRUE(store.HasKey("level"));
  EXPECT_EQ(store.GetInt("level", 7), 3);
  EXPECT_EQ(store.GetFloat("level", 1.5f), 3.0f) << "an int reads as a float of its number";
  EXPECT_EQ(store.GetString("level", "none"), "none");

  store.SetFloat("level", 0.25f);  // another type replaces the int
  EXPECT_EQ(store.GetInt("level", 7), 7);
  // The int under this key is gone: one key holds one value of one type.
  EXPECT_EQ(store.GetFloat("level"), 0.25f);

  store.SetString("name", "Medusa");
  EXPECT_EQ(store.GetString("name"), "Medusa");
  EXPECT_EQ(store.GetInt("name", -1), -1);
}

// A tool that writes prefs.json may store a whole number as an int; the game reads it as a float.
TEST(PreferenceStore, FloatReadOfAnIntEntryGivesItsNumber) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  // 16777217 is 2^24 + 1 and lies midway between two floats, so it rounds to the even one,
  // 16777216. The largest int rounds up to 2^31 in the same way.
  WriteBytes(file, R"({"version":1,"entries":{
      "BaseRate":{"int":2}, "below":{"int":-7}, "odd":{"int":16777217},
      "largest":{"int":2147483647}, "smallest":{"int":-2147483648}}})");
  LogCapture capture;
  const PreferenceStore store(file);
  EXPECT_EQ(store.GetFloat("BaseRate", 1.0f), 2.0f);
  EXPECT_EQ(store.GetFloat("below"), -7.0f);
  EXPECT_EQ(store.GetFloat("odd"), 16777216.0f) << "past 2^24 an int rounds as float does";
  EXPECT_EQ(store.GetFloat("largest"), 2147483648.0f);
  EXPECT_EQ(store.GetFloat("smallest"), -2147483648.0f);
  EXPECT_EQ(store.GetInt("BaseRate"), 2) << "the entry stays an int";
  // Reading an int entry as a float is normal use and logs nothing.
  EXPECT_TRUE(capture.lines().empty());

  PreferenceStore floats;
  floats.SetFloat("rate", 2.0f);
  EXPECT_EQ(floats.GetInt("rate", -1), -1) << "a float is never read as an int";
}

TEST(PreferenceStore, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEvery) {
  PreferenceStore store;
  store.SetInt("coins", 40);
  store.SetString("name", "Medusa");
  store.DeleteKey("coins");
  // Deleting a key that is not there does nothing.
  store.DeleteKey("absent");
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", -1), -1);
  EXPECT_EQ(store.GetString("name"), "Medusa");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
}

TEST(PreferenceStore, DirtyOnlyWhenAValueReallyChanged) {
  PreferenceStore store;
  EXPECT_FALSE(store.dirty());
  store.SetFloat("volume", 0.f);
  EXPECT_TRUE(store.dirty());
  // Commit clears the flag even though this store has no file.
  store.Commit();
  EXPECT_FALSE(store.dirty());

  store.SetFloat("volume", 0.f);
  store.DeleteKey("absent");
  EXPECT_FALSE(store.dirty()) << "nothing changed";

  // Compares equal to 0 as a float, so the store has to compare bits to notice the change.
  store.SetFloat("volume", -0.f);
  EXPECT_TRUE(store.dirty()) << "-0 has other bits than 0";
  store.Commit();
  store.SetInt("volume", 0);
  EXPECT_TRUE(store.dirty()) << "same number, other type";
  store.Commit();
  store.DeleteAll();
  EXPECT_TRUE(store.dirty());
  store.Commit();
  store.DeleteAll();
  EXPECT_FALSE(store.dirty()) << "already empty";
}

TEST(PreferenceStore, NewStoreOnTheSameFileReadsBackExactlyWhatWasWritten) {
  // Positions matter: the checks on the file below use f5, which is 0.1, and f8, which is +inf.
  const std::vector<std::uint32_t> floatBits = {
      0x00000000, 0x80000000,              // +0, -0
      0x00000001, 0x807fffff, 0x00012345,  // denormals
      0x3dcccccd, 0x7f7fffff, 0xff7fffff,  // 0.1, max, lowest
      0x7f800000, 0xff800000,              // +inf, -inf
      0x7fc00000, 0xffc00001, 0x7fa12345,  // quiet NaN, negative NaN, signalling NaN with payload
  };
  const std::vector<int> ints = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 -1, 0, 16777217};
  // Covers the empty text, characters outside ASCII, characters that JSON must escape, and a NUL
  // that would cut a C string short.
  const std::vector<std::string> strings = {"", "Gorgón 🐍 蛇の髪",
                                            "quote \" backslash \\ newline \n tab \t",
                                            std::string("nul\0inside", 10)};
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  LogCapture capture;
  {
    PreferenceStore store(file);
    for (std::size_t i = 0; i < floatBits.size(); ++i) {
      store.SetFloat("f" + std::to_string(i), std::bit_cast<float>(floatBits[i]));
    }
    for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) {
      store.SetString("s" + std::to_string(i), strings[i]);
    }
    store.SetString("ключ 🐍", "значение");
  }  // the destructor commits and waits for the disk

  PreferenceStore reread(file);
  for (std::size_t i = 0; i < floatBits.size(); ++i) {
    // Bits and not values, so that the NaN payloads and the sign of zero are checked too.
    EXPECT_EQ(Bits(reread.GetFloat("f" + std::to_string(i))), floatBits[i]) << "float " << i;
  }
  for (std::size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(reread.GetInt("i" + std::to_string(i)), ints[i]);
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(reread.GetString("s" + std::to_string(i)), strings[i]);
  }
  EXPECT_EQ(reread.GetString("ключ 🐍"), "значение");
  EXPECT_TRUE(capture.lines().empty());

  // Tools and people read the file too, so its shape is fixed.
  const auto root = nlohmann::json::parse(ReadBytes(file));
  EXPECT_EQ(root["version"], 1);
  EXPECT_EQ(root["entries"]["i1"]["int"], std::numeric_limits<int>::max());
  EXPECT_TRUE(root["entries"]["f5"]["float"].is_number());
  // JSON has no number for infinity or NaN, so these are stored as a string with the bits of the
  // float in hex.
  EXPECT_EQ(root["entries"]["f8"]["float"], "0x7f800000");
  EXPECT_EQ(root["entries"]["s1"]["string"], strings[1]);
}

// Files saved by earlier versions and by tools are compared and diffed: a save keeps every byte
// of the layout, the number texts and the escapes.
TEST(PreferenceStore, SavedFileKeepsItsLayoutByteForByte) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*fill)(PreferenceStore&);
    const char* bytes;
  };
  // Keys come out in byte order, so capitals stand before small letters: "Currency", "HighScoreZ",
  // then "bad". 503.53f is written with the shortest digits that give the float back, not with the
  // longer ones of its exact value as a double. The first case sets a key and deletes it again, so
  // the empty store has a change to save.
  const std::vector<Case> cases = {
      {"no entries",
       [](PreferenceStore& store) { store.SetInt("gone", 1), store.DeleteKey("gone"); },
       "{\n  \"entries\": {},\n  \"version\": 1\n}\n"},
      {"every type",
       [](PreferenceStore& store) {
         store.SetFloat("HighScoreZ", 503.53f);
         store.SetFloat("Currency", 2.0f);
         store.SetFloat("tiny", 1e-7f);
         store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
         store.SetInt("level", -3);
         store.SetString("name", "Medusa \"\xf0\x9f\x90\x8d\"\t\x01\\");
         store.SetString("bad", "\xff");
         store.SetString("quote\"key", "");
       },
       "{\n"
       "  \"entries\": {\n"
       "    \"Currency\": {\n      \"float\": 2.0\n    },\n"
       "    \"HighScoreZ\": {\n      \"float\": 503.53\n    },\n"
       "    \"bad\": {\n      \"string\": \"\xef\xbf\xbd\"\n    },\n"
       "    \"level\": {\n      \"int\": -3\n    },\n"
       "    \"name\": {\n      \"string\": \"Medusa \\\"\xf0\x9f\x90\x8d\\\"\\t\\u0001\\\\\"\n    "
       "},\n"
       "    \"nan\": {\n      \"float\": \"0x7fc00000\"\n    },\n"
       "    \"quote\\\"key\": {\n      \"string\": \"\"\n    },\n"
       "    \"tiny\": {\n      \"float\": 1e-07\n    }\n"
       "  },\n"
       "  \"version\": 1\n"
       "}\n"},
  };
  for (const Case& saved : cases) {
    SCOPED_TRACE(saved.what);
    ScratchFolder folder;
    const fs::path file = folder / "prefs.json";
    {
      // The store must close before the bytes are read, since closing is what saves here.
      PreferenceStore store(file);
      saved.fill(store);
    }
    EXPECT_EQ(ReadBytes(file), saved.bytes);
  }
}

// The library's own writer is the reference for every number and string the store may hold:
// the file read and written again by it comes out the same. Text that is not UTF-8 would make
// the file unreadable, so it must have been replaced.
TEST(PreferenceStore, SavedFileIsWhatTheJsonLibraryWritesForItsDocument) {
  // Numbers on both sides of the switch to exponents, 2^24, the largest float and the smallest
  // denormal.
  const std::vector<float> floats = {
      0.1f,  1.0f / 3,    100000.0f,     1e15f,    1e16f, 1.5e16f,  -2.5e-5f, 1e-4f,
      1e-5f, 16777216.0f, 3.4028235e38f, 1.4e-45f, -0.0f, 123.456f, -7.0f,    0.3f};
  std::vector<std::string> keys = {"plain", "\x7f", "\xc3\xa9\xe2\x82\xac\xf4\x8f\xbf\xbf",
                                   "\"\\/"};
  // Starts at 0, so a key made of a single NUL byte is included.
  for (char control = 0; control < 0x20; ++control) keys.push_back(std::string(1, control));
  // Overlong, surrogate, past U+10FFFF, cut short, a lone continuation, no such lead byte.
  const std::vector<std::string> notUtf8 = {"\xc0\xaf",        "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                            "\xe2\x82",        "\x80 lone",    "\xf5\x80\x80\x80",
                                            "ok\xe0\x9f\x80ok"};
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  {
    PreferenceStore store(file);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      store.SetFloat("f" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      store.SetInt(keys[i], static_cast<int>(i) - 20);
      // The same texts serve as keys and as values, because both have to be escaped.
      store.SetString("s" + std::to_string(i), keys[i]);
    }
    for (std::size_t i = 0; i < notUtf8.size(); ++i) {
      store.SetString("bad" + std::to_string(i), notUtf8[i]);
    }
  }
  const std::string bytes = ReadBytes(file);
  nlohmann::json reread;
  ASSERT_NO_THROW(reread = nlohmann::json::parse(bytes)) << "not valid UTF-8 JSON";
  // This dump uses the library's default strict handler, which throws on bad UTF-8, so it also
  // confirms that the bytes were replaced in the file. The newline is added because the store ends
  // its file with one and dump does not.
  EXPECT_EQ(bytes, reread.dump(2, ' ', false) + "\n");
  for (std::size_t i = 0; i < notUtf8.size(); ++i) {
    // The library's own replacement of the same bytes. It is parsed before the comparison, so
    // decoded strings are compared and not their escapes.
    const std::string replaced =
        nlohmann::json(notUtf8[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    EXPECT_EQ(reread["entries"]["bad" + std::to_string(i)]["string"],
              nlohmann::json::parse(replaced));
  }
  // Shortest digits are only right if they read back as the same float, which this second pass
  // checks.
  const PreferenceStore store(file);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(Bits(store.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << floats[i];
  }
}

// The runner's best distance changes frame after frame while she passes it, and each of those
// frames commits. With the caller as thread the whole save, file names included, is counted too.
TEST(PreferenceStore, CommitsOfAChangedFloatAllocateNothingAfterWarmUp) {
  // A background store may skip snapshots when commits come quickly, while the caller's thread
  // writes each one, so the two modes exercise different paths.
  for (const PreferenceWriteThread thread :
       {PreferenceWriteThread::Background, PreferenceWriteThread::Caller}) {
    SCOPED_TRACE(thread == PreferenceWriteThread::Caller ? "caller" : "background");
    ScratchFolder folder;
    PreferenceStore store(folder / "prefs.json", thread);
    store.SetInt("level", 4);
    store.SetString("levels", "1,2,3,4,5,6,7,8,9");
    store.SetFloat("Currency", 1250.5f);
    float z = 0.0f;
    auto frame = [&] {
      z += 0.37f;  // texts of 4 to 9 characters
      store.SetFloat("HighScoreZ", z);
      store.CommitIfDirty();
    };
    // Warm-up: flushing on the even frames mixes commits that meet an idle writer with commits
    // that may meet a busy one, so the buffers get their size before counting starts.
    for (int i = 0; i < 8; ++i) {
      frame();
      if (i % 2 == 0) store.Flush();  // lets every buffer of the writer go round
    }
    // Read after the warm-up; only the difference counts, so allocations made earlier in the
    // program do not matter.
    const std::uint64_t before = AllocationCounter::count();
    for (int i = 0; i < 50; ++i) {
      frame();
      // Flushes at frames 0 and 25 only, so most commits do not wait for the disk.
      if (i % 25 == 0) store.Flush();
    }
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    EXPECT_TRUE(store.Flush());
    // A writer that allocated nothing because it saved nothing would fail here.
    EXPECT_EQ(Bits(PreferenceStore(folder / "prefs.json").GetFloat("HighScoreZ")), Bits(z));
  }
}

TEST(PreferenceStore, LatestCommitWinsWhenCommitsOutrunTheDisk) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  PreferenceStore store(file);
  // Commits 300 times without waiting. Snapshots in between may never reach the disk, but the last
  // one must.
  for (int i = 0; i < 300; ++i) {
    store.SetInt("score", i);
    store.Commit();
  }
  store.Flush();
  EXPECT_EQ(PreferenceStore(file).GetInt("score"), 299);
}

// Runs in the forked child: no test macros, no return.
[[noreturn]] void CommitUntilKilled(const fs::path& file) {
  PreferenceStore store(file);
  for (int i = 0; i < (1 << 24); ++i) {  // floats hold every int up to 2^24 exactly
    // The three entries come from one number, so a file mixed from two snapshots would show values
    // that disagree.
    store.SetInt("i", i);
    store.SetFloat("f", static_cast<float>(i));
    store.SetString("s", std::to_string(i));
    store.Commit();
  }
  store.Flush();
  ::_exit(0);
}

// Polls once a millisecond and gives up after 10000 tries, which is at least ten seconds.
bool WaitForFile(const fs::path& file) {
  for (int attempt = 0; attempt < 10000; ++attempt) {
    if (fs::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(PreferenceStore, WriterKilledAtAnyMomentLeavesACompleteFile) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  std::mt19937 random(std::random_device{}());
  // The rounds share one file. From the second round on it already exists, so the wait ends at
  // once and the kill may also hit a child that is only starting.
  for (int round = 0; round < 10; ++round) {
    // A fork copies only the calling thread, so the child opens a store of its own, with its own
    // writer, instead of using one made by the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::system_category().message(errno);
    // This call does not return, so the child never gets to the checks and the kill meant for the
    // parent.
    if (child == 0) CommitUntilKilled(file);
    ASSERT_TRUE(WaitForFile(file));
    // Up to 20 ms at random, so that over the rounds the kill falls at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the child was cut off by the signal and had not finished by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture capture;
    PreferenceStore store(file);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
    // An empty store would also give three matching fallbacks of a kind, so the entry has to be
    // there first.
    ASSERT_TRUE(store.HasKey("i"));
    const int i = store.GetInt("i", -1);
    EXPECT_EQ(store.GetFloat("f", -1.f), static_cast<float>(i)) << "round " << round;
    EXPECT_EQ(store.GetString("s"), std::to_string(i)) << "round " << round;
  }
  // In no round was the file taken for a broken one and moved aside.
  EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

// Runs in a forked child, a copy of the game of its own: every save is a snapshot whose keys
// all say which writer and which save it was. Exits 1 when a save logged a failure.
[[noreturn]] void SaveSnapshots(const fs::path& file, int writer) {
  // The fork copied the parent's count, which may hold errors logged by earlier tests.
  Log::ResetErrorCount();
  {
    // Lives in a block of its own because _exit runs no destructors: the store has to be closed
    // before it is called.
    PreferenceStore store(file);
    for (int save = 0; save < 40; ++save) {
      // Writer 3 at save 17 gives 3017. Fewer than 1000 saves for each writer keeps the stamps
      // from overlapping.
      const int stamp = writer * 1000 + save;
      store.SetInt("writer", writer);
      store.SetInt("stamp", stamp);
      // The letter tells the writer and the length tells the save: writer 3 at save 17 writes 2017
      // times 'd'. A torn or mixed file would not match.
      store.SetString("text", std::string(2000 + save, static_cast<char>('a' + writer)));
      store.Commit();
      store.Flush();
    }
  }
  ::_exit(Log::errorCount() == 0 ? 0 : 1);
}

TEST(PreferenceStore, CopiesSavingIntoOneFolderAtOnceLeaveOneWholeSnapshot) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  constexpr int kWriters = 8;
  std::vector<pid_t> children;
  // All the children are started before the first one is waited for, so their saves overlap.
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::system_category().message(errno);
    if (child == 0) SaveSnapshots(file, writer);
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status has a meaning only for a child that ended normally, hence the order of the
    // two conditions.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed to save";
  }

  LogCapture capture;
  const PreferenceStore store(file);
  EXPECT_TRUE(capture.lines().empty());
  const int writer = store.GetInt("writer", -1);
  ASSERT_GE(writer, 0);
  // Takes the stamp apart again: 3017 from writer 3 gives save 17, from which the expected text is
  // built. Which writer came last is open, but the three entries must agree.
  const int save = store.GetInt("stamp") - writer * 1000;
  EXPECT_TRUE(save >= 0 && save < 40) << store.GetInt("stamp");
  EXPECT_EQ(store.GetString("text"), std::string(2000 + save, static_cast<char>('a' + writer)));
  // Nothing but the file itself may remain, neither a temporary nor a copy set aside.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path(), file) << "left behind";
  }
}

// What stands at the path of the preferences when the store opens it.
enum class Kind { File, Folder, Fifo };

struct HostileCase {
  const char* what;
  Kind kind;
  std::string bytes;  // of a file
  const char* said;   // in the warning
};

// Returns void because the ASSERT macros leave a function with a plain return. A failure in here
// ends only this helper and not the test that called it.
void Make(const fs::path& path, const HostileCase& hostile) {
  if (hostile.kind == Kind::File) WriteBytes(path, hostile.bytes);
  // The inner folder makes it non-empty, so it cannot simply be removed like a file.
  if (hostile.kind == Kind::Folder) fs::create_directories(path / "inside");
  if (hostile.kind == Kind::Fifo) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  }
}

// The type expected of the item once it has been set aside, to show that it was moved as it was.
fs::file_type TypeOf(Kind kind) {
  if (kind == Kind::Folder) return fs::file_type::directory;
  return kind == Kind::Fifo ? fs::file_type::fifo : fs::file_type::regular;
}

// While alive, releases a read blocked on the FIFO at `path` (by opening it for writing) once a
// second has passed, so a store that waits on one fails the test instead of hanging it.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(fs::path path)
      : m_path(std::move(path)), m_thread([this] {
          std::unique_lock lock(m_mutex);
          // The predicate covers a Finish that comes before the wait begins, and wake-ups without
          // a reason. It returns false only when the second has passed.
          if (m_done.wait_for(lock, std::chrono::seconds(1), [this] { return m_finished; })) return;
          m_released = true;
          // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of blocking
          // the watchdog as well. If a reader is waiting, the open lets it go on, and the close
          // gives it the end of the file.
          const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        }) {}
  // Destroying a std::thread that has not been joined ends the program, so leaving the test early
  // through an ASSERT must also come through Finish.
  ~FifoWatchdog() { Finish(); }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  // Stops the watchdog; true when it had to release a blocked read.
  bool Finish() {
    {
      // Setting the flag under the mutex keeps the change from slipping in between the watchdog's
      // look at it and its sleep, where the notification would be lost.
      std::lock_guard lock(m_mutex);
      m_finished = true;
    }
    m_done.notify_one();
    // A second call, such as the destructor's after an explicit Finish, finds the thread already
    // joined.
    if (m_thread.joinable()) m_thread.join();
    // No lock is needed after the join: the only thread that writes this flag has ended.
    return m_released;
  }

 private:
  fs::path m_path;
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  bool m_released = false;
  // Declared last on purpose. Members are built in this order and the thread starts running at
  // once, so the mutex, the condition and both flags must exist before it.
  std::thread m_thread;
};

std::string Nested(int depth) {
  // A depth of 2 gives {"version":1,"entries":{"x":{"int":[[]]}}}: well-formed JSON whose only
  // trouble is its depth.
  return R"({"version":1,"entries":{"x":{"int":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}}}";
}

TEST(PreferenceStore, UnreadableFileIsKeptAsideWithAWarningAndDefaultsUsed) {
  const std::vector<HostileCase> cases = {
      {"garbage", Kind::File, "Snakelocks \x01\xff not json", "syntax error"},
      {"zero bytes a power cut left", Kind::File, std::string(4096, '\0'), "zero bytes"},
      {"empty", Kind::File, "", "is empty"},
      {"torn JSON", Kind::File, R"({"version":1,"entries":{"x":{"int":)", "unexpected end"},
      {"array", Kind::File, R"([{"x":{"int":1}}])", "not a JSON object"},
      {"newer version", Kind::File, R"({"version":2,"entries":{"x":{"int":1}}})", "version 2"},
      {"entries not an object", Kind::File, R"({"version":1,"entries":[1]})", "\"entries\""},
      {"number too large to read", Kind::File, R"({"version":1,"entries":{"x":{"int":1e999999}}})",
       "number overflow"},
      {"value nested 100,000 deep", Kind::File, Nested(100000), "nested deeper than 64 levels"},
      {"folder", Kind::Folder, "", "is a folder, not a regular file"},
      {"FIFO", Kind::Fifo, "", "is a FIFO, not a regular file"},
  };
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  // The cases use the same folder and path one after the other, so the items set aside pile up and
  // their names have to differ.
  for (const HostileCase& broken : cases) {
    SCOPED_TRACE(broken.what);
    // Noted before the store runs, so the one new item can be told from those of earlier cases.
    const std::vector<fs::path> asideBefore = AsideFiles(folder.path());
    Make(file, broken);

    LogCapture capture;
    // Must be running before the store is made, since the constructor is where a read of the FIFO
    // could block.
    FifoWatchdog watchdog(file);
    PreferenceStore store(file);
    ASSERT_FALSE(watchdog.Finish()) << "the store waited on a FIFO";
    // Several of the files do contain an "x"; nothing may be taken over from a file that is
    // rejected as a whole.
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(fs::exists(file));
    // All cases run within a second or two: each needs its own name, none overwrites another.
    const std::vector<fs::path> asideAfter = AsideFiles(folder.path());
    ASSERT_EQ(asideAfter.size(), asideBefore.size() + 1);
    for (const fs::path& aside : asideAfter) {
      if (std::find(asideBefore.begin(), asideBefore.end(), aside) != asideBefore.end()) continue;
      // symlink_status looks at the item itself and does not open it, so the FIFO cannot block the
      // test.
      EXPECT_EQ(fs::symlink_status(aside).type(), TypeOf(broken.kind));
      if (broken.kind == Kind::File) {
        EXPECT_EQ(ReadBytes(aside), broken.bytes);
      }
      // The warning has to say where the old content went, so that the player can get it back.
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, aside.string()));
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, file.string()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, broken.said)) << capture.lines()[0].text;

    // The next start must work: the defaults are saved as a regular file and read back.
    store.SetInt("x", 1);
    store.Commit();
    store.Flush();
    EXPECT_EQ(PreferenceStore(file).GetInt("x"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // Clears the path for the next case, which may need to create a folder or a FIFO there.
    fs::remove(file);
  }
}

TEST(PreferenceStore, EntryOfUnknownTypeOrBadValueIsSkippedAndTheRestKept) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  // The last five entries are bad in different ways: an unknown type, a text as an int, 2^32 which
  // is past the range of int, two types at once, and a float string that is not hex.
  WriteBytes(file, R"({"version":1,"entries":{
      "level":{"int":3}, "volume":{"float":0.5}, "name":{"string":"Medusa"},
      "flag":{"bool":true}, "word":{"int":"three"}, "big":{"int":4294967296},
      "pair":{"int":1,"float":2}, "nan":{"float":"0xnothex"}}})");
  LogCapture capture;
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_EQ(store.GetString("name"), "Medusa");
  // One warning for each skipped entry, and the loop below checks that it names the key.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
  for (const char* skipped : {"flag", "word", "big", "pair", "nan"}) {
    EXPECT_FALSE(store.HasKey(skipped));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"" + std::string(skipped) + "\""));
  }
  // Bad entries do not make the file unreadable, so it stays where it is.
  EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

TEST(PreferenceStore, FailedWriteIsLoggedOnceKeepsValuesAndNextCommitRetries) {
  ScratchFolder folder;
  const fs::path blocker = folder / "blocker";
  WriteBytes(blocker, "a file where the folder should be");
  // The parent of this path is a regular file, so the system refuses with ENOTDIR whichever user
  // runs the test.
  const fs::path file = blocker / "prefs.json";
  LogCapture capture;
  PreferenceStore store(file);
  store.SetInt("level", 5);
  store.Commit();
  EXPECT_FALSE(store.Flush()) << "a failed write is never reported as saved";
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, std::system_category().message(ENOTDIR)));
  // The failure costs only the save; the value in memory can still be read.
  EXPECT_EQ(store.GetInt("level"), 5);

  store.Commit();
  store.Flush();
  EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "the same failure again is not logged again";

  // With the blocker gone the store can create the folder it needs and write into it.
  fs::remove(blocker);
  store.Commit();  // nothing changed, but the disk does not hold the values yet
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_EQ(PreferenceStore(file).GetInt("level"), 5);
}

// A process id that no running process has: a child that has ended and been reaped.
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stream buffers copied from the parent, which would otherwise
  // run or be written twice.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Until it is reaped, an ended child still occupies its process id and would look like a running
  // process; the wait above frees the id.
  return child;
}

TEST(PreferenceStore, StartRemovesTemporariesOfEndedCopiesOnly) {
  const std::string ended = std::to_string(EndedProcessId());
  // The parent of the test is alive while the test runs, which makes it a dependable other
  // process.
  const std::string running = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());
  struct Leftover {
    std::string name;
    bool removed;
  };
  // A temporary is removed only if its name is exactly the file name, ".tmp-", the id of an ended
  // process, a dash and a number. The rows marked false each break one part of that.
  const std::vector<Leftover> leftovers = {
      {"prefs.json.tmp-" + ended + "-0", true},
      {"prefs.json.tmp-" + ended + "-17", true},
      {"prefs.json.tmp-" + running + "-0", false},  // perhaps a save in flight
      {"prefs.json.tmp-" + self + "-3", false},     // another writer of this process
      {"prefs.json.tmp-0-0", false},                // no process has id 0
      {"prefs.json.tmp--1-0", false},
      {"prefs.json.tmp-" + ended, false},
      {"prefs.json.tmp-" + ended + "-1x", false},
      {"other.json.tmp-" + ended + "-0", false},
      {"prefs.json.broken-1700000000", false},
  };
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  WriteBytes(file, R"({"version":1,"entries":{"level":{"int":3}}})");
  for (const Leftover& leftover : leftovers) WriteBytes(folder.path() / leftover.name, "{\"ver");

  PreferenceStore store(file);
  // Waits for the writer, which may do the removing on its own thread, before the folder is looked
  // at.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.GetInt("level"), 3);
  for (const Leftover& leftover : leftovers) {
    EXPECT_EQ(fs::exists(folder.path() / leftover.name), !leftover.removed) << leftover.name;
  }
}

// With the caller as thread a store saves within Commit: the file holds each snapshot as soon as
// Commit returns, a failed save is logged once, and the leftovers of ended copies go at the start.
TEST(PreferenceStore, StoreWritingOnTheCallersThreadSavesWithinCommit) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  const fs::path leftover =
      folder.path() / ("prefs.json.tmp-" + std::to_string(EndedProcessId()) + "-0");
  WriteBytes(leftover, "{\"ver");
  LogCapture capture;
  {
    PreferenceStore store(file, PreferenceWriteThread::Caller);
    // Checked without a Flush: here the removal happens within the constructor.
    EXPECT_FALSE(fs::exists(leftover));
    store.SetInt("level", 4);
    store.Commit();
    // Read from the raw file while the store is still open, so neither Flush nor closing can have
    // done the saving.
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(file))["entries"]["level"]["int"], 4);
    // Not committed, so only the closing of the store can bring it to the file.
    store.SetInt("level", 5);
  }  // closing saves
  EXPECT_EQ(PreferenceStore(file, PreferenceWriteThread::Caller).GetInt("level"), 5);
  EXPECT_TRUE(capture.lines().empty());

  // The file written above now stands in the place of a folder, so each save to this path fails.
  const fs::path blocked = file / "prefs.json";  // a file where its folder should be
  PreferenceStore store(blocked, PreferenceWriteThread::Caller);
  store.SetInt("level", 6);
  store.Commit();
  // Fails in the same way as the first and must not log a second error.
  store.Commit();
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, blocked.string()));
}

// PlayerPrefs keeps its store in static state shared by the whole test program. Closing it before
// and after each test keeps values from leaking from one test into the next.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Close(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, WithoutAnOpenFileValuesLiveInMemory) {
  EXPECT_EQ(PlayerPrefs::store(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 4), 4);
  PlayerPrefs::SetInt("coins", 10);
  // Saving without a file is allowed and must not lose the value.
  PlayerPrefs::Save();
  PlayerPrefs::CommitIfDirty();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
  ASSERT_NE(PlayerPrefs::store(), nullptr);
  // An empty path marks a store that lives in memory only.
  EXPECT_TRUE(PlayerPrefs::store()->file().empty());
}

TEST_F(PlayerPrefsTest, OpenReplacesTheStoreAfterSavingItAndCloseSaves) {
  ScratchFolder folder;
  const fs::path file = folder / "prefs.json";
  PlayerPrefs::SetInt("memoryOnly", 1);
  PlayerPrefs::Open(file);
  // Values set before a file was opened are not carried over into it.
  EXPECT_FALSE(PlayerPrefs::HasKey("memoryOnly"));

  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::CommitIfDirty();
  // The commit may still be on its way to the disk, so the file is read only after waiting.
  PlayerPrefs::store()->Flush();
  EXPECT_EQ(PreferenceStore(file).GetInt("level"), 3);

  PlayerPrefs::SetInt("level", 4);
  PlayerPrefs::Open(file);  // the same file: the change must be on disk before it is read
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);

  PlayerPrefs::SetFloat("volume", 0.5f);
  // Nothing was committed after the last change, so this checks that Close saves by itself.
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::store(), nullptr);
  EXPECT_EQ(PreferenceStore(file).GetFloat("volume"), 0.5f);
}

}  // namespace
}  // namespace engine
