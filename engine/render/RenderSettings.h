#pragma once

#include <glm/vec4.hpp>

namespace engine {

// The look of the world around the objects: ambient light, sky, fog and blob shadows. One set
// for the running scene; the scene builder sets what it needs (a reload keeps the values, so
// a builder that changes them sets all it relies on, or resets first).
struct RenderSettings {
  // Light that reaches every surface from all around, added to the sun's.
  glm::vec4 ambientColour{0.40f, 0.42f, 0.50f, 1.0f};
  // Sky colour straight up, and at and below the horizon.
  glm::vec4 skyTopColour{0.32f, 0.58f, 0.96f, 1.0f};
  glm::vec4 skyHorizonColour{0.82f, 0.91f, 1.0f, 1.0f};
  // Linear fog by distance from the camera in world units; matching the horizon lets the far
  // track melt into the sky.
  bool fog = true;
  glm::vec4 fogColour{0.82f, 0.91f, 1.0f, 1.0f};
  float fogStartDistance = 35.0f;
  float fogEndDistance = 120.0f;
  // World height of the ground that blob shadows lie on (the track's surface).
  float shadowGroundY = 0.0f;
  // Shadow tint; alpha is the darkness right under an object standing on the ground.
  glm::vec4 shadowColour{0.08f, 0.08f, 0.2f, 0.45f};

  // The settings in use, main thread only; assign RenderSettings{} to go back to defaults.
  static RenderSettings& current();
};

}  // namespace engine
