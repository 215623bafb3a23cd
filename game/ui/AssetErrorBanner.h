#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AssetReloader;
class GameObject;
class Scene;
class TextLabel;
}  // namespace engine

namespace game {

// A red strip across the top of the screen with the error of an asset file that did not load
// while the game runs; it goes when a good version of the file arrives.
class AssetErrorBanner : public engine::Behaviour {
 public:
  // On a canvas of its own, made after the game's screens so it shows over them.
  static AssetErrorBanner& Build(engine::Scene& scene, engine::AssetReloader& reloader);

  // The error on show; empty while the banner is hidden.
  std::string_view text() const;
  bool shown() const;

  void LateUpdate() override;

 private:
  engine::Ref<engine::AssetReloader> m_reloader;
  engine::Ref<engine::GameObject> m_strip;
  engine::Ref<engine::TextLabel> m_label;
  int m_shownVersion = -1;
};

}  // namespace game
