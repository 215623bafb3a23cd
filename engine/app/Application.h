#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/FrameTimer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/HapticsBackend.h"
#include "engine/platform/SocialSdkBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class InputSource;

// How a run is set up; the programs fill it from their flags.
struct ApplicationOptions {
  // Where preferences and logs of the platform layers go; empty: the user's data folder.
  std::filesystem::path dataDirectory;
  // The assets folder that Resources reads.
  std::filesystem::path assetsDirectory;
  // Every frame lasts exactly this many seconds (deterministic runs); 0: real time is measured.
  float fixedFrameSeconds = 0.0f;
  // Seed of the shared random generator; none: a seed from the clock.
  std::optional<std::uint32_t> seed;
  // Build each frame's picture (the renderer's frame and the UI's batches). A headless tool
  // that looks at none of it turns it off; the simulation and the UI's layout run either way.
  bool buildFrames = true;
};

// The main loop: owns the scene and the engine's systems and runs one frame at a time in the
// engine's fixed order. One application runs at a time; its systems are reached through the
// static facades (Time, Input, PlayerPrefs, Resources, SceneManager).
class Application {
 public:
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Makes the scene from its builder and builds it; the scene becomes the active one.
  Scene& LoadScene(Scene::Builder builder);
  Scene& scene() { return *m_scene; }

  // One frame: input; fixed steps (FixedUpdate, physics, contacts); Start and Update;
  // delayed actions and tweens; LateUpdate; render; end of frame (destroys, reload,
  // preference commit).
  void RunFrame();
  // Runs frames until count have run or a quit was asked for.
  void RunFrames(int count);
  // Asks the loop to stop after the current frame (game code's way out).
  // Safe to call from a signal handler.
  static void Quit() { s_quitRequested.store(true, std::memory_order_relaxed); }
  static bool quitRequested() { return s_quitRequested.load(std::memory_order_relaxed); }
  // OnApplicationQuit, then the scene is torn down and the preferences are flushed to disk.
  // The destructor does this when it has not been done.
  void Shutdown();

  // Not owned; null means no input.
  void SetInputSource(InputSource* source);
  // The devices of a windowed run; a headless run is silent and has no haptics. Owned from
  // here on; null means none.
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  void SetHapticsBackend(std::unique_ptr<HapticsBackend> backend);
  // What frames are drawn with; a headless run draws nothing. Owned from here on.
  void SetRenderBackend(std::unique_ptr<RenderBackend> backend);

  const ApplicationOptions& options() const { return m_options; }
  // How long the frames run so far took to simulate: everything a frame does but wait for its
  // time, draw and swap.
  const FrameTimer& simulationTimes() const { return m_simulationTimes; }
  // $XDG_DATA_HOME/snakelocks, else ~/.local/share/snakelocks, else ./snakelocks-data.
  static std::filesystem::path DefaultDataDirectory();

 private:
  float NextFrameSeconds();
  void RunFixedSteps(int steps);
  void AdvanceEffectsAndRender();

  ApplicationOptions m_options;
  // The systems outlive the scene, whose components unregister from them when freed.
  std::unique_ptr<AudioBackend> m_audio;
  std::unique_ptr<HapticsBackend> m_haptics;
  std::unique_ptr<AnalyticsBackend> m_analytics;
  std::unique_ptr<SocialSdkBackend> m_social;
  std::unique_ptr<RenderBackend> m_renderBackend;
  PhysicsWorld m_physics;
  TweenManager m_tweens;
  UiSystem m_ui;
  Renderer m_renderer;
  std::unique_ptr<Scene> m_scene;
  std::chrono::steady_clock::time_point m_lastFrameStart;
  FrameTimer m_simulationTimes;
  bool m_firstFrame = true;
  bool m_shutDown = false;
  static inline std::atomic<bool> s_quitRequested = false;
  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace engine
