/*
 * Records the SDK calls in one list and plays the start-up by hand. Init stores its action, then
 * either completes at once or leaves the action waiting for CompleteInit.
 */
#include "engine/platform/RecordingSocialSdk.h"

#include <algorithm>
#include <utility>

namespace engine {

void RecordingSocialSdk::Init(std::function<void()> onInitialized) {
  m_calls.push_back({.kind = SocialSdkCall::Kind::Init});
  // A second Init before completion replaces the held action, so the first one never runs.
  m_pendingAction = std::move(onInitialized);
  if (m_completesAtOnce) CompleteInit();
}

void RecordingSocialSdk::CompleteInit() {
  // Set before the action runs, so an action that asks IsInitialized already sees true.
  m_initialized = true;
  // Moved out first: the action may call Init again.
  std::function<void()> action = std::exchange(m_pendingAction, nullptr);
  if (action) action();
}

void RecordingSocialSdk::ActivateApp() {
  m_calls.push_back({.kind = SocialSdkCall::Kind::ActivateApp});
}

void RecordingSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const AppEventParameters& parameters) {
  m_calls.push_back({.kind = SocialSdkCall::Kind::LogAppEvent,
                     .eventName = std::string(name),
                     .valueToSum = valueToSum,
                     .parameters = parameters});
}

int RecordingSocialSdk::Count(SocialSdkCall::Kind kind) const {
  return static_cast<int>(std::ranges::count(m_calls, kind, &SocialSdkCall::kind));
}

}  // namespace engine
