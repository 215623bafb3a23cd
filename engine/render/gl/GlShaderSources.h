#pragma once

namespace engine {

// The GLSL of the backend's passes. Bodies use only what GLSL 3.30 core and GLSL ES 3.00 share
// (layout locations, in/out, texture(), gl_VertexID), so the same text builds on desktops and
// phones behind the header that Header() picks.
class GlShaderSources {
 public:
  // "#version 330 core", or "#version 300 es" with precisions when built with SNAKELOCKS_GLES.
  static const char* Header();
  // Functions every pass may use, placed after the header.
  static const char* Common();

  // Vertical sky gradient by view direction, on a full-screen triangle.
  static const char* SkyVertex();
  static const char* SkyFragment();
  // Instanced lit meshes: wrapped diffuse, ambient, rim, a little specular, emission, fog.
  static const char* MeshVertex();
  static const char* MeshFragment();
  // Instanced flat squares along two axes: particles facing the camera, shadows on the ground.
  static const char* SpriteVertex();
  static const char* SpriteFragment();
  // Textured coloured triangles: trails, world texts, the canvas.
  static const char* BatchVertex();
  static const char* BatchFragment();
};

}  // namespace engine
