/*
 * Makes overlay widgets that sit at a fraction of their parent's height and in the middle of its
 * width. Label and ButtonAt both place their objects through PlaceAt, while ScreenRoot makes a
 * full-size parent to put them on.
 */
#include "app/OverlayWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Overlay {

RectTransform& PlaceAt(GameObject& object, float height, glm::vec2 size) {
    RectTransform* rect = object.AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the widget's full size and not a margin to its
    // parent.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.5f, height);
    rect->sizeDelta = size;
    return *rect;
}

Text& Label(Scene& scene, GameObject& parent, const char* name, const char* text, float height, float fontSize, glm::vec4 color) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    PlaceAt(object, height, {960.0f, fontSize * 1.6f});
    Text* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

GameObject& ButtonAt(Scene& scene, GameObject& parent, const char* name, const char* text, float height, glm::vec4 color,
                     std::function<void()> onClick) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    PlaceAt(object, height, {640.0f, 132.0f});  // 44 points on the smallest phone
    Image* image = object.AddComponent<Image>();
    image->color = color;
    image->shape = ImageShape::RoundedRect;
    image->cornerRadius = 36.0f;
    object.AddComponent<Button>()->onClick.Add(std::move(onClick));
    GameObject& caption = scene.CreateObject(std::string(name) + "Label", &object.transform());
    // Stretched over the button, so the caption follows its size.
    caption.AddComponent<RectTransform>()->Stretch();
    Text* label = caption.AddComponent<Text>();
    label->text = text;
    label->fontSize = 52.0f;
    return object;
}

GameObject& ScreenRoot(Scene& scene, GameObject& canvas, const char* name) {
    GameObject& root = scene.CreateObject(name, &canvas.transform());
    // Inactive from the start, so the caller can fill the screen before showing it.
    root.SetActive(false);
    root.AddComponent<RectTransform>()->Stretch();
    root.AddComponent<Image>()->color = DIM;
    return root;
}
}  // namespace Overlay
