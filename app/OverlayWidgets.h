#pragma once
// Builders for the screens and popups laid over the play area on the screens' canvas: widgets
// placed at a height of the screen (0 bottom, 1 top), centred across it. On the 1920-unit
// reference screen the banner takes the bottom 150 units and the medium rectangle 585 to 1335,
// so buttons go between the two (heights 0.08 to 0.3) and titles above the rectangle.
#include <glm/glm.hpp>

#include <functional>
#include <string>

class GameObject;
class RectTransform;
class Scene;
class Text;

namespace Overlay {
inline const glm::vec4 DIM(0.0f, 0.0f, 0.0f, 0.72f);
inline const glm::vec4 WHITE(1.0f);
inline const glm::vec4 GOLD(1.0f, 0.82f, 0.25f, 1.0f);
inline const glm::vec4 GREEN(0.25f, 0.72f, 0.35f, 1.0f);
inline const glm::vec4 BLUE(0.22f, 0.5f, 0.9f, 1.0f);
inline const glm::vec4 GREY(0.4f, 0.42f, 0.48f, 1.0f);
inline const glm::vec4 PURPLE(0.5f, 0.34f, 0.82f, 1.0f);

RectTransform& PlaceAt(GameObject& object, float height, glm::vec2 size);
Text& Label(Scene& scene, GameObject& parent, const char* name, const char* text, float height, float fontSize, glm::vec4 color);
GameObject& ButtonAt(Scene& scene, GameObject& parent, const char* name, const char* text, float height, glm::vec4 color,
                     std::function<void()> onClick);
// A full-screen panel, inactive, that dims the play area and takes every touch on it.
GameObject& ScreenRoot(Scene& scene, GameObject& canvas, const char* name);
}  // namespace Overlay
