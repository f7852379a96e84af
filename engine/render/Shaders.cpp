#include "engine/render/Shaders.h"

namespace eng::shaders {

namespace {

// Shared lighting and fog. The sun's `uSunDir` is the direction the light travels.
#define ZR_LIGHTING                                                                                \
    "uniform vec3 uEye;\n"                                                                         \
    "uniform vec3 uSunDir;\n"                                                                      \
    "uniform vec3 uSunColor;\n"                                                                    \
    "uniform vec3 uAmbientSky;\n"                                                                  \
    "uniform vec3 uAmbientGround;\n"                                                               \
    "uniform vec4 uFog;\n" /* start, end, enabled, unused */                                       \
    "uniform vec3 uFogColor;\n"                                                                    \
    "float fogAmount(vec3 worldPos) {\n"                                                           \
    "    if (uFog.z < 0.5) return 0.0;\n"                                                          \
    "    float d = length(worldPos - uEye);\n"                                                     \
    "    float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n"                 \
    "    return f * (2.0 - f);\n" /* eases in: haze thickens quickly, then levels off */           \
    "}\n"

// The mesh program comes in two builds. The full one lights every pixel and samples the
// texture. The matte one serves untextured opaque surfaces with a broad, faint highlight: it
// lights and fogs per vertex, which looks the same on them as long as no triangle is long
// enough for the haze to change unevenly along it (content cuts long strips into pieces), and
// leaves each pixel one blend to do. A software
// rasteriser runs both sides of a branch, so this cannot be a uniform switch.
const char* const kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel; // per instance, locations 4..7
uniform mat4 uViewProj;
uniform int uLit;
uniform float uShininess;
#if PER_PIXEL
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#else
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uFogOn;
out vec4 vShade; // the lit colour before the haze
out float vFog;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Normals go through the inverse transpose of the model's 3x3; its cofactor matrix
    // points the same way (the fragment shader normalises) and costs three cross products
    // instead of a matrix inverse per vertex. The sign keeps mirrored models facing out.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactor * aNormal * sign(dot(m[0], cofactor[0]));
#if PER_PIXEL
    vWorldPos = world.xyz;
    vNormal = normal;
    vColor = aColor;
    vUv = aUv;
#else
    vec4 base = aColor * uColor;
    vec3 rgb = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(normal);
        vec3 toSun = -uSunDir;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 h = normalize(toSun + normalize(uEye - world.xyz));
        float power = mix(8.0, 96.0, uShininess);
        vec3 specular = uSunColor * pow(max(dot(n, h), 0.0), power) * uShininess * 0.6 *
                        step(0.0, dot(n, toSun));
        rgb = rgb * (ambient + uSunColor * max(dot(n, toSun), 0.0)) + specular;
    }
    vShade = vec4(rgb + uEmission.rgb, base.a);
    vFog = uFogOn != 0 ? fogAmount(world.xyz) : 0.0;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragmentBody = R"(
out vec4 outColor;
#if PER_PIXEL
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uFogOn;
uniform int uAdditive;
uniform float uShininess;
void main() {
    vec4 base = vColor * uColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        vec3 toSun = -uSunDir;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        float diffuse = max(dot(n, toSun), 0.0);
        vec3 toEye = normalize(uEye - vWorldPos);
        vec3 h = normalize(toSun + toEye);
        float power = mix(8.0, 96.0, uShininess);
        float spec = pow(max(dot(n, h), 0.0), power) * uShininess * 0.6 * step(0.0, dot(n, toSun));
        rgb = rgb * (ambient + uSunColor * diffuse) + uSunColor * spec;
    }
    rgb += uEmission.rgb;
    if (uFogOn != 0) {
        float f = fogAmount(vWorldPos);
        // Additive surfaces fade out instead of turning fog-coloured.
        rgb = uAdditive != 0 ? rgb * (1.0 - f) : mix(rgb, uFogColor, f);
    }
    outColor = vec4(rgb, base.a);
}
#else
in vec4 vShade;
in float vFog;
void main() { outColor = vec4(mix(vShade.rgb, uFogColor, vFog), vShade.a); }
#endif
)";

// The sky: a dome of directions around the eye, on the far plane, with its gradient and the
// sun's wide glow worked out per vertex.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aPosition; // a direction from the eye
uniform mat4 uViewProj; // projection times the view's rotation alone
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uGround;
out vec3 vColor;
void main() {
    vec3 d = normalize(aPosition);
    float up = d.y;
    vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.55))
                         : mix(uHorizon, uGround, 1.0 - pow(1.0 + up, 8.0));
    vColor = sky + uSunColor * pow(max(dot(d, -uSunDir), 0.0), 8.0) * 0.08;
    gl_Position = (uViewProj * vec4(d, 1.0)).xyww;
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

