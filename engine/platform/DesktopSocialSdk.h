#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/SocialSdkBackend.h"

namespace engine {

// Desktop stand-in for the social network's SDK: no network, no keys. Each call becomes a line
// of <data folder>/social.jsonl ("call": "init", "activate_app" or "app_event", with the
// event's "name", "value" when given and "parameters" in their order). Init succeeds at once
// and runs its action before returning.
class DesktopSocialSdk final : public SocialSdkBackend {
 public:
  explicit DesktopSocialSdk(const std::filesystem::path& dataDirectory);

  bool IsInitialized() const override { return m_initialized; }
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const AppEventParameters& parameters) override;

  const std::filesystem::path& path() const { return m_file.path(); }

 private:
  JsonLinesFile m_file;
  bool m_initialized = false;
};

}  // namespace engine
