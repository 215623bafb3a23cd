#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/GlVertexAttribute.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/gl/GlCheck.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

namespace {

// Sprite instance attributes and the corner of the unit square.
constexpr GLuint kSpriteCorner = 0, kSpriteCentreSize = 1, kSpriteColour = 2;
// Batch vertex attributes.
constexpr GLuint kBatchPosition = 0, kBatchUv = 1, kBatchColour = 2;
// Canvas geometry has no depth to fog by.
constexpr float kNoFog = 1e9f;

}  // namespace

GlBackend::GlBackend(int drawableWidth, int drawableHeight)
    : m_width(std::max(drawableWidth, 1)),
      m_height(std::max(drawableHeight, 1)),
      m_skyProgram("sky", GlShaderSources::SkyVertex(), GlShaderSources::SkyFragment()),
      m_meshProgram("mesh", GlShaderSources::MeshVertex(), GlShaderSources::MeshFragment()),
      m_spriteProgram("sprite", GlShaderSources::SpriteVertex(), GlShaderSources::SpriteFragment()),
      m_batchProgram("batch", GlShaderSources::BatchVertex(), GlShaderSources::BatchFragment()),
      m_white(std::make_unique<Texture>(1, 1, "White")),
      m_blob(TextureFactory::RadialBlob(64)) {
  m_skyInverse = m_skyProgram.Uniform("u_inverseViewRotationProjection");
  m_skyTop = m_skyProgram.Uniform("u_top");
  m_skyHorizon = m_skyProgram.Uniform("u_horizon");
  const GlProgram& mesh = m_meshProgram;
  m_meshUniforms = {
      mesh.Uniform("u_viewProjection"), mesh.Uniform("u_tilingOffset"), mesh.Uniform("u_texture"),
      mesh.Uniform("u_lightDirection"), mesh.Uniform("u_lightColour"),  mesh.Uniform("u_ambient"),
      mesh.Uniform("u_cameraPosition"), mesh.Uniform("u_fogColour"),    mesh.Uniform("u_fog")};
  const GlProgram& sprite = m_spriteProgram;
  m_spriteUniforms = {
      sprite.Uniform("u_viewProjection"), sprite.Uniform("u_axisX"), sprite.Uniform("u_axisY"),
      sprite.Uniform("u_cameraPosition"), sprite.Uniform("u_fog"),   sprite.Uniform("u_texture")};
  const GlProgram& batch = m_batchProgram;
  m_batchUniforms = {batch.Uniform("u_viewProjection"), batch.Uniform("u_model"),
                     batch.Uniform("u_cameraPosition"), batch.Uniform("u_fog"),
                     batch.Uniform("u_texture"),        batch.Uniform("u_alphaOnly")};
  glGenVertexArrays(1, &m_emptyArray);
  CreateSpriteArray();
  CreateBatchArray();
  RenderResourceEvents::SetListener(this);
  GlCheck("GlBackend set-up");
}

GlBackend::~GlBackend() {
  if (RenderResourceEvents::listener() == this) RenderResourceEvents::SetListener(nullptr);
  glDeleteVertexArrays(1, &m_emptyArray);
  glDeleteVertexArrays(1, &m_spriteArray);
  glDeleteVertexArrays(1, &m_batchArray);
  glDeleteBuffers(1, &m_spriteCorners);
}

void GlBackend::CreateSpriteArray() {
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &m_spriteArray);
  glBindVertexArray(m_spriteArray);
  glGenBuffers(1, &m_spriteCorners);
  glBindBuffer(GL_ARRAY_BUFFER, m_spriteCorners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kSpriteCorner);
  glVertexAttribPointer(kSpriteCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(kSpriteCentreSize);
  glVertexAttribDivisor(kSpriteCentreSize, 1);
  glEnableVertexAttribArray(kSpriteColour);
  glVertexAttribDivisor(kSpriteColour, 1);
  glBindVertexArray(0);
}

void GlBackend::CreateBatchArray() {
  glGenVertexArrays(1, &m_batchArray);
  glBindVertexArray(m_batchArray);
  m_batchVertices.Bind();
  m_batchIndices.Bind();
  constexpr auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  EnableVertexAttribute(kBatchPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        offsetof(BatchVertex, position));
  EnableVertexAttribute(kBatchUv, 2, GL_FLOAT, GL_FALSE, stride, offsetof(BatchVertex, uv));
  EnableVertexAttribute(kBatchColour, 4, GL_FLOAT, GL_FALSE, stride, offsetof(BatchVertex, colour));
  glBindVertexArray(0);
}

