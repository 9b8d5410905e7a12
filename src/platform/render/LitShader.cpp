/*
 * Turns one pair of GLSL sources into a table of programs by putting different #defines in front
 * of them, then feeds those programs the frame's values. The vertex stage works out sunlight,
 * ambient light and fog; the fragment stage multiplies in the look's pattern, looks up the shadow,
 * bends the result with an exponential curve and mixes in the fog. Create has to succeed first;
 * after that SetFrame runs before the frame's draws, and the caller binds what Program returns
 * before each draw.
 */
#include "platform/render/LitShader.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace gv {
namespace {

// The vertex shader maps this range to 0..1 and the fragment shader clamps it and takes at most
// 70% fog: at depth 160 the factor is (160 - 60) / 200 = 0.5, so 35% fog colour. From 260 on, a
// surface still keeps 30% of its own colour. The two must differ, since their difference is the
// divisor.
constexpr float kFogStart = 60, kFogEnd = 260;  // metres of view depth

// LOOK (a SurfaceLook) and SHADOWS (0 or 1) are defined in front of both sources.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDirection;
uniform vec2 uFog;
uniform vec4 uAmbient;
uniform vec4 uFogColor;
out vec4 vColor;
out float vDiffuse;
out vec3 vAmbient;
out float vFog;
#if SHADOWS
out vec3 vShadow;
#endif
#if LOOK != 0
out vec2 vUv;
#endif
#if LOOK == 2
out vec3 vWorld;
out vec3 vNormal;
#endif
// The pattern's plane: the face's own (boxes are flat, so every corner of a face agrees).
vec2 surfaceUv(vec3 n, vec3 p) {
  vec3 a = abs(n);
  return a.y > a.x && a.y > a.z ? p.xz : (a.x > a.z ? p.zy : p.xy);
}
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // The models are rotation times scale: dividing by each axis' squared scale gives the inverse
  // transpose's turn without inverting a matrix once a vertex.
  mat3 m = mat3(aModel);
  vec3 normal = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
  // Lit once a vertex: faces are flat, and software GL pays for every per-pixel instruction.
  vDiffuse = max(dot(normal, -uLightDirection), 0.0);
  // The shade's light from the sky above and the bounce from the ground below: faces turned up
  // take some of the sky's colour, faces turned down are darker, so a figure's limbs and a box's
  // sides read by their shading even out of the sun.
  float skyward = normal.y * 0.5 + 0.5;
  vec3 skyFill = mix(uAmbient.rgb, uFogColor.rgb, 0.3) * 1.1;
  vAmbient = mix(uAmbient.rgb * 0.6, skyFill, skyward);
  vColor = aColor * aTint;
  gl_Position = uViewProjection * world;
  // What is interpolated here is affine in the world position, so interpolating it is exact:
  // the fog runs on the view depth (clip w), and the light's projection is orthographic (w 1).
  vFog = (gl_Position.w - uFog.x) / (uFog.y - uFog.x);
#if SHADOWS
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  vShadow.z -= 0.0015;  // so lit faces do not shadow themselves
#endif
#if LOOK != 0
  vUv = surfaceUv(normal, world.xyz);
#endif
#if LOOK == 2
  vWorld = world.xyz;
  vNormal = normal;
#endif
}
)";

// The surface looks are patterns of the world position, so no texture is loaded: concrete has
// slab joints, metal ribs and a highlight, sand a fine grain.
const char* kLitFragment = R"(
in vec4 vColor;
in float vDiffuse;
in vec3 vAmbient;
in float vFog;
#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if LOOK != 0
in vec2 vUv;
#endif
#if LOOK == 2
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uCamera;
uniform vec3 uLightDirection;
#endif
uniform vec4 uLightColor;
uniform vec4 uFogColor;
out vec4 fragColor;
// A cell's own 0..1 from arithmetic alone: sin costs software GL a polynomial a pixel.
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float pattern() {
#if LOOK == 1
  vec2 g = abs(fract(vUv / 2.0) - 0.5);
  float joint = step(0.48, max(g.x, g.y));
  return 1.0 - 0.12 * joint - 0.05 * hash(floor(vUv * 8.0));
#elif LOOK == 2
  return 0.92 + 0.08 * step(0.5, fract(vUv.x * 2.5));
#elif LOOK == 3
  return 0.94 + 0.06 * hash(floor(vUv * 14.0)) - 0.04 * sin(vUv.x * 0.9 + vUv.y * 0.4);
#else
  return 1.0;
#endif
}
float sunlit() {
#if SHADOWS
  // Beyond the map's sides its border (depth 1) leaves the pixel lit; beyond its far end too.
  // One lookup: the map's linear filter compares the four nearest texels and blends them, which
  // softens the edges enough; more lookups cost software GL more than the rest of the shader.
  return vShadow.z > 1.0 ? 1.0 : texture(uShadowMap, vShadow);
#else
  return 1.0;
#endif
}
void main() {
  vec3 base = vColor.rgb * pattern();
  float lit = sunlit();
  vec3 color = base * (vAmbient + uLightColor.rgb * (vDiffuse * lit));
#if LOOK == 2
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCamera - vWorld);
  vec3 h = normalize(v - uLightDirection);
  color += uLightColor.rgb * 0.35 * pow(max(dot(n, h), 0.0), 24.0) * lit;
