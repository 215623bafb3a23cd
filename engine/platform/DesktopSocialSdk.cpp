/*
 * Writes each SDK call as one JSON record to a local file, and answers initialization
 * synchronously.
 */
#include "engine/platform/DesktopSocialSdk.h"

#include <string>
#include <variant>

namespace engine {

DesktopSocialSdk::DesktopSocialSdk(const std::filesystem::path& dataDirectory)
    : m_file(dataDirectory / "social.jsonl") {
}

void DesktopSocialSdk::Init(std::function<void()> onInitialized) {
  m_file.Append({{"call", "init"}});
  // Set before the action runs, so code in it already sees IsInitialized() return true.
  m_initialized = true;
  if (onInitialized) onInitialized();
}

void DesktopSocialSdk::ActivateApp() {
  m_file.Append({{"call", "activate_app"}});
}

void DesktopSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const AppEventParameters& parameters) {
  nlohmann::ordered_json record = {{"call", "app_event"}, {"name", name}};
  // Tests presence, not the number, so a given 0 is still written.
  if (valueToSum) record["value"] = *valueToSum;
  // Made an object explicitly, so an event without parameters records {} rather than null.
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const AppEventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
  }
  record["parameters"] = std::move(fields);
  m_file.Append(record);
}

}  // namespace engine
