#include "engine/app/Application.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr const char* kPreferenceFile = "prefs.json";

std::uint32_t SeedFromClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

Application::Application(ApplicationOptions options) : m_options(std::move(options)) {
  s_quitRequested = false;
  if (m_options.dataDirectory.empty()) m_options.dataDirectory = DefaultDataDirectory();
  Time::Reset();
  Input::Reset();
  Random::InitState(m_options.seed.value_or(SeedFromClock()));
  Resources::SetRoot(m_options.assetsDirectory);
  PlayerPrefs::Open(m_options.dataDirectory / kPreferenceFile);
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
  if (m_scene) m_scene->Quit();
  m_scene = std::make_unique<Scene>(std::move(builder));
  SceneManager::SetActiveScene(m_scene.get());
  m_scene->Build();
  return *m_scene;
}

void Application::SetInputSource(InputSource* source) {
  Input::SetSource(source);
}

float Application::NextFrameSeconds() {
  if (m_options.fixedFrameSeconds > 0.0f) return m_options.fixedFrameSeconds;
  using Clock = std::chrono::steady_clock;
  if (m_firstFrame) {
    m_firstFrame = false;
    m_lastFrameStart = Clock::now();
    return 0.0f;
  }
  if (const int fps = Time::targetFrameRate(); fps > 0) {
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
    Time::EndFixedStep();
  }
}

void Application::RunFrame() {
  if (!m_scene) LoadScene({});
  Input::Poll();
  const int steps = Time::BeginFrame(NextFrameSeconds());
  m_scene->RunStarts();
  RunFixedSteps(steps);
  m_scene->RunStarts();
  m_scene->RunUpdate();
  m_scene->RunDelayedActions(Time::deltaTime());
  m_scene->RunLateUpdate();
  m_scene->EndFrame();
  PlayerPrefs::CommitIfDirty();
}

void Application::RunFrames(int count) {
  for (int i = 0; i < count && !s_quitRequested; ++i) RunFrame();
}

void Application::Shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  if (m_scene) m_scene->Quit();
  if (SceneManager::activeScene() == m_scene.get()) SceneManager::SetActiveScene(nullptr);
  m_scene.reset();
  // Quit and destroy hooks may have changed preferences too.
  PlayerPrefs::CommitIfDirty();
  PlayerPrefs::Close();
  Input::SetSource(nullptr);
}

}  // namespace engine
