#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SocialSdkBackend.h"

namespace engine {

// One call a RecordingSocialSdk received; fields a call does not carry keep their defaults.
struct SocialSdkCall {
  enum class Kind { Init, ActivateApp, LogAppEvent };

  Kind kind = Kind::Init;
  std::string eventName = {};
  std::optional<float> valueToSum = std::nullopt;
  AppEventParameters parameters = {};
};

// Sends nothing and keeps every call in order, for tests. By default Init completes at once,
// like DesktopSocialSdk; a test can hold the completion to play a slow or absent network.
class RecordingSocialSdk final : public SocialSdkBackend {
 public:
  bool IsInitialized() const override { return m_initialized; }
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const AppEventParameters& parameters) override;

  // When false, Init keeps its action until CompleteInit (default true).
  void SetCompletesInitAtOnce(bool atOnce) { m_completesAtOnce = atOnce; }
  // Becomes initialised and runs the held action, if any, once.
  void CompleteInit();

  const std::vector<SocialSdkCall>& calls() const { return m_calls; }
  int Count(SocialSdkCall::Kind kind) const;

 private:
  std::vector<SocialSdkCall> m_calls;
  std::function<void()> m_pendingAction;
  bool m_initialized = false;
  bool m_completesAtOnce = true;
};

}  // namespace engine
