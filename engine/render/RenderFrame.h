#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/QuadBatch.h"

namespace engine {

class Mesh;
class Texture;

// One drawn copy of a mesh: its transform and the material values that vary per copy.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 colour;
  glm::vec4 emission;
  glm::vec4 tilingOffset;  // xy tiling, zw offset of the texture
};

// One instanced draw: a sub-mesh with one texture, drawn at instanceCount consecutive
// instances of RenderFrame::instances.
struct MeshDraw {
  const Mesh* mesh;
  int subMesh;
  const Texture* texture;  // null: plain colour
  std::uint32_t firstInstance;
  std::uint32_t instanceCount;
};

// A flat square sprite: a particle facing the camera, or a blob shadow lying on the ground.
struct SpriteInstance {
  glm::vec3 position;  // centre
  float size;          // full width
  glm::vec4 colour;    // multiplies the texture; straight alpha
};

// Consecutive sprites of RenderFrame::sprites sharing a texture.
struct SpriteBatch {
  const Texture* texture;  // null: a soft round dot
  std::uint32_t first;
  std::uint32_t count;
};

// Everything a backend needs to draw one camera's view, built by the Renderer and valid while
// the backend's Draw runs; a scene seen by several cameras is several of these in one frame.
// The vectors are kept from frame to frame so that building allocates nothing once they have
// grown. Draw order: opaque, the sky behind them, shadows, transparent, particles, trails, world
// batches in the viewport, then the canvas batches and canvas particles on top over the whole
// drawable.
struct RenderFrame {
  // Drawable size in pixels; canvas geometry is in these pixels, origin at the bottom left.
  int width = 0;
  int height = 0;
  // Where the view is drawn, in drawable pixels: x, y of the bottom left corner, width, height.
  glm::ivec4 viewport{0};
  // The first view of a frame clears the whole drawable; later ones draw over it.
  bool clearsDrawable = true;

  // Without a camera only the sky colours and the canvas are drawn.
  bool hasCamera = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
  // World directions of the screen's right and up, for camera-facing sprites.
  glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
  glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};

  glm::vec4 skyTopColour{0.0f};
  glm::vec4 skyHorizonColour{0.0f};
  glm::vec4 ambientColour{0.0f};
  // Direction the light travels and its colour times intensity (black: no light).
  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
  glm::vec3 lightColour{0.0f};
  glm::vec4 fogColour{0.0f};
  // World distances from the camera where fog begins and is complete; no fog: both beyond far.
  float fogStart = 0.0f;
  float fogEnd = 0.0f;

  std::vector<MeshInstance> instances;
  // Grouped so that identical meshes with the same texture are one draw, whatever their
  // colours and tiling; any order, depth decides.
  std::vector<MeshDraw> opaque;
  // Farthest first; copies of a mesh with the same texture that follow each other in that
  // order share a draw.
  std::vector<MeshDraw> transparent;
  // Ground-aligned sprites in the shadow colour, drawn with the soft round dot.
  std::vector<SpriteInstance> shadows;
  std::vector<SpriteInstance> sprites;
  std::vector<SpriteBatch> worldParticles;
  // Sprites in drawable pixels.
  std::vector<SpriteBatch> canvasParticles;
  // Every trail's strip in world units, untextured.
  QuadBatch trails;
  // From the overlay collector: world batches drawn with depth test, canvas batches in drawable
  // pixels in order.
  std::vector<const QuadBatch*> worldBatches;
  std::vector<const QuadBatch*> canvasBatches;

  // Empties every list, keeping their storage.
  void Clear() {
    instances.clear();
    opaque.clear();
    transparent.clear();
    shadows.clear();
    sprites.clear();
    worldParticles.clear();
    canvasParticles.clear();
    trails.Clear();
    worldBatches.clear();
    canvasBatches.clear();
  }
};

}  // namespace engine
