/*
 * Runs the game loop and owns the systems that the static facades point at. The constructor resets
 * time and input, seeds the randomness and installs silent audio and rendering backends, which the
 * setters can replace. RunFrame polls input, learns from Time how many fixed steps the elapsed
 * time calls for, then drives scene, tweens, audio, animation, effects and UI in a fixed order.
 * Shutdown ends the scene while those systems still exist and only then detaches the facades.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/SocialSdk.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

constexpr const char* kPreferenceFile = "prefs.json";

std::uint32_t SeedFromClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  // Folds the upper half of the tick count into the lower, so that narrowing to 32 bits does not
  // simply drop it.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

Application::Application(ApplicationOptions options) : m_options(std::move(options)) {
  // The flag is static, so a quit asked of an earlier application would otherwise stop this one.
  s_quitRequested = false;
  if (m_options.dataDirectory.empty()) m_options.dataDirectory = DefaultDataDirectory();
  Time::Reset();
  Input::Reset();
  const std::uint32_t seed = m_options.seed.value_or(SeedFromClock());
  Random::InitState(seed);
  m_tweens.SetSeed(seed);
  Tweens::SetCurrent(&m_tweens);
  Resources::SetRoot(m_options.assetsDirectory);
  PlayerPrefs::Open(m_options.dataDirectory / kPreferenceFile);
  m_analytics = std::make_unique<DesktopAnalytics>(m_options.dataDirectory);
  Analytics::SetBackend(m_analytics.get());
  m_social = std::make_unique<DesktopSocialSdk>(m_options.dataDirectory);
  SocialSdk::SetBackend(m_social.get());
  SetAudioBackend(std::make_unique<NullAudioBackend>());
  SetRenderBackend(std::make_unique<NullBackend>());
  m_renderer.SetOverlayCollector(&m_ui);
}

Application::~Application() {
  Shutdown();
}

std::filesystem::path Application::DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "snakelocks";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "snakelocks";
  }
  return std::filesystem::current_path() / "snakelocks-data";
}

Scene& Application::LoadScene(Scene::Builder builder) {
  // The old scene is told to quit while it still exists; the assignment below destroys it.
  if (m_scene) m_scene->Quit();
  m_scene = std::make_unique<Scene>(std::move(builder));
  // Set before Build, so that code run by the builder can already find the scene through
  // SceneManager.
  SceneManager::SetActiveScene(m_scene.get());
  m_scene->Build();
  return *m_scene;
}

void Application::SetInputSource(InputSource* source) {
  Input::SetSource(source);
}

void Application::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  // The facade moves to the new backend before the assignment frees the old one, so it is not left
  // pointing at a dead object.
  Audio::SetBackend(backend.get());
  m_audio = std::move(backend);
}

void Application::SetHapticsBackend(std::unique_ptr<HapticsBackend> backend) {
  Haptics::SetBackend(backend.get());
  m_haptics = std::move(backend);
}

void Application::SetRenderBackend(std::unique_ptr<RenderBackend> backend) {
  // Null becomes a NullBackend because rendering dereferences m_renderBackend unchecked.
  m_renderBackend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

float Application::NextFrameSeconds() {
  // A fixed length returns before any clock is read or waited on, so such runs go as fast as they
  // can.
  if (m_options.fixedFrameSeconds > 0.0f) return m_options.fixedFrameSeconds;
  using Clock = std::chrono::steady_clock;
  if (m_firstFrame) {
    m_firstFrame = false;
    m_lastFrameStart = Clock::now();
    return 0.0f;
  }
  if (const int fps = Time::targetFrameRate(); fps > 0) {
    // Waits from the previous frame's start, not from now, so work already done counts towards the
    // interval: at 50 fps, a frame that took 15 ms sleeps for about 5 ms.
    std::this_thread::sleep_until(m_lastFrameStart + std::chrono::duration<double>(1.0 / fps));
  }
  const Clock::time_point now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - m_lastFrameStart).count();
  m_lastFrameStart = now;
  return seconds;
}

void Application::RunFixedSteps(int steps) {
  for (int i = 0; i < steps; ++i) {
    Time::BeginFixedStep();
    m_scene->RunFixedUpdate();
    m_physics.Step(Time::fixedDeltaTime());
    Time::EndFixedStep();
  }
}

void Application::RunFrame() {
  if (!m_scene) LoadScene({});
  Input::Poll();
  // The frame-rate wait happens in here, ahead of the timer's Start, so it is not counted as
  // simulation.
  const int steps = Time::BeginFrame(NextFrameSeconds());
  m_simulationTimes.Start();
  m_scene->RunStarts();
  RunFixedSteps(steps);
  // A second pass, so that what the fixed steps created can start before this frame's Update.
  m_scene->RunStarts();
  m_scene->RunUpdate();
  m_scene->RunDelayedActions(Time::deltaTime());
  m_tweens.Advance(Time::deltaTime(), Time::unscaledDeltaTime());
  if (m_audio) m_audio->Update(Time::unscaledDeltaTime());
  AnimationSystem::AdvanceAll(Time::deltaTime());
  m_scene->RunLateUpdate();
  AdvanceEffectsAndRender();
  m_scene->EndFrame();
  PlayerPrefs::CommitIfDirty();
  m_simulationTimes.Stop();
}

// Button clicks run inside the UI's update, after LateUpdate, where the frame's layout is final.
void Application::AdvanceEffectsAndRender() {
  ParticleSystem::AdvanceAll(Time::deltaTime());
  TrailRenderer::AdvanceAll(Time::deltaTime());
  m_ui.Update({Screen::width(), Screen::height()}, m_options.buildFrames);
  if (!m_options.buildFrames) return;
  m_simulationTimes.Pause();
  m_renderer.Render(*m_scene, *m_renderBackend);
  m_simulationTimes.Resume();
}

void Application::RunFrames(int count) {
  for (int i = 0; i < count && !s_quitRequested; ++i) RunFrame();
}

void Application::Shutdown() {
  // The destructor calls this again after an explicit Shutdown; the second call does nothing.
  if (m_shutDown) return;
  m_shutDown = true;
  if (m_scene) m_scene->Quit();
  if (SceneManager::activeScene() == m_scene.get()) SceneManager::SetActiveScene(nullptr);
  // Freed while the facades are still connected, since destroy hooks may use them.
  m_scene.reset();
  // Quit and destroy hooks may have changed preferences too.
  PlayerPrefs::CommitIfDirty();
  PlayerPrefs::Close();
  Input::SetSource(nullptr);
  Tweens::SetCurrent(nullptr);
  Audio::SetBackend(nullptr);
  Haptics::SetBackend(nullptr);
  Analytics::SetBackend(nullptr);
  SocialSdk::SetBackend(nullptr);
}

}  // namespace engine
