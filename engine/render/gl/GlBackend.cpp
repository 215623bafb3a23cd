/*
 * Draws a RenderFrame with OpenGL. Draw clears, uploads the frame's instances and batches into
 * m_streams, then draws opaque meshes, sky, shadows, transparent meshes, particles, trails, world
 * batches and the canvas, in that order. Passes set blend, depth and cull state or rely on what an
 * earlier pass left, so moving one can break the next. Vertex data is found through byte offsets
 * that m_streams reports, which are valid for drawing only after the upload.
 */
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

// Needs a current OpenGL context, as it creates programs, arrays and buffers. Uniform locations
// stay fixed once a program is linked, so they are looked up once here.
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
  // The values fill the struct by position, so their order has to follow the order of its fields.
  m_meshUniforms = {mesh.Uniform("u_viewProjection"), mesh.Uniform("u_texture"),
                    mesh.Uniform("u_lightDirection"), mesh.Uniform("u_lightColour"),
                    mesh.Uniform("u_ambient"),        mesh.Uniform("u_cameraPosition"),
                    mesh.Uniform("u_fogColour"),      mesh.Uniform("u_fog")};
  const GlProgram& sprite = m_spriteProgram;
  m_spriteUniforms = {
      sprite.Uniform("u_viewProjection"), sprite.Uniform("u_axisX"), sprite.Uniform("u_axisY"),
      sprite.Uniform("u_cameraPosition"), sprite.Uniform("u_fog"),   sprite.Uniform("u_texture")};
  const GlProgram& batch = m_batchProgram;
  m_batchUniforms = {batch.Uniform("u_viewProjection"), batch.Uniform("u_model"),
                     batch.Uniform("u_cameraPosition"), batch.Uniform("u_fog"),
                     batch.Uniform("u_texture"),        batch.Uniform("u_alphaOnly")};
  // The sky uses no vertex buffer, but a core profile context refuses to draw without a vertex
  // array bound.
  glGenVertexArrays(1, &m_emptyArray);
  CreateSpriteArray();
  CreateBatchArray();
  RenderResourceEvents::SetListener(this);
  GlCheck("GlBackend set-up");
}

GlBackend::~GlBackend() {
  // Another backend may have registered since, and its registration must stay.
  if (RenderResourceEvents::listener() == this) RenderResourceEvents::SetListener(nullptr);
  glDeleteVertexArrays(1, &m_emptyArray);
  glDeleteVertexArrays(1, &m_spriteArray);
  glDeleteVertexArrays(1, &m_batchArray);
  glDeleteBuffers(1, &m_spriteCorners);
}

void GlBackend::CreateSpriteArray() {
  // In strip order: bottom left, bottom right, top left, top right. Four vertices thus give both
  // triangles of a unit square centred on 0.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &m_spriteArray);
  glBindVertexArray(m_spriteArray);
  glGenBuffers(1, &m_spriteCorners);
  glBindBuffer(GL_ARRAY_BUFFER, m_spriteCorners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kSpriteCorner);
  glVertexAttribPointer(kSpriteCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(kSpriteCentreSize);
  // A divisor of 1 steps the attribute once a sprite instead of once a corner. DrawSprites sets
  // the pointers, because the offset differs from batch to batch.
  glVertexAttribDivisor(kSpriteCentreSize, 1);
  glEnableVertexAttribArray(kSpriteColour);
  glVertexAttribDivisor(kSpriteColour, 1);
  glBindVertexArray(0);
}

// Only switches the attributes on; PointBatchVertices aims them once a frame's vertices are
// uploaded.
void GlBackend::CreateBatchArray() {
  glGenVertexArrays(1, &m_batchArray);
  glBindVertexArray(m_batchArray);
  for (const GLuint location : {kBatchPosition, kBatchUv, kBatchColour}) {
    glEnableVertexAttribArray(location);
  }
  glBindVertexArray(0);
}

// Each pointer call records the buffer bound at that moment, so the buffer is bound first. Draw
// repeats this after each successful upload, since the offset is read anew from the streams.
void GlBackend::PointBatchVertices() {
  glBindVertexArray(m_batchArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_streams.vertexBuffer());
  constexpr auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  const std::size_t base = m_streams.batchVerticesOffset();
  glVertexAttribPointer(kBatchPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(BatchVertex, position)));
  glVertexAttribPointer(kBatchUv, 2, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(BatchVertex, uv)));
  glVertexAttribPointer(kBatchColour, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(BatchVertex, colour)));
}

