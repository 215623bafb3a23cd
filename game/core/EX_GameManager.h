#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/IDressWearer.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class LevelEnd;
class PlayerController;

// The game's manager of the level's run: the state machine (paused, playing, won, lost), the
// moves between states with their analytics calls, and the scene's shared data (the player,
// templates and evolution tables). Fields are set by the scene.
class EX_GameManager : public GameManager<EX_GameManager> {
 public:
  // Stages of the level; read by NextStage and the stage indicator.
  int stageCount = 1;
  int currentStageIndex = 0;
  // The level's finish road; it writes itself here before the first frame.
  engine::Ref<LevelEnd> levelEnd;
  // The player's runner.
  engine::Ref<PlayerController> player;
  // A banner area, hidden before the first frame.
  engine::Ref<engine::GameObject> Banner;
  // Bullet template of the hair strands.
  std::shared_ptr<const engine::Prefab> bulletPrefab;
  // Per hair evolution level; indexing by a level clamps to the last entry.
  std::vector<std::shared_ptr<engine::Material>> hairMaterials;
  std::vector<float> evolveDamages;
  std::vector<float> dressEvolveXps;
  std::vector<engine::Sprite> dressEvolveSprites;
  // The fill image of the on-screen dress bar; Finish hides its parent.
  engine::Ref<engine::Image> _DressEvolveFillbar;
  engine::Ref<engine::Image> IncrementalDressEvolveBackground;
  engine::Ref<engine::Image> IncrementalDressEvolveFillbar;
  // Also the screen target of experience particles.
  engine::Ref<engine::Image> currentDressIcon;
  engine::Ref<engine::Image> nextDressImage;
  engine::Ref<engine::TextLabel> currentEvolveXp;
  engine::Ref<engine::TextLabel> nextEvolveXp;
  // The screen canvas under which experience particles are made.
  engine::Ref<engine::RectTransform> canvas;
  // Floating evolve text of the hair strands.
  std::shared_ptr<const engine::Prefab> evolveText;
  std::vector<std::shared_ptr<engine::Material>> bulletMaterials;
  // Bullet trail colour (RGBA) per hair evolution level.
  std::vector<glm::vec4> trailColors;
  // The character wearing the dress (the gorgon under the player).
  engine::Ref<IDressWearer> dressWearer;
  // Dress evolution progress.
  float currentXp = 0.0f;
  float nextXP = 0.0f;
  float previousXp = 0.0f;
  int _evolveLevel = 0;
  bool _maxed = false;
  engine::Ref<engine::GameObject> _evolveBars;

  // Before the first frame: reports the level start, shows the level number, hides Banner.
  void Start() override;
  // Scene binding of the play control: raises OnGameStart, sets Play, then raises
  // OnPlayStarted, on which the cheat buttons, the upgrade panel and the balance panel close
  // and the camera moves to its run pose.
  void StartGame();
  // Wins the level unless it is already won or lost: reports the completion, then the base
  // steps ("level" + 1, Win, haptic, then the confetti and the level-complete panel).
  void Win() override;
  // Loses the level unless it is already won or lost: reports the failure, then the base
  // steps. No rule of the game calls it.
  void Lose() override;
  // Advances to the next stage (OnStageAdvanced), or marks the last one done (OnLastStageDone)
  // and wins.
  void NextStage();
  // Dress experience arrives (a particle from messy hair, a "Dress" purchase's share): at most
  // one evolution a call, however far past the threshold; nothing once the last threshold is
  // reached. The labels, pictures and both fills follow, the fills over kDressFillSeconds.
  void IncreaseDressFillBar(float xp);
  // At start-up, once: the bar stands at xp of experience in all, its level the thresholds
  // reached. The dress itself is not changed.
  void LoadDressFillBar(float xp);
  // The current dress level's picture, and the next one's (the current again at the top).
  void SetIcons();
  // Hides the on-screen dress bar (the parent of _DressEvolveFillbar).
  void Finish();
  // Lets the character fall loose: every body below root (root's own included) dynamic, the
  // animator on root off, then root's own body kinematic again.
  void CharacterRagdoll(engine::Transform& root);
  // The reverse: every body below root kinematic, the animator on root on, root's own body
  // dynamic.
  void CharacterUnRagdoll(engine::Transform& root);

 private:
  static constexpr float kDressFillSeconds = 0.5f;
  // The share of the bar filled: full when maxed, or when the two thresholds it lies between are
  // equal (a list with a repeated threshold); otherwise clamped to 0..1.
  float DressFill() const;
  // The labels of the two thresholds the bar lies between, the pictures, and both fills: the
  // shop card's over kDressFillSeconds, the play screen's over screenBarSeconds.
  void ShowDressProgress(float screenBarSeconds);
  static void TweenFill(engine::Image& bar, float fill, float seconds);
  bool IsOver() const { return state == STATE::Win || state == STATE::Lose; }
  static void SetRagdoll(engine::Transform& root, bool loose);
};

}  // namespace game
