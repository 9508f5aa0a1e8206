#pragma once
// The look of a mesh: a colour and how the surface takes light. Skins tint it through the
// named properties "_Color", "_Glossiness" and "_Metallic"; the renderer reads the fields.
//
// A mesh may carry a main texture instead of light: the Dots texture is a soft grid of dots in
// the colour, one dot per unit of the mesh's own coordinates, drawn unlit over what lies behind
// (for backdrops over the camera's background): the mesh is see-through between the dots, and
// the colour's alpha is how strongly the dots show (it does not fade the mesh). mainTextureOffset
// slides it across the mesh, in those units.
#include <glm/glm.hpp>

#include <string_view>

enum class MaterialTexture { None, Dots };
// A pattern drawn over a box's faces in a darker tone of its colour (under the arrow marks).
enum class SurfacePattern { None = 0, Stripes, Grain, Brushed, Speckle, Facets, Checker, Dots, Bricks };

struct Material {
    glm::vec4 color{1.0f};     // RGBA, sRGB; an alpha below 1 fades the mesh
    float smoothness = 0.5f;   // 0 matte, 1 a small sharp highlight
    float metalness = 0.0f;    // 0 plastic-like, 1 metal (reflections take the colour)
    glm::vec3 emission{0.0f};  // light of its own, added after lighting
    bool transparent = false;  // blended; a faded (alpha < 1) material is blended anyway
    MaterialTexture mainTexture = MaterialTexture::None;
    glm::vec2 mainTextureOffset{0.0f};
    float mainTextureScale = 1.0f;  // dots per unit of the mesh
    SurfacePattern pattern = SurfacePattern::None;

    // Sets a named property; an unknown name leaves the material as it is and returns false.
    bool SetColor(std::string_view property, const glm::vec4& value);
    bool SetFloat(std::string_view property, float value);

    // Ready-made looks of the special boxes.
    static Material Gold();
    static Material Bomb();
};
