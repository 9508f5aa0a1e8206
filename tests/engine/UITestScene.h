#pragma once
// Building blocks for UI tests: a started scene with canvases and widgets placed in canvas units.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>

// A widget of fixed size with its pivot at the centre, centred on `center`, given in the
// parent's units measured from the parent's lower-left corner.
inline RectTransform& PlaceAt(GameObject& object, const glm::vec2& center, const glm::vec2& size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = object.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->pivot = glm::vec2(0.5f);
    rect->anchoredPosition = center;
    rect->sizeDelta = size;
    return *rect;
}

inline GameObject& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object.AddComponent<CanvasScaler>();
    return object;
}

inline GameObject& AddChild(Scene& scene, std::string name, GameObject& parent) {
    return scene.CreateObject(std::move(name), &parent.transform());
}
