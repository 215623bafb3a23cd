#pragma once

namespace game {

class ParticleManager;

// The particle burst templates of the game: sparks where a bullet hits, a red puff with debris
// when the runner is knocked back, a coin fountain, hair sparkles, a rising swirl around the
// dressed character, confetti for the dress button, gold stars, and stars on the screen.
// Each is a root particle system, with child systems for the layers of the look.
class ParticleTemplates {
 public:
  // Gives every template field of the particle service a freshly made burst.
  static void Fill(ParticleManager& particles);
};

}  // namespace game
