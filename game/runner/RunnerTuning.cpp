#include "game/runner/RunnerTuning.h"

#include <optional>
#include <string_view>

#include "engine/core/JsonFile.h"
#include "game/core/DataFileReader.h"

namespace game {

namespace {

constexpr std::string_view kSection = "runner";

std::optional<float> ReadPositive(DataFileReader& reader, const nlohmann::json& section,
                                  std::string_view field) {
  const std::optional<float> value = reader.Number(section, kSection, field);
  if (value && *value <= 0.0f) {
    reader.Report(DataFileReader::Member(kSection, field), "expected a positive number");
    return std::nullopt;
  }
  return value;
}

void EnsureRegistered() {
  static const bool registered = [] {
    engine::Resources::RegisterLoader<RunnerTuning>("json", RunnerTuning::Load);
    return true;
  }();
  (void)registered;
}

}  // namespace

std::shared_ptr<const RunnerTuning> RunnerTuning::LoadFromGameData() {
  EnsureRegistered();
  return engine::Resources::Load<RunnerTuning>(kAssetName);
}

std::shared_ptr<RunnerTuning> RunnerTuning::Load(const engine::AssetSource& source) {
  const std::optional<nlohmann::json> document = engine::JsonFile::Read(source.path);
  if (!document) return nullptr;
  DataFileReader reader(source);
  const nlohmann::json* section = reader.Object(*document, "", kSection);
  if (section == nullptr) return nullptr;
  const std::optional<float> runSpeed = ReadPositive(reader, *section, "runSpeed");
  const std::optional<float> sideways = ReadPositive(reader, *section, "runSpeedSideways");
  const std::optional<float> clamp = ReadPositive(reader, *section, "clampValue");
  if (reader.failed()) return nullptr;
  auto tuning = std::make_shared<RunnerTuning>();
  tuning->runSpeed = *runSpeed;
  tuning->runSpeedSideways = *sideways;
  tuning->clampValue = *clamp;
  return tuning;
}

}  // namespace game
