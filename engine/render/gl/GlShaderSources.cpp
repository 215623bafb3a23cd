/*
 * Holds the GLSL text of four passes: sky, lit meshes, sprites and batches. A shader is put
 * together as Header(), then Common(), then one body, since the version line has to come first and
 * the mesh, sprite and batch passes call FogAmount. The two bodies of a pass meet through their v_
 * variables, which must keep the same names and types on both sides. Attribute locations and
 * uniform names are a contract with the code that feeds the draws.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

const char* GlShaderSources::Header() {
#ifdef SNAKELOCKS_GLES
  // GLSL ES gives fragment shaders no default float precision, so bodies that declare plain floats
  // would not compile without these lines.
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
  return "#version 330 core\n";
#endif
}

const char* GlShaderSources::Common() {
  // With fog (20, 60) a point 30 units away gets (30 - 20) / 40 = 0.25. The lower bound on the
  // divisor avoids a division by zero when both distances are equal.
  return R"(
// How much of the fog colour covers a point: linear from u_fog.x to u_fog.y units away.
float FogAmount(vec3 world, vec3 cameraPosition, vec2 fog) {
  return clamp((distance(world, cameraPosition) - fog.x) / max(fog.y - fog.x, 1e-3), 0.0, 1.0);
}
)";
}

const char* GlShaderSources::SkyVertex() {
  // Reads no attributes: the corners come from gl_VertexID 0, 1 and 2 alone, so the draw must be
  // three vertices starting at 0. Depth comes out as exactly 1, so over a depth buffer cleared to
  // 1 the depth test has to let equal values pass.
  return R"(
out vec2 v_ndc;
void main() {
  // Three corners covering the screen: (-1,-1), (3,-1), (-1,3), on the far plane, so that
  // drawn after the world it fills only what the world left uncovered.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_ndc = corner * 2.0 - 1.0;
  gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";
}

const char* GlShaderSources::SkyFragment() {
  // The unprojected far point is taken as a direction from the origin, so the matrix must leave
  // out the camera's translation. At direction.y = 0.3 the smoothstep gives 0.5, an even mix; at
  // or below the horizon only u_horizon shows, and from 0.6 up only u_top.
  return R"(
uniform mat4 u_inverseViewRotationProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
in vec2 v_ndc;
layout(location = 0) out vec4 o_colour;
void main() {
  vec4 far = u_inverseViewRotationProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w);
  float height = smoothstep(0.0, 0.6, direction.y);
  o_colour = vec4(mix(u_horizon, u_top, height), 1.0);
}
)";
}

const char* GlShaderSources::MeshVertex() {
  // The model matrix arrives as four column attributes. For a scale of 2 along x the normal's x is
  // divided by 4 and then multiplied by 2, which leaves the wanted factor of 1/2; the 1e-8 keeps
  // an axis scaled to zero from dividing by zero. The normal's length is not kept here, the
  // fragment body normalises it.
  return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_colour;
layout(location = 9) in vec4 i_emission;
layout(location = 10) in vec4 i_tilingOffset;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out vec3 v_emission;
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // Dividing by the squared axis scales gives the inverse transpose for scale and rotation.
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz));
  v_world = world.xyz;
  v_normal = mat3(model) * (a_normal / max(scale2, vec3(1e-8)));
  v_uv = a_uv * i_tilingOffset.xy + i_tilingOffset.zw;
  v_colour = a_colour * i_colour;
  v_emission = i_emission.rgb;
  gl_Position = u_viewProjection * world;
}
)";
}

const char* GlShaderSources::MeshFragment() {
  // u_lightDirection points away from the light and is used without normalising, so it must have
  // length 1. The diffuse factor is 0.75 facing the light, 0.5 * 0.5 * 0.75 = 0.1875 side-on and 0
  // facing away. Fog is worked out per pixel and changes the colour only, not the alpha.
  return R"(
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColour;
uniform vec2 u_fog;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in vec3 v_emission;
layout(location = 0) out vec4 o_colour;
void main() {
  vec4 albedo = texture(u_texture, v_uv) * v_colour;
  vec3 normal = normalize(v_normal);
  vec3 toLight = -u_lightDirection;
  vec3 toEye = normalize(u_cameraPosition - v_world);
  // Wrapped diffuse keeps the shadow side soft and coloured instead of black; with the ambient
  // it peaks a little above 1, so saturated colours stay saturated in full sun.
  float wrapped = dot(normal, toLight) * 0.5 + 0.5;
  vec3 diffuse = u_lightColour * (wrapped * wrapped * 0.75);
  float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * 0.2;
  float specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 24.0) * 0.2;
  vec3 lit = albedo.rgb * (u_ambient + diffuse) + (rim + specular) * u_lightColour + v_emission;
  float fog = FogAmount(v_world, u_cameraPosition, u_fog);
  o_colour = vec4(mix(lit, u_fogColour, fog), albedo.a);
}
)";
}

const char* GlShaderSources::SpriteVertex() {
  // Adding 0.5 to the corner gives the texture coordinate, so corners are expected in -0.5..0.5,
  // and with unit axes the size in w is the full edge length: corner (0.5, -0.5) at size 2 lies 1
  // along X and -1 along Y from the centre. Fog is taken per corner and interpolated.
  return R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centreSize;
layout(location = 2) in vec4 i_colour;
uniform mat4 u_viewProjection;
uniform vec3 u_axisX;
uniform vec3 u_axisY;
uniform vec3 u_cameraPosition;
uniform vec2 u_fog;
out vec2 v_uv;
out vec4 v_colour;
out float v_fog;
void main() {
  vec3 world = i_centreSize.xyz + (u_axisX * a_corner.x + u_axisY * a_corner.y) * i_centreSize.w;
  v_uv = a_corner + 0.5;
  v_colour = i_colour;
  v_fog = FogAmount(world, u_cameraPosition, u_fog);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";
}

const char* GlShaderSources::SpriteFragment() {
  // An alpha of 0.8 under fog 0.25 becomes 0.6. The colour itself is not scaled, so the fade shows
  // only with blending that weighs the source by its alpha.
  return R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_colour;
in float v_fog;
layout(location = 0) out vec4 o_colour;
void main() {
  vec4 colour = texture(u_texture, v_uv) * v_colour;
  // Blended sprites melt into the fogged scene behind them by fading out.
  colour.a *= 1.0 - v_fog;
  o_colour = colour;
}
)";
}

const char* GlShaderSources::BatchVertex() {
  // One u_model places the whole draw, while colour varies per vertex. Fog is interpolated between
  // vertices, so it is only approximate across large triangles.
  return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec3 u_cameraPosition;
uniform vec2 u_fog;
out vec2 v_uv;
out vec4 v_colour;
out float v_fog;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
  v_fog = FogAmount(world.xyz, u_cameraPosition, u_fog);
  gl_Position = u_viewProjection * world;
}
)";
}

const char* GlShaderSources::BatchFragment() {
  // u_alphaOnly is a switch given as a float: 0 keeps the texel, 1 replaces it with white whose
  // alpha is the red channel. A red of 0.5 thus gives the vertex colour at half its alpha.
  return R"(
uniform sampler2D u_texture;
uniform float u_alphaOnly;
in vec2 v_uv;
in vec4 v_colour;
in float v_fog;
layout(location = 0) out vec4 o_colour;
void main() {
  vec4 texel = texture(u_texture, v_uv);
  // Glyph atlases keep coverage in red.
  texel = mix(texel, vec4(1.0, 1.0, 1.0, texel.r), u_alphaOnly);
  vec4 colour = texel * v_colour;
  colour.a *= 1.0 - v_fog;
  o_colour = colour;
}
)";
}

}  // namespace engine
