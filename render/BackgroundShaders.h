#pragma once
// The shaders of what lies behind the meshes (GLSL ES 3.00): the background gradient over the
// whole viewport and the soft ground shadows. Neither reads a vertex buffer: the corners come
// from gl_VertexID.

// One triangle that covers the viewport (corners 0,0 2,0 0,2 of a viewport 1 across); vTop runs
// from 0 at the bottom edge to 1 at the top.
inline constexpr const char* GRADIENT_VERTEX_SHADER = R"(#version 300 es
out float vTop;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vTop = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mixed in linear light, then dithered by under half a step of eight bits, so a gradient over
// a tall screen shows no bands.
inline constexpr const char* GRADIENT_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in float vTop;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec3 linear = mix(pow(uBottom, vec3(2.2)), pow(uTop, vec3(2.2)), clamp(vTop, 0.0, 1.0));
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    fragColor = vec4(pow(linear, vec3(1.0 / 2.2)) + noise * (0.9 / 255.0), 1.0);
}
)";

// A square lying flat in the horizontal plane through uCentre, 2 x uRadius across; vLocal is
// -1 to 1 across it.
inline constexpr const char* SHADOW_VERTEX_SHADER = R"(#version 300 es
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uRadius;
out vec2 vLocal;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vLocal = corner;
    gl_Position = uViewProjection * vec4(uCentre + vec3(corner.x, 0.0, corner.y) * uRadius, 1.0);
}
)";

// Darkest at the centre, fading smoothly to nothing at the rim.
inline constexpr const char* SHADOW_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vLocal;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float r2 = dot(vLocal, vLocal);
    if (r2 >= 1.0) discard;
    float fade = (1.0 - r2) * (1.0 - r2);
    fragColor = vec4(uColor.rgb, uColor.a * fade);
}
)";