void GlBackend::Resize(int drawableWidth, int drawableHeight) {
  // Keeps the last usable size, so the canvas viewport and ReadPixels never get an empty area.
  if (drawableWidth < 1 || drawableHeight < 1) return;
  m_width = drawableWidth;
  m_height = drawableHeight;
}

// Sets blending and depth writing together, so a caller need not know what the previous pass left
// in either.
void GlBackend::SetBlending(bool blend, bool writeDepth) {
  if (blend) {
    glEnable(GL_BLEND);
    // A source alpha of 0.25 gives a quarter of the new colour plus three quarters of the old. The
    // separate alpha factors change nothing while alpha writes are masked off, as Clear leaves
    // them.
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
  // Has to be set on each call, because DrawCanvas switches to the whole drawable.
  glViewport(frame.viewport.x, frame.viewport.y, frame.viewport.z, frame.viewport.w);
  const bool streamed = m_streams.Upload(frame, m_batchArray);
  if (streamed) PointBatchVertices();
  // Without an upload or a camera the sky is all that is drawn of the world. With both, it waits
  // until the opaque meshes are down.
  if (!streamed || !frame.hasCamera) DrawSky(frame);
  if (streamed && frame.hasCamera) {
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
    // Opaque meshes write the depth that the sky and the later world passes are tested against.
    SetBlending(false, true);
    DrawMeshes(frame, frame.opaque);
    GlCheck("opaque meshes");
    // After the opaque meshes, at the far plane: only the pixels they left are shaded.
    DrawSky(frame);
    DrawShadows(frame, view);
    // The sky and the shadows both turned culling off. The winding and face chosen above still
    // hold.
    glEnable(GL_CULL_FACE);
    DrawMeshes(frame, frame.transparent);
    // Sprites and trails are flat and can show either side, so they must not be culled.
    glDisable(GL_CULL_FACE);
    GlCheck("transparent meshes");
    DrawWorldEffects(frame, view);
  }
  // The canvas needs the streams but no camera.
  if (streamed) DrawCanvas(frame);
  // A vertex array records index buffer bindings, so one left bound could be altered by later
  // buffer work.
  glBindVertexArray(0);
  GlCheck("canvas");
}

void GlBackend::Clear(const RenderFrame& frame) {
  // Clearing obeys the write masks, and the previous Draw ended with alpha and depth writes off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  if (frame.clearsDrawable) {
    glClearColor(frame.skyHorizonColour.r, frame.skyHorizonColour.g, frame.skyHorizonColour.b,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // A later view keeps what the earlier ones drew around it; its sky covers its own colour.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport, so the scissor has to confine it to this view.
    glScissor(frame.viewport.x, frame.viewport.y, frame.viewport.z, frame.viewport.w);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  // Alpha stays 1 so that screenshots and compositors see an opaque image.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void GlBackend::DrawSky(const RenderFrame& frame) {
  if (frame.hasCamera) {
    glEnable(GL_DEPTH_TEST);
    // A sky at the far plane is as deep as a cleared pixel, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  SetBlending(false, false);
  // Only the camera's turn matters for the sky; without a camera the gradient runs up the screen.
  const glm::mat4 turn =
      frame.hasCamera ? frame.projection * glm::mat4(glm::mat3(frame.view)) : glm::mat4(1.0f);
  m_skyProgram.Use();
  // Taking the view through mat3 dropped its translation, so the sky does not shift as the camera
  // moves.
  glUniformMatrix4fv(m_skyInverse, 1, GL_FALSE, glm::value_ptr(glm::inverse(turn)));
  glUniform3fv(m_skyTop, 1, glm::value_ptr(frame.skyTopColour));
  glUniform3fv(m_skyHorizon, 1, glm::value_ptr(frame.skyHorizonColour));
  glBindVertexArray(m_emptyArray);
  // No attribute is enabled on this array, so the shader can tell the three vertices apart only by
  // their index.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++m_drawCalls;
  GlCheck("sky");
}

// Serves the opaque and the transparent list alike; blend, depth and cull state come from the
// caller. Draws go out in list order, which decides how overlapping transparent meshes mix.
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
    // PointInstances is static and is not told the mesh, so it depends on this call coming first.
    m_meshes.Bind(*draw.mesh);
    // firstInstance counts instances while the offset is in bytes, hence the multiplication.
    GlMeshCache::PointInstances(
        m_streams.vertexBuffer(),
        m_streams.instancesOffset() + draw.firstInstance * sizeof(MeshInstance));
    BindTexture(draw.texture, *m_white);
    // The start is counted in indices, but OpenGL wants bytes: index 36 becomes 36 * 4 = 144.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            ByteOffset(range.indexStart * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++m_drawCalls;
  }
}

void GlBackend::DrawShadows(const RenderFrame& frame, const View& view) {
  glDisable(GL_CULL_FACE);
  // The transparent meshes after the shadows blend too.
  SetBlending(true, false);
  // Returns only after the state is set, because the transparent meshes depend on it even when
  // there are no shadows.
  if (frame.shadows.empty()) return;
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative offset pulls shadows slightly nearer in depth, so they do not flicker against the
  // surface they lie on.
  glPolygonOffset(-1.0f, -1.0f);
  // These axes lay the square flat in the world's XZ plane instead of turning it to the camera.
  UseSprites(view, {1, 0, 0}, {0, 0, 1});
  const SpriteBatch shadows{m_blob.get(), 0, static_cast<std::uint32_t>(frame.shadows.size())};
  DrawSprites(m_streams.shadowsOffset(), shadows, *m_blob);
  glDisable(GL_POLYGON_OFFSET_FILL);
  GlCheck("blob shadows");
}

// Has to run before DrawSprites, which counts on the program, array and instance buffer bound
// here. The two axes span each square: the camera's right and up make it face the viewer.
void GlBackend::UseSprites(const View& view, const glm::vec3& axisX, const glm::vec3& axisY) {
  const SpriteUniforms& u = m_spriteUniforms;
  m_spriteProgram.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u.axisX, 1, glm::value_ptr(axisX));
  glUniform3fv(u.axisY, 1, glm::value_ptr(axisY));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform2f(u.fog, view.fogStart, view.fogEnd);
  glUniform1i(u.texture, 0);
  glBindVertexArray(m_spriteArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_streams.vertexBuffer());
}

