#pragma once
// The shaders of the 3D pass (GLSL ES 3.00). One program draws every mesh: materials come per
// instance, so boxes of any look share one draw.
//
// Lighting: a key light and a sky/ground ambient, Blinn-Phong highlights sized by smoothness with
// Schlick's Fresnel, and a fake sky reflection so metal (gold) reads as metal. Colours are sRGB
// and lit in linear space.
//
// The box's arrow is drawn, not modelled: each face's mark coordinates give an arrow along local
// +z on the four side faces, a large solid disc (the head, coming at you) on the +z face and an
// empty ring (the tail, going away) on the -z face: filled against hollow, which reads the same
// however the pillar is turned (a cross would turn between + and x). A skin may lay a pattern over the faces
// (iSurface.w, a SurfacePattern) in a darker tone of its colour; the marks are drawn over it, so
// arrows read the same on every skin.

inline constexpr const char* MESH_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aMark;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iSurface;
layout(location = 9) in vec4 iEmission;

uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vMark;
out vec2 vLocal;
flat out vec4 vColor;
flat out vec4 vSurface;
flat out vec4 vEmission;

void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(iModel) * aNormal;
    vMark = aMark;
    vColor = iColor;
    vSurface = iSurface;
    vEmission = iEmission;
    vLocal = aPosition.xy;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MESH_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vMark;
in vec2 vLocal;
flat in vec4 vColor;
flat in vec4 vSurface;
flat in vec4 vEmission;

uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;

out vec4 fragColor;

