#include "game/core/GameDataDocument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// The file parsed last.
struct Parsed {
  std::filesystem::path path;
  std::string text;
  std::shared_ptr<const nlohmann::json> document;  // null when it did not parse
  std::string problem;                             // why it did not
};

// The problem logged last, and in which frame.
struct Said {
  std::string problem;
  int frame = 0;
};

Parsed& LastParsed() {
  static Parsed parsed;
  return parsed;
}

Parsed Parse(const std::filesystem::path& path, std::string text) {
  Parsed parsed;
  parsed.path = path;
  parsed.text = std::move(text);
  if (std::optional<nlohmann::json> document =
          engine::JsonFile::TryParse(parsed.text, path, parsed.problem)) {
    parsed.document = std::make_shared<const nlohmann::json>(std::move(*document));
  }
  return parsed;
}

// The problem names the file, so the same text in the same frame is the same fault.
void LogOnceAFrame(const std::string& problem) {
  static Said said;
  if (problem == said.problem && engine::Time::frameCount() == said.frame) return;
  engine::Log::Error(problem);
  said = {problem, engine::Time::frameCount()};
}

}  // namespace

std::shared_ptr<const nlohmann::json> GameDataDocument::Read(const engine::AssetSource& source) {
  std::string problem;
  std::optional<std::string> text = engine::JsonFile::ReadText(source.path, problem);
  if (!text) {
    LogOnceAFrame(problem);
    return nullptr;
  }
  Parsed& last = LastParsed();
  if (source.path != last.path || *text != last.text) last = Parse(source.path, std::move(*text));
  if (last.document == nullptr) LogOnceAFrame(last.problem);
  return last.document;
}

}  // namespace game
