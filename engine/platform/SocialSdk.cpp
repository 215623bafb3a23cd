/*
 * Forwards the static calls to one backend pointer shared by the whole program, and checks it for
 * null at each call.
 */
#include "engine/platform/SocialSdk.h"

#include <utility>

#include "engine/platform/SocialSdkBackend.h"

namespace engine {
namespace {

SocialSdkBackend* s_backend = nullptr;

}  // namespace

void SocialSdk::SetBackend(SocialSdkBackend* backend) {
  s_backend = backend;
}

SocialSdkBackend* SocialSdk::backend() {
  return s_backend;
}

bool SocialSdk::IsInitialized() {
  return s_backend != nullptr && s_backend->IsInitialized();
}

void SocialSdk::Init(std::function<void()> onInitialized) {
  // Without a backend the action is dropped, not run and not kept for a backend set later.
  if (s_backend != nullptr) s_backend->Init(std::move(onInitialized));
}

void SocialSdk::ActivateApp() {
  if (s_backend != nullptr) s_backend->ActivateApp();
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            const AppEventParameters& parameters) {
  if (s_backend != nullptr) s_backend->LogAppEvent(name, valueToSum, parameters);
}

}  // namespace engine
