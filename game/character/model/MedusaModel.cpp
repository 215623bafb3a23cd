/*
 * Assembles the gorgon in dependency order: root object, skeleton, animator, then the controller
 * and the parts it steers. Build hands the parts straight to the controller's fields, binds the
 * clip events to its methods and finally puts on the first dress.
 */
#include "game/character/model/MedusaModel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "game/character/HairBehaviour.h"
#include "game/character/model/MedusaAnimations.h"
#include "game/character/model/MedusaBody.h"
#include "game/character/MedusaController.h"
#include "game/character/model/MedusaDresses.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaSkeleton.h"
#include "game/character/RigidSkinRenderer.h"
#include "game/character/model/SnakeStrands.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

// On the start screen she faces the camera behind her, turned a little to show her profile;
// play turns her down the track.
constexpr float kFacingCameraDegrees = 160.0f;

}  // namespace

MedusaController& MedusaModel::Build(engine::Scene& scene, engine::Transform& parent,
                                     const MedusaMaterials& look) {
  engine::GameObject& root = scene.CreateGameObject("Medusa", &parent);
  // She is modelled facing +z, so 160 degrees leaves her 20 short of a full about-turn.
  root.transform().SetLocalEulerAngles({0.0f, kFacingCameraDegrees, 0.0f});
  // Comes before the animator and all parts, since they take the avatar or hang on its bones.
  const MedusaSkeleton skeleton = MedusaSkeleton::Build(scene, root.transform());

  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetAvatar(skeleton.avatar());
  animator.SetRuntimeController(MedusaAnimations::MakeController());

  // The fields below are filled before LoadDress is called, so that the controller has its
  // dresses, shoes and leg materials by then.
  auto& medusa = root.AddComponent<MedusaController>();
  medusa._body = &MedusaBody::Build(scene, root.transform(), skeleton, look);
  medusa._hair = MedusaBody::BuildHair(scene, skeleton, look);
  medusa._hairBehaviours = SnakeStrands::Build(scene, skeleton, look);
  medusa._dresses = MedusaDresses::Build(scene, root.transform(), skeleton);
  medusa._shoeMaterials = look.shoes;
  medusa._legMaterial = look.legs;
  medusa._legtransparentMaterial = look.hiddenLegs;

  // The handler names must equal the event names in the evolve clip.
  animator.AddEventHandler(std::string(AnimationEvents::kChangeDress), medusa,
                           &MedusaController::ChangeDress);
  animator.AddEventHandler(std::string(AnimationEvents::kStopEvolve), medusa,
                           &MedusaController::StopEvolve);
  // Dressed for level 0 until the upgrade shop loads the saved dress level.
  medusa.LoadDress(0);
  return medusa;
}

}  // namespace game