void GlBackend::DrawSprites(std::size_t listOffset, const SpriteBatch& batch,
                            const Texture& fallback) {
  if (batch.count == 0) return;
  BindTexture(batch.texture, fallback);
  constexpr auto stride = static_cast<GLsizei>(sizeof(SpriteInstance));
  // listOffset is in bytes from the start of the buffer, while batch.first counts sprites within
  // that list.
  const std::size_t base = listOffset + batch.first * sizeof(SpriteInstance);
  glVertexAttribPointer(kSpriteCentreSize, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(SpriteInstance, position)));
  glVertexAttribPointer(kSpriteColour, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(SpriteInstance, colour)));
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
  ++m_drawCalls;
}

void GlBackend::UseBatches(const View& view) {
  const BatchUniforms& u = m_batchUniforms;
  m_batchProgram.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
  glUniform2f(u.fog, view.fogStart, view.fogEnd);
  glUniform1i(u.texture, 0);
  // The members mirror what the program holds, so both are reset together. Otherwise DrawBatch
  // could compare against a stale value and skip an upload it needs.
  m_batchModel = glm::mat4(1.0f);
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(m_batchModel));
  m_batchAlphaOnly = 0.0f;
  glUniform1f(u.alphaOnly, m_batchAlphaOnly);
  glBindVertexArray(m_batchArray);
}

