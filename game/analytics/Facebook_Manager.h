#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

// The social network's logger: starts the network's SDK and reports the app's activation once
// per run of the program, and offers app events with parameters. The first logger of a run
// stays across scene loads; the loggers of later loads remove themselves when they wake.
class Facebook_Manager : public engine::Behaviour {
 public:
  // The name of the object AddTo makes.
  static constexpr std::string_view kObjectName = "Facebook_Manager";
  // The names of the app events, as the network receives them.
  static constexpr std::string_view kLevelAchievedEvent = "fb_mobile_level_achieved";
  static constexpr std::string_view kLevelEndEvent = "Level_End";
  static constexpr std::string_view kGameOverEvent = "Game_Over";

  // The live logger of this run; nullptr before the first one wakes and once it is destroyed
  // or being destroyed.
  static Facebook_Manager* Instance();

  // Places a logger on an object of its own in the scene; call it at every build of the scene.
  // Only the run's first logger stays (see Awake).
  static void AddTo(engine::Scene& scene);

  // The first logger of a run becomes Instance, is kept across loads and starts the SDK (or
  // reports the activation at once when the SDK already runs); any later one destroys its
  // object and does nothing more.
  void Awake() override;

  // Event "fb_mobile_level_achieved" with "fb_level", "fb_content_type", "virtual_currency".
  void LogAchievedLevelEvent(std::string_view Level_Name, std::string_view Level_Type,
                             int Currency) const;
  // Event "Level_End" with "fb_level", "fb_content_type", "obstacle"; the three numbers are
  // taken and not sent.
  void LogRevivePanel(std::string_view Level_Name, std::string_view Level_Type, int Currency,
                      int Score, int Time_Spent, std::string_view Obstacle) const;
  // Event "Game_Over" with "fb_level", "fb_content_type", "virtual_currency", "score",
  // "time_spent", "obstacle".
  void LogGameOver(std::string_view Level_Name, std::string_view Level_Type, int Currency,
                   int Score, int Time_Spent, std::string_view Obstacle) const;

 private:
  static inline engine::Ref<Facebook_Manager> s_instance;
};

}  // namespace game
