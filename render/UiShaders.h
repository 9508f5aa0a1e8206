#pragma once
// The shaders of the UI pass (GLSL ES 3.00): every widget shape and every glyph is one quad of
// the same program, so the whole UI takes one draw. Shapes are signed distances evaluated per
// pixel (no art files); glyphs sample a signed-distance atlas, so text is sharp at any size.
// Kinds: 0 rounded rectangle, 1 ellipse, 2 glyph, 3 five-pointed star.

inline constexpr const char* UI_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aColor;

uniform vec2 uViewportSize;

out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec4 vParams;
out vec2 vUv;
flat out vec4 vColor;

void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vParams = aParams;
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* UI_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;

in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec4 vParams;   // corner radius, outline width, kind, glyph distance scale
in vec2 vUv;
flat in vec4 vColor;

uniform sampler2D uAtlas;

out vec4 fragColor;

// A five-pointed star with outer radius r, one point up; inner points at 0.45 of r.
float StarDistance(vec2 p, float r) {
    const float PI = 3.14159265;
    const float sector = 2.0 * PI / 5.0;
    float angle = atan(p.x, p.y);
    angle = mod(angle + sector * 0.5, sector) - sector * 0.5;
    vec2 q = length(p) * vec2(abs(sin(angle)), cos(angle));
    vec2 tip = vec2(0.0, r);
    vec2 valley = 0.45 * r * vec2(sin(sector * 0.5), cos(sector * 0.5));
    vec2 edge = valley - tip;
    float t = clamp(dot(q - tip, edge) / dot(edge, edge), 0.0, 1.0);
    float d = length(q - tip - edge * t);
    float side = edge.x * (q.y - tip.y) - edge.y * (q.x - tip.x);
    return side < 0.0 ? -d : d;
}

void main() {
    float d;
    if (vParams.z < 0.5) {
        float r = min(vParams.x, min(vHalfSize.x, vHalfSize.y));
        vec2 q = abs(vLocal) - vHalfSize + r;
        d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    } else if (vParams.z < 1.5) {
        vec2 radii = max(vHalfSize, vec2(1e-3));
        float k0 = length(vLocal / radii);
        float k1 = length(vLocal / (radii * radii));
        d = k1 > 1e-6 ? k0 * (k0 - 1.0) / k1 : -min(radii.x, radii.y);
    } else if (vParams.z > 2.5) {
        d = StarDistance(vLocal, min(vHalfSize.x, vHalfSize.y));
    } else {
        d = (0.50196 - texture(uAtlas, vUv).r) * vParams.w;
    }
    if (vParams.y > 0.0 && (vParams.z < 1.5 || vParams.z > 2.5)) d = abs(d + vParams.y * 0.5) - vParams.y * 0.5;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (coverage <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";
