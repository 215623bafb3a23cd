/*
 * Puts the whole character together under one new scene object: the skeleton first, then the
 * animator that moves it, then the controller, whose fields are filled here with the body, hair,
 * strands, dresses and materials. Body, hair, strands and dresses are built on the same skeleton,
 * so it has to exist before them. The starting dress goes on at the end, once the dresses and
 * materials are in the controller.
 */
#include "game/character/MedusaModel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "game/character/HairBehaviour.h"
#include "game/character/MedusaAnimations.h"
#include "game/character/MedusaBody.h"
#include "game/character/MedusaController.h"
#include "game/character/MedusaDresses.h"
#include "game/character/MedusaMaterials.h"
#include "game/character/MedusaSkeleton.h"
#include "game/character/RigidSkinRenderer.h"
#include "game/character/SnakeStrands.h"

namespace game {

MedusaController& MedusaModel::Build(engine::Scene& scene, engine::Transform& parent,
                                     const MedusaMaterials& look) {
  engine::GameObject& root = scene.CreateGameObject("Medusa", &parent);
  const MedusaSkeleton skeleton = MedusaSkeleton::Build(scene, root.transform());

  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetAvatar(skeleton.avatar());
  animator.SetRuntimeController(MedusaAnimations::MakeController());

  auto& medusa = root.AddComponent<MedusaController>();
  medusa._body = &MedusaBody::Build(scene, root.transform(), skeleton, look);
  medusa._hair = MedusaBody::BuildHair(scene, skeleton, look);
  medusa._hairBehaviours = SnakeStrands::Build(scene, skeleton, look);
  medusa._dresses = MedusaDresses::Build(scene, root.transform(), skeleton);
  medusa._shoeMaterials = look.shoes;
  medusa._legMaterial = look.legs;
  medusa._legtransparentMaterial = look.hiddenLegs;

  // The animator knows events only by name; these calls give each name the method of this
  // controller that it runs.
  animator.AddEventHandler(std::string(MedusaAnimations::kChangeDressEvent), medusa,
                           &MedusaController::ChangeDress);
  animator.AddEventHandler(std::string(MedusaAnimations::kStopEvolveEvent), medusa,
                           &MedusaController::StopEvolve);
  // Dressed for level 0 until the upgrade shop loads the saved dress level.
  medusa.LoadDress(0);
  return medusa;
}

}  // namespace game
