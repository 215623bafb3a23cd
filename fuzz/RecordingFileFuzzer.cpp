// The file of --replay. A recording it accepts must come back the same when written and read
// again, since --replay promises the run frame for frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/snakelocks/RecordingFile.h"
#include "engine/core/JsonFile.h"
#include "fuzz/ScratchFolder.h"

namespace {

using snakelocks::Recording;
using snakelocks::RecordingFile;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The file as RecordingFile writes it.
std::string WrittenText(const Recording& recording, const std::filesystem::path& file) {
  std::string problem;
  if (!RecordingFile::Write(recording, file, problem)) Fail(problem);
  std::optional<std::string> text = engine::JsonFile::ReadText(file, problem);
  if (!text) Fail(problem);
  return *text;
}

void CheckWrittenReadsBack(const Recording& recording, const std::filesystem::path& file) {
  const std::string written = WrittenText(recording, file);
  std::string problem;
  const std::optional<Recording> again = RecordingFile::Read(file, problem);
  if (!again) Fail("a written recording is refused: " + problem);
  if (WrittenText(*again, file) != written)
    Fail("a recording read back differs from the one written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const snakelocks::fuzz::ScratchFolder folder;
  std::string problem;
  const std::optional<Recording> recording =
      RecordingFile::Read(folder.Write("recording.json", data, size), problem);
  if (recording) CheckWrittenReadsBack(*recording, folder.path() / "written.json");
  return 0;
}