float BoxDistance(vec2 p, vec2 halfSize) {
    vec2 d = abs(p) - halfSize;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// p.x runs along the arrow, p.y across it; the face spans -0.5 to 0.5.
float ArrowDistance(vec2 p) {
    float shaft = BoxDistance(p - vec2(-0.13, 0.0), vec2(0.17, 0.075));
    const float baseX = -0.01;
    const float tipX = 0.32;
    const float halfWidth = 0.22;
    vec2 edge = normalize(vec2(tipX - baseX, halfWidth));
    float slant = dot(vec2(p.x - tipX, abs(p.y)), vec2(edge.y, edge.x));
    float head = max(baseX - p.x, slant);
    return min(shaft, head);
}

float HeadDistance(vec2 p) {
    return length(p) - 0.29;
}

float TailDistance(vec2 p) {
    return abs(length(p) - 0.25) - 0.05;
}

float MarkCoverage(vec3 mark) {
    float d;
    if (mark.z < 1.5) d = ArrowDistance(mark.xy);
    else if (mark.z < 2.5) d = HeadDistance(mark.xy);
    else d = TailDistance(mark.xy);
    float w = max(fwidth(d), 1e-4);
    return 1.0 - smoothstep(-w, w, d);
}

vec3 ToLinear(vec3 c) { return pow(c, vec3(2.2)); }

// The dots texture, unlit: a grid of soft dots in the colour, see-through between them (blended
// over the background), the colour's alpha their strength.
vec4 Dots() {
    vec2 p = vLocal * vSurface.x + vec2(vSurface.w, vEmission.w);
    vec2 cell = fract(p) - 0.5;
    float d = length(cell) - 0.16;
    float w = max(fwidth(d), 1e-4);
    float spot = 1.0 - smoothstep(-w, w, d);
    return vec4(vColor.rgb, spot * vColor.a);
}

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// A soft-edged band: 1 where the triangle wave of x is above one half.
float Band(float x) {
    float t = abs(fract(x) - 0.5) * 2.0;
    float w = max(fwidth(x) * 2.0, 1e-3);
    return smoothstep(0.5 - w, 0.5 + w, t);
}

// How much of the darker tone the pattern puts at face point p (-0.5 to 0.5 across the face).
float PatternAmount(int kind, vec2 p) {
    if (kind == 1) return Band((p.x + p.y) * 2.5);                                    // stripes
    if (kind == 2) return 0.7 * Band(length(vec2(p.x + 0.9, p.y * 0.2)) * 9.0 + 0.08 * sin(p.y * 25.0)); // grain
    if (kind == 3) return 0.5 * Hash(vec2(floor(p.y * 80.0), 3.0)) + 0.3 * Hash(vec2(floor(p.y * 23.0), 7.0)); // brushed
    if (kind == 4) {                                                                  // speckle
        vec2 cell = floor(p * 12.0);
        vec2 centre = vec2(Hash(cell), Hash(cell + 17.0)) * 0.5 + 0.25;
        float d = length(fract(p * 12.0) - centre);
        return Hash(cell + 5.0) > 0.45 ? 1.0 - smoothstep(0.12, 0.2, d) : 0.0;
    }
    if (kind == 5) {                                                                  // facets
        vec2 q = abs(fract(p * 2.0 + 0.5) - 0.5);
        return smoothstep(0.32, 0.5, q.x + q.y);
    }
    if (kind == 6) {                                                                  // checker
        vec2 c = floor(p * 4.0 + 2.0);
        return mod(c.x + c.y, 2.0);
    }
    if (kind == 7) return 1.0 - smoothstep(0.16, 0.2, length(fract(p * 3.0 + 0.5) - 0.5)); // dots
    if (kind == 8) {                                                                  // bricks
        float y = p.y * 4.0 + 2.0;
        float x = p.x * 2.0 + 1.0 + mod(floor(y), 2.0) * 0.5;
        float edge = min(min(fract(y), 1.0 - fract(y)) * 0.25, min(fract(x), 1.0 - fract(x)) * 0.5);
        return 1.0 - smoothstep(0.012, 0.022, edge);
    }
    return 0.0;
}

void main() {
    if (vSurface.z > 1.5) {
        fragColor = Dots();
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    vec3 l = normalize(uLightDirection);

    vec3 albedo = ToLinear(vColor.rgb);
    float smoothness = vSurface.x;
    float metal = vSurface.y;
    float occlusion = 1.0;
    if (vMark.z > 0.5) {
        // Bevels read better a little darker, as if in their own shadow.
        float edge = max(abs(vMark.x), abs(vMark.y));
        occlusion = 1.0 - 0.22 * smoothstep(0.36, 0.5, edge);
        int pattern = int(vSurface.w + 0.5);
        if (pattern > 0) albedo = mix(albedo, albedo * 0.45, 0.7 * PatternAmount(pattern, vMark.xy));
        if (vSurface.z > 0.5) {
            float coverage = MarkCoverage(vMark);
            float luma = dot(vColor.rgb, vec3(0.299, 0.587, 0.114));
            vec3 ink = luma > 0.32 ? albedo * 0.08 : mix(albedo, vec3(1.0), 0.7);
            albedo = mix(albedo, ink, coverage);
            smoothness = mix(smoothness, smoothness * 0.4, coverage);
            metal = mix(metal, metal * 0.5, coverage);
        }
    }

    float nDotL = max(dot(n, l), 0.0);
    float nDotV = max(dot(n, v), 1e-3);
    vec3 h = normalize(l + v);
    float shininess = exp2(1.0 + 7.0 * smoothness);
    vec3 f0 = mix(vec3(0.04), albedo, metal);
    vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(h, v), 0.0), 5.0);
    float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.1327;

    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 diffuse = albedo * (1.0 - metal) * (uLightColor * nDotL + ambient);
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uGroundColor * 1.2, uSkyColor * 2.2, smoothstep(-0.6, 0.6, r.y));
    vec3 envFresnel = f0 + (max(vec3(smoothness), f0) - f0) * pow(1.0 - nDotV, 5.0);
    vec3 reflection = envFresnel * sky * (0.3 + 0.7 * smoothness);

    vec3 color = (diffuse + reflection) * occlusion + fresnel * uLightColor * highlight * nDotL + vEmission.rgb;
    fragColor = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2)), vColor.a);
}
)";
