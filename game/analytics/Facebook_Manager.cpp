#include "game/analytics/Facebook_Manager.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppEventParameter.h"
#include "engine/platform/SocialSdk.h"

namespace game {

namespace {

using engine::AppEventParameter;
using engine::AppEventParameters;

// Every event names the level and its kind first, then its own entries in order.
AppEventParameters LevelParameters(std::string_view levelName, std::string_view levelType,
                                   std::initializer_list<AppEventParameter> ownEntries) {
  AppEventParameters parameters = {{"fb_level", std::string(levelName)},
                                   {"fb_content_type", std::string(levelType)}};
  parameters.insert(parameters.end(), ownEntries);
  return parameters;
}

// The events count occurrences; none carries an amount for the network to add up.
void LogEvent(std::string_view name, const AppEventParameters& parameters) {
  engine::SocialSdk::LogAppEvent(name, std::nullopt, parameters);
}

}  // namespace

Facebook_Manager* Facebook_Manager::Instance() {
  Facebook_Manager* logger = s_instance.Get();
  return logger != nullptr && !logger->destroyRequested() ? logger : nullptr;
}

void Facebook_Manager::AddTo(engine::Scene& scene) {
  scene.CreateGameObject(std::string(kObjectName)).AddComponent<Facebook_Manager>();
}

void Facebook_Manager::Awake() {
  engine::Scene& scene = gameObject().scene();
  if (Instance() != nullptr) {
    scene.Destroy(gameObject());
    return;
  }
  s_instance = this;
  scene.DontDestroyOnLoad(gameObject());
  if (engine::SocialSdk::IsInitialized()) {
    engine::SocialSdk::ActivateApp();
    return;
  }
  // The SDK may call back late, after this logger or the scene it woke in is gone: the action
  // holds on to nothing.
  engine::SocialSdk::Init([] { engine::SocialSdk::ActivateApp(); });
}

void Facebook_Manager::LogAchievedLevelEvent(std::string_view Level_Name,
                                             std::string_view Level_Type, int Currency) const {
  LogEvent(kLevelAchievedEvent,
           LevelParameters(Level_Name, Level_Type, {{"virtual_currency", Currency}}));
}

void Facebook_Manager::LogRevivePanel(std::string_view Level_Name, std::string_view Level_Type,
                                      int /*Currency*/, int /*Score*/, int /*Time_Spent*/,
                                      std::string_view Obstacle) const {
  LogEvent(kLevelEndEvent,
           LevelParameters(Level_Name, Level_Type, {{"obstacle", std::string(Obstacle)}}));
}

void Facebook_Manager::LogGameOver(std::string_view Level_Name, std::string_view Level_Type,
                                   int Currency, int Score, int Time_Spent,
                                   std::string_view Obstacle) const {
  LogEvent(kGameOverEvent, LevelParameters(Level_Name, Level_Type,
                                           {{"virtual_currency", Currency},
                                            {"score", Score},
                                            {"time_spent", Time_Spent},
                                            {"obstacle", std::string(Obstacle)}}));
}

}  // namespace game