#endif
  color = 1.0 - exp(-1.6 * color);  // a soft shoulder instead of clipping bright sand to white
  fragColor = vec4(mix(color, uFogColor.rgb, clamp(vFog, 0.0, 1.0) * 0.7), vColor.a);
}
)";

// Indexed by the same number that LOOK takes in the shader, so the order must follow the #if
// branches of pattern(). The words only go into the program names given to Build.
const char* kLookNames[LitShader::kLooks] = {"plain", "concrete", "metal", "sand"};

}  // namespace

// Stops at the first variant that fails, leaving the later ones unbuilt, so after false the table
// must not be drawn with.
bool LitShader::Create(std::string& error) {
  for (int shadows = 0; shadows < 2; ++shadows) {
    for (int look = 0; look < kLooks; ++look) {
      // Each directive needs its own line, hence the newlines. A #version line cannot go into the
      // source strings, because GLSL wants it ahead of these defines.
      const std::string defines = Cat("#define LOOK ", look, "\n#define SHADOWS ", shadows, "\n");
      const std::string vertex = defines + kLitVertex, fragment = defines + kLitFragment;
      // For example "lit metal without shadows", which tells the variants apart when one fails.
      const std::string name = Cat("lit ", kLookNames[look], shadows ? "" : " without shadows");
      if (!programs_[shadows][look].Build(name.c_str(), vertex.c_str(), fragment.c_str(), error)) return false;
    }
  }
  return true;
}

// Only selects: the caller still has to call Use() on the result.
const GlProgram& LitShader::Program(SurfaceLook look, bool shadows) const {
  const int index = static_cast<int>(look);
  // The row matches the SHADOWS value Create compiled it with. A look outside 0..3 gets the plain
  // program instead of reading past the array.
  return programs_[shadows ? 1 : 0][index >= 0 && index < kLooks ? index : 0];
}

// Uniform values belong to a program object, not to the GL context, so each variant needs its own
// copy. The last program of the table is left bound.
void LitShader::SetFrame(const SceneView& view, const Matrix4x4& lightViewProjection) const {
  const Matrix4x4 viewProjection = view.projection * view.view;
  for (const auto& row : programs_) {
    for (const GlProgram& p : row) {
      // glUniform calls write to the bound program, so this must come before the values are set.
      p.Use();
      p.Set("uViewProjection", viewProjection);
      p.Set("uLightViewProjection", lightViewProjection);
      // Points from the light towards the scene; the shader negates it for the diffuse term and
      // does not normalise it, so its length would scale the sunlight.
      p.Set("uLightDirection", view.lightDirection);
      p.Set("uLightColor", view.lightColor);
      p.Set("uAmbient", view.ambientColor);
      // The sky's colour doubles as the fog's, and the vertex shader also blends 30% of it into
      // the ambient light of upward faces.
      p.Set("uFogColor", view.skyColor);
      p.Set("uCamera", view.cameraPosition);
      // Set has no overload for two floats, so this goes to GL directly.
      glUniform2f(glGetUniformLocation(p.id(), "uFog"), kFogStart, kFogEnd);
      // The literal must stay an int: it picks the integer overload, and GL rejects a float for a
      // sampler.
      p.Set("uShadowMap", 0);
    }
  }
}

}  // namespace gv