void GlBackend::Resize(int drawableWidth, int drawableHeight) {
  if (drawableWidth < 1 || drawableHeight < 1) return;
  m_width = drawableWidth;
  m_height = drawableHeight;
}

void GlBackend::SetBlending(bool blend, bool writeDepth) {
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(writeDepth ? GL_TRUE : GL_FALSE);
}

void GlBackend::BindTexture(const Texture* texture, const Texture& fallback) {
  m_textures.Bind(texture != nullptr ? *texture : fallback);
}

void GlBackend::Draw(const RenderFrame& frame) {
  m_drawCalls = 0;
  m_meshes.ReleaseForgotten();
  m_textures.ReleaseForgotten();
  Clear(frame);
  glViewport(frame.viewport.x, frame.viewport.y, frame.viewport.z, frame.viewport.w);
  // World and canvas particles share one upload.
  m_spriteInstances.Upload(frame.sprites.data(), frame.sprites.size() * sizeof(SpriteInstance));
  DrawSky(frame);
  if (frame.hasCamera) {
    const View view{frame.projection * frame.view, frame.cameraPosition, frame.fogStart,
                    frame.fogEnd};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The world is left-handed and the view matrix mirrors it into OpenGL's right-handed eye
    // space, so faces that are counter-clockwise about their outward normal reach the screen
    // clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    m_instances.Upload(frame.instances.data(), frame.instances.size() * sizeof(MeshInstance));
    SetBlending(false, true);
    DrawMeshes(frame, frame.opaque);
    GlCheck("opaque meshes");
    glDisable(GL_CULL_FACE);
    SetBlending(true, false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    m_shadowInstances.Upload(frame.shadows.data(), frame.shadows.size() * sizeof(SpriteInstance));
    const SpriteBatch shadows{m_blob.get(), 0, static_cast<std::uint32_t>(frame.shadows.size())};
    DrawSprites(view, {1, 0, 0}, {0, 0, 1}, m_shadowInstances, shadows);
    glDisable(GL_POLYGON_OFFSET_FILL);
    GlCheck("blob shadows");
    glEnable(GL_CULL_FACE);
    DrawMeshes(frame, frame.transparent);
    glDisable(GL_CULL_FACE);
    GlCheck("transparent meshes");
    DrawWorldEffects(frame, view);
  }
  DrawCanvas(frame);
  glBindVertexArray(0);
  GlCheck("canvas");
}

void GlBackend::Clear(const RenderFrame& frame) {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  if (frame.clearsDrawable) {
    glClearColor(frame.skyHorizonColour.r, frame.skyHorizonColour.g, frame.skyHorizonColour.b,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // A later view keeps what the earlier ones drew around it; its sky covers its own colour.
    glEnable(GL_SCISSOR_TEST);
    glScissor(frame.viewport.x, frame.viewport.y, frame.viewport.z, frame.viewport.w);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  // Alpha stays 1 so that screenshots and compositors see an opaque image.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void GlBackend::DrawSky(const RenderFrame& frame) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlending(false, false);
  // Only the camera's turn matters for the sky; without a camera the gradient runs up the screen.
  const glm::mat4 turn =
      frame.hasCamera ? frame.projection * glm::mat4(glm::mat3(frame.view)) : glm::mat4(1.0f);
  m_skyProgram.Use();
  glUniformMatrix4fv(m_skyInverse, 1, GL_FALSE, glm::value_ptr(glm::inverse(turn)));
  glUniform3fv(m_skyTop, 1, glm::value_ptr(frame.skyTopColour));
  glUniform3fv(m_skyHorizon, 1, glm::value_ptr(frame.skyHorizonColour));
  glBindVertexArray(m_emptyArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++m_drawCalls;
  GlCheck("sky");
}

void GlBackend::DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws) {
  if (draws.empty()) return;
  const MeshUniforms& u = m_meshUniforms;
  m_meshProgram.Use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(glm::normalize(frame.lightDirection)));
  glUniform3fv(u.lightColour, 1, glm::value_ptr(frame.lightColour));
  glUniform3fv(u.ambient, 1, glm::value_ptr(frame.ambientColour));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(u.fogColour, 1, glm::value_ptr(frame.fogColour));
  glUniform2f(u.fog, frame.fogStart, frame.fogEnd);
  glUniform1i(u.texture, 0);
  for (const MeshDraw& draw : draws) {
    const SubMesh& range = draw.mesh->subMeshes()[static_cast<std::size_t>(draw.subMesh)];
    if (range.indexCount == 0) continue;
    m_meshes.Bind(*draw.mesh);
    GlMeshCache::PointInstances(m_instances.name(), draw.firstInstance * sizeof(MeshInstance));
    BindTexture(draw.texture, *m_white);
    glUniform4fv(u.tilingOffset, 1, glm::value_ptr(draw.tilingOffset));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            ByteOffset(range.indexStart * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++m_drawCalls;
  }
}

void GlBackend::DrawSprites(const View& view, const glm::vec3& axisX, const glm::vec3& axisY,
                            const GlStreamBuffer& sprites, const SpriteBatch& batch) {
  if (batch.count == 0) return;
  const SpriteUniforms& u = m_spriteUniforms;
  m_spriteProgram.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u.axisX, 1, glm::value_ptr(axisX));
  glUniform3fv(u.axisY, 1, glm::value_ptr(axisY));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform2f(u.fog, view.fogStart, view.fogEnd);
  glUniform1i(u.texture, 0);
  BindTexture(batch.texture, *m_blob);
  glBindVertexArray(m_spriteArray);
  sprites.Bind();
  constexpr auto stride = static_cast<GLsizei>(sizeof(SpriteInstance));
  const std::size_t base = batch.first * sizeof(SpriteInstance);
  glVertexAttribPointer(kSpriteCentreSize, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(SpriteInstance, position)));
  glVertexAttribPointer(kSpriteColour, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(SpriteInstance, colour)));
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
  ++m_drawCalls;
}

