#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/AppEventParameter.h"

namespace engine {

// A social network's app SDK: start-up, app activation and app events. Reached through
// SocialSdk. Main thread only; completion actions run on the main thread.
class SocialSdkBackend {
 public:
  virtual ~SocialSdkBackend() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the SDK; onInitialized (may be empty) runs once when it is ready, which may be
  // before Init returns or later, or never if the SDK cannot start.
  virtual void Init(std::function<void()> onInitialized) = 0;
  // Reports that the app came to the foreground.
  virtual void ActivateApp() = 0;
  // An app event; valueToSum is the number the network adds up across events, if any.
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const AppEventParameters& parameters) = 0;
};

}  // namespace engine
