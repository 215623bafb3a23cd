#include "engine/platform/JsonLinesFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

// While alive, files of this process cannot grow past `bytes`: a write beyond fails with EFBIG,
// as one on a full disk fails with ENOSPC, after writing what fits.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    m_signalBefore = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, m_before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_before);
    ::signal(SIGXFSZ, m_signalBefore);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_before{};
  sighandler_t m_signalBefore = SIG_DFL;
};

TEST(JsonLinesFile, LineCutShortByAFullDiskIsTakenBackAndLaterLinesStayWhole) {
  testing::TempDirectory folder;
  const std::filesystem::path path = folder.path() / "analytics.jsonl";
  JsonLinesFile file(path);
  file.Append({{"event", "level_started"}, {"level", 1}});
  const auto sizeBefore = std::filesystem::file_size(path);

  LogCapture capture;
  {
    FileSizeLimit limit(sizeBefore + 10);  // room for a few bytes of the next line only
    file.Append({{"event", "level_completed"}, {"level", 1}});
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, path.string()));
  EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);

  file.Append({{"event", "level_started"}, {"level", 2}});
  std::ifstream lines(path);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  }
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace engine
