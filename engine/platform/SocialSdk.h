#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/AppEventParameter.h"

namespace engine {

class SocialSdkBackend;

// The game's calls into the social-network SDK: SocialSdk::Init([] { SocialSdk::ActivateApp(); }).
// With no backend set it is never initialised and every call does nothing. Main thread only.
class SocialSdk {
 public:
  // Not owned; null: the SDK is absent. The application sets it at start-up and clears it
  // before destroying the backend.
  static void SetBackend(SocialSdkBackend* backend);
  static SocialSdkBackend* backend();

  static bool IsInitialized();
  // See SocialSdkBackend::Init for when onInitialized runs.
  static void Init(std::function<void()> onInitialized);
  static void ActivateApp();
  static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                          const AppEventParameters& parameters);
};

}  // namespace engine