// Here i is the batch's place in the upload order. The index range is found by it alone, so a
// wrong i would draw another batch's triangles with this batch's texture and model.
void GlBackend::DrawBatch(const QuadBatch& batch, std::size_t i) {
  const GlFrameStreams::IndexRange& range = m_streams.batchRange(i);
  if (range.count == 0) return;
  // Each change of a uniform makes the driver upload the program's constants again.
  if (batch.model != m_batchModel) {
    m_batchModel = batch.model;
    glUniformMatrix4fv(m_batchUniforms.model, 1, GL_FALSE, glm::value_ptr(m_batchModel));
  }
  // Without a texture the white fallback is bound, and it is sampled as an ordinary colour
  // texture.
  const float alphaOnly = batch.alphaOnlyTexture && batch.texture != nullptr ? 1.0f : 0.0f;
  if (alphaOnly != m_batchAlphaOnly) {
    m_batchAlphaOnly = alphaOnly;
    glUniform1f(m_batchUniforms.alphaOnly, m_batchAlphaOnly);
  }
  BindTexture(batch.texture, *m_white);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 ByteOffset(range.byteOffset));
  ++m_drawCalls;
}

void GlBackend::DrawWorldEffects(const RenderFrame& frame, const View& view) {
  // Effects are hidden by nearer solid meshes but write no depth, so overlapping ones do not cut
  // holes in each other.
  SetBlending(true, false);
  if (!frame.worldParticles.empty()) UseSprites(view, frame.cameraRight, frame.cameraUp);
  for (const SpriteBatch& batch : frame.worldParticles) {
    DrawSprites(m_streams.spritesOffset(), batch, *m_blob);
  }
  GlCheck("particles");
  // Batches in the streams' order: the trails, then the world batches.
  UseBatches(view);
  DrawBatch(frame.trails, 0);
  for (std::size_t i = 0; i < frame.worldBatches.size(); ++i) {
    DrawBatch(*frame.worldBatches[i], 1 + i);
  }
  GlCheck("trails and world batches");
}

void GlBackend::DrawCanvas(const RenderFrame& frame) {
  // Canvas units come from frame.width and frame.height, pixels from m_width and m_height. With a
  // frame 540 wide on a drawable of 1080, x = 270 lands at pixel 540.
  glViewport(0, 0, m_width, m_height);
  // With no depth test the draw order decides what covers what, and the particles come last.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlending(true, false);
  const View canvas{glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f,
                               static_cast<float>(frame.height), -1.0f, 1.0f),
                    glm::vec3(0.0f), kNoFog, kNoFog};
  UseBatches(canvas);
  // Skips the trails at 0 and the world batches after them: with 3 world batches the canvas starts
  // at 4.
  const std::size_t first = 1 + frame.worldBatches.size();
  for (std::size_t i = 0; i < frame.canvasBatches.size(); ++i) {
    DrawBatch(*frame.canvasBatches[i], first + i);
  }
  if (!frame.canvasParticles.empty()) UseSprites(canvas, {1, 0, 0}, {0, 1, 0});
  for (const SpriteBatch& batch : frame.canvasParticles) {
    // World and canvas particles share one list in the streams, so batch.first counts from the
    // start of that common list.
    DrawSprites(m_streams.spritesOffset(), batch, *m_blob);
  }
}

bool GlBackend::ReadPixels(std::vector<std::uint8_t>& rgba) const {
  rgba.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
  // Rows must follow one another without padding to match the buffer size above.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("GlBackend.ReadPixels: OpenGL error " + std::to_string(error));
    // A failed read leaves the caller an empty buffer, not a black image.
    rgba.clear();
    return false;
  }
  // Alpha sits at bytes 3, 7, 11 and so on; the image comes out opaque whatever the framebuffer
  // held.
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
  return true;
}

}  // namespace engine
