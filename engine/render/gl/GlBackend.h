#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderResourceEvents.h"
#include "engine/render/gl/GlFrameStreams.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

class Texture;

// Draws frames with OpenGL 3.3 core (or OpenGL ES 3.0 built with SNAKELOCKS_GLES) in the
// context the window made. Passes: opaque meshes instanced by mesh and texture (one draw call
// a group however many copies), the sky gradient in what they left, blob shadows, transparent
// meshes back to front, particles, trails, world batches, then the canvas and its particles without
// depth. A frame's instances, sprites and batch geometry go up in one upload (see GlFrameStreams),
// and uniforms are set once a pass, then only where a draw changes them. Meshes and textures are
// uploaded when first drawn and when their version changes, and their GPU copies freed when they
// are destroyed. The context must stay current on the calling thread from construction to
// destruction, with a depth buffer.
class GlBackend final : public RenderBackend, private RenderResourceEvents::Listener {
 public:
  // Sizes are the drawable's pixels (not the window's on high-DPI screens).
  GlBackend(int drawableWidth, int drawableHeight);
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  // When the drawable changes size; sizes below 1 pixel are ignored.
  void Resize(int drawableWidth, int drawableHeight);
  int width() const { return m_width; }
  int height() const { return m_height; }

  void Draw(const RenderFrame& frame) override;
  // The drawn image: width() * height() * 4 bytes of RGBA, bottom row first, alpha 255. Call
  // after Draw and before the window swaps buffers. False, with an error line, when GL fails.
  bool ReadPixels(std::vector<std::uint8_t>& rgba) const;
  // Draw calls the last Draw issued; it does not grow with copies of the same mesh.
  int drawCalls() const { return m_drawCalls; }

 private:
  struct MeshUniforms {
    GLint viewProjection, texture, lightDirection, lightColour, ambient, cameraPosition, fogColour,
        fog;
  };
  struct SpriteUniforms {
    GLint viewProjection, axisX, axisY, cameraPosition, fog, texture;
  };
  struct BatchUniforms {
    GLint viewProjection, model, cameraPosition, fog, texture, alphaOnly;
  };
  // Where world or canvas sprites and batches are seen from.
  struct View {
    glm::mat4 viewProjection;
    glm::vec3 cameraPosition;
    float fogStart;
    float fogEnd;
  };

  void OnMeshDestroyed(const Mesh& mesh) override { m_meshes.Forget(mesh); }
  void OnTextureDestroyed(const Texture& texture) override { m_textures.Forget(texture); }

  void CreateSpriteArray();
  void CreateBatchArray();
  // Points the batch array at the frame's batch vertices.
  void PointBatchVertices();
  // The whole drawable for a frame's first view, else the depth in the view's viewport.
  void Clear(const RenderFrame& frame);
  void DrawSky(const RenderFrame& frame);
  void DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws);
  void DrawShadows(const RenderFrame& frame, const View& view);
  // Sets the sprite program up for a view whose sprites span axisX and axisY.
  void UseSprites(const View& view, const glm::vec3& axisX, const glm::vec3& axisY);
  // Sprites of the batch, whose list starts at listOffset bytes in the stream.
  void DrawSprites(std::size_t listOffset, const SpriteBatch& batch, const Texture& fallback);
  void UseBatches(const View& view);
  // The i-th batch of the frame's streams (trails, world, canvas).
  void DrawBatch(const QuadBatch& batch, std::size_t i);
  void DrawWorldEffects(const RenderFrame& frame, const View& view);
  void DrawCanvas(const RenderFrame& frame);
  void BindTexture(const Texture* texture, const Texture& fallback);
  static void SetBlending(bool blend, bool writeDepth);

  int m_width;
  int m_height;
  int m_drawCalls = 0;
  GlMeshCache m_meshes;
  GlTextureCache m_textures;
  GlProgram m_skyProgram;
  GlProgram m_meshProgram;
  GlProgram m_spriteProgram;
  GlProgram m_batchProgram;
  MeshUniforms m_meshUniforms{};
  SpriteUniforms m_spriteUniforms{};
  BatchUniforms m_batchUniforms{};
  GLint m_skyInverse = -1, m_skyTop = -1, m_skyHorizon = -1;
  GlFrameStreams m_streams;
  GLuint m_emptyArray = 0;
  GLuint m_spriteArray = 0;
  GLuint m_spriteCorners = 0;
  GLuint m_batchArray = 0;
  // The batch uniforms that vary between batches, as last set, to skip setting them again.
  glm::mat4 m_batchModel{1.0f};
  float m_batchAlphaOnly = 0.0f;
  std::unique_ptr<Texture> m_white;
  std::shared_ptr<Texture> m_blob;
};

}  // namespace engine