// The sun: a square around its direction carrying the tight glow and the disc, blended over
// the sky (one, one minus alpha: the glow adds, the disc covers).
const char* const kSunVertex = R"(
uniform mat4 uViewProj; // as the sky's
uniform vec3 uSunDir;
uniform float uSpread;  // tangent of the square's half angle
out vec3 vDir;
void main() {
    vec3 c = -normalize(uSunDir);
    vec3 side = normalize(cross(abs(c.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), c));
    vec3 up = cross(c, side);
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vDir = c + (side * corner.x + up * corner.y) * uSpread;
    gl_Position = (uViewProj * vec4(vDir, 1.0)).xyww;
}
)";

const char* const kSunFragment = R"(
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunCos;  // cosine of the disc's angular radius
uniform float uEdgeCos; // cosine of the angle where the glow has faded out
out vec4 outColor;
void main() {
    float s = dot(normalize(vDir), -uSunDir);
    float glow = pow(max(s, 0.0), 64.0) * 0.35 * smoothstep(uEdgeCos, mix(uEdgeCos, 1.0, 0.6), s);
    // A disc with a soft rim that stays smooth without MSAA.
    float rim = max(1.0 - uSunCos, 1e-5);
    float disc = smoothstep(uSunCos - rim * 0.6, uSunCos + rim * 0.2, s);
    outColor = vec4(uSunColor * glow * (1.0 - disc) + vec3(1.0, 0.98, 0.92) * disc, disc);
}
)";

const char* const kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorldPos = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kBillboardFragment = ZR_LIGHTING R"(
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uShape;    // 0 texture, 1 soft round dot, 2 ribbon with soft edges
uniform int uAdditive;
out vec4 outColor;
void main() {
    vec4 c = vColor;
    if (uShape == 0) {
        c *= texture(uTexture, vUv);
    } else if (uShape == 1) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= smoothstep(1.0, 0.0, r) * smoothstep(1.0, 0.35, r);
    } else {
        float e = abs(vUv.y * 2.0 - 1.0);
        c.a *= 1.0 - e * e;
    }
    float f = fogAmount(vWorldPos);
    if (uAdditive != 0) {
        outColor = vec4(c.rgb * c.a * (1.0 - f), 1.0);
    } else {
        outColor = vec4(mix(c.rgb, uFogColor, f), c.a);
    }
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition; // window pixels, origin top-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

// Two triangles over the whole screen from gl_VertexID (0..5) alone, turning the same way and
// sharing a diagonal, with the scene's texture spread over them: a rectangle with a fragment
// program of one read, which a software rasteriser fills row by row.
const char* const kUpscaleVertex = R"(
out vec2 vUv;
void main() {
    const vec2 corners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                    vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
    vUv = corners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv); }
)";

const char* const kMeshLighting = ZR_LIGHTING;
#undef ZR_LIGHTING

// The first lines of every shader. ES wants a precision for floats in fragment shaders, and a
// uniform seen by both stages (uLit, uEye...) must have the same precision in both; high
// precision everywhere matches the desktop's arithmetic, so both pictures agree. Textures are
// read at high precision too: at ES's default (low) Mesa's software rasteriser reads them as
// half floats and widens them again, which keeps even the scene's plain stretch over the window
// off its fast path (3.5 against 1.8 ms a frame at 1280x720).
std::string preamble(GlApi api) {
    return api == GlApi::Es
               ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                 "precision highp sampler2D;\n"
               : "#version 330 core\n";
}

Source build(GlApi api, const std::string& prefix, const char* vertex, const char* fragment) {
    const std::string head = preamble(api) + prefix;
    return {head + vertex, head + fragment};
}

} // namespace

Source source(Program program, GlApi api) {
    switch (program) {
    case Program::Mesh:
        return build(api, std::string("#define PER_PIXEL 1\n") + kMeshLighting, kMeshVertexBody,
                     kMeshFragmentBody);
    case Program::MatteMesh:
        return build(api, std::string("#define PER_PIXEL 0\n") + kMeshLighting, kMeshVertexBody,
                     kMeshFragmentBody);
    case Program::Sky:
        return build(api, "", kSkyVertex, kSkyFragment);
    case Program::Sun:
        return build(api, "", kSunVertex, kSunFragment);
    case Program::Billboard:
        return build(api, "", kBillboardVertex, kBillboardFragment);
    case Program::Ui:
        return build(api, "", kUiVertex, kUiFragment);
    case Program::Upscale:
        return build(api, "", kUpscaleVertex, kUpscaleFragment);
    }
    return {};
}

} // namespace eng::shaders
