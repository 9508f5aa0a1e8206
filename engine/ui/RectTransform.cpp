/*
 * Changes corner offsets by rewriting anchoredPosition and sizeDelta, the values actually stored.
 */
#include "engine/ui/RectTransform.h"

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    const glm::vec2 change = offset - offsetMin();
    // With pivot 0.5, raising offsetMin.x by 10 narrows by 10 and shifts by 5, so offsetMax.x
    // keeps its value.
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}