void GlBackend::DrawBatch(const View& view, const QuadBatch& batch) {
  if (batch.indices.empty()) return;
  const BatchUniforms& u = m_batchUniforms;
  m_batchProgram.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(batch.model));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform2f(u.fog, view.fogStart, view.fogEnd);
  glUniform1i(u.texture, 0);
  glUniform1f(u.alphaOnly, batch.alphaOnlyTexture && batch.texture != nullptr ? 1.0f : 0.0f);
  BindTexture(batch.texture, *m_white);
  // The index buffer binding belongs to the vertex array, so bind it before uploading.
  glBindVertexArray(m_batchArray);
  m_batchVertices.Upload(batch.vertices.data(), batch.vertices.size() * sizeof(BatchVertex));
  m_batchIndices.Upload(batch.indices.data(), batch.indices.size() * sizeof(std::uint32_t));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                 nullptr);
  ++m_drawCalls;
}

void GlBackend::DrawWorldEffects(const RenderFrame& frame, const View& view) {
  SetBlending(true, false);
  for (const SpriteBatch& batch : frame.worldParticles) {
    DrawSprites(view, frame.cameraRight, frame.cameraUp, m_spriteInstances, batch);
  }
  GlCheck("particles");
  DrawBatch(view, frame.trails);
  for (const QuadBatch* batch : frame.worldBatches) DrawBatch(view, *batch);
  GlCheck("trails and world batches");
}

void GlBackend::DrawCanvas(const RenderFrame& frame) {
  glViewport(0, 0, m_width, m_height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlending(true, false);
  const View canvas{glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f,
                               static_cast<float>(frame.height), -1.0f, 1.0f),
                    glm::vec3(0.0f), kNoFog, kNoFog};
  for (const QuadBatch* batch : frame.canvasBatches) DrawBatch(canvas, *batch);
  for (const SpriteBatch& batch : frame.canvasParticles) {
    DrawSprites(canvas, {1, 0, 0}, {0, 1, 0}, m_spriteInstances, batch);
  }
}

bool GlBackend::ReadPixels(std::vector<std::uint8_t>& rgba) const {
  rgba.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("GlBackend.ReadPixels: OpenGL error " + std::to_string(error));
    rgba.clear();
    return false;
  }
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
  return true;
}

}  // namespace engine
