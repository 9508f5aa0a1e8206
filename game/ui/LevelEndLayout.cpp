#include "ui/LevelEndLayout.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILayout.h"
#include "sdk/IAdMediation.h"

#include <algorithm>

namespace {
// A widget centred at this point of the canvas (units from its centre).
void Put(RectTransform& rect, glm::vec2 centre, glm::vec2 size) {
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
}
}  // namespace

void LevelEndLayout::AddLabel(Text& label) {
    RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
    _labels.push_back({&label, rect, label.fontSize, rect ? WidgetPlace::Of(*rect) : WidgetPlace{}});
}

void LevelEndLayout::AddFigure(RectTransform& figure) { _labels.push_back({nullptr, &figure, 0.0f, WidgetPlace::Of(figure)}); }

void LevelEndLayout::AddButton(RectTransform& button) {
    ButtonSlot slot{&button, nullptr, 0.0f, WidgetPlace::Of(button)};
    for (Transform* child : button.transform().children()) {
        if (Text* caption = child->gameObject().GetComponent<Text>()) {
            slot.caption = caption;
            slot.fontSize = caption->fontSize;
            break;
        }
    }
    _buttons.push_back(slot);
}

glm::vec2 LevelEndLayout::CanvasSize() const {
    const Screen* screen = scene().GetService<Screen>();
    const glm::vec2 pixels = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    return UILayout::RectSize(gameObject(), pixels);
}

void LevelEndLayout::OnEnable() {
    _appliedSize = CanvasSize();
    Apply(_appliedSize);
}

void LevelEndLayout::LateUpdate() {
    const glm::vec2 size = CanvasSize();
    if (size != _appliedSize) {
        _appliedSize = size;
        Apply(size);
    }
}

// Labels stacked at the foot of the band, just over the rectangle (or centred in it), shrunk
// together until they fit its height and width. On a tall screen that keeps them well clear of
// the level's display at the top.
void LevelEndLayout::StackLabels(float centreX, float width, float bottom, float top, bool centred) {
    float natural = 0.0f;
    float byWidth = 1.0f;
    for (const LabelSlot& slot : _labels) {
        natural += slot.Natural();
        // About 0.7 of the font size a letter (bold); a title written later ("You reached rank
        // 2") is counted as ten letters at least.
        if (const Text* text = slot.text.get(); text && slot.fontSize > 0.0f) {
            const float letters = std::max(10.0f, static_cast<float>(text->text.size()));
            byWidth = std::min(byWidth, width / (slot.fontSize * 0.7f * letters));
        }
    }
    if (natural <= 0.0f) return;
    const float shrink = std::clamp(std::min((top - bottom) / natural, byWidth), 0.1f, 1.0f);
    float y = centred ? (top + bottom + natural * shrink) * 0.5f : bottom + natural * shrink;
    for (const LabelSlot& slot : _labels) {
        const float height = slot.Natural() * shrink;
        if (Text* text = slot.text.get()) text->fontSize = slot.fontSize * shrink;
        if (RectTransform* rect = slot.rect.get()) {
            Put(*rect, {centreX, y - height * 0.5f}, slot.fontSize > 0.0f ? glm::vec2(width, height) : slot.place.size * shrink);
        }
        y -= height;
    }
}

// Buttons from the top of the band down, under the rectangle (or centred in the band), so on a
// tall screen they stay clear of the rank bar at the bottom.
void LevelEndLayout::StackButtons(float centreX, float width, float bottom, float top, float height, bool centred) {
    const float count = static_cast<float>(_buttons.size());
    const float stack = count * height + (count - 1.0f) * BUTTON_GAP;
    float y = centred ? (top + bottom + stack) * 0.5f : top;
    // Captions shrink with a narrower or lower button, so they stay inside it.
    const float shrink = std::min({1.0f, width / BUTTON_WIDTH, height / BUTTON_HEIGHT});
    for (const ButtonSlot& button : _buttons) {
        if (RectTransform* rect = button.rect.get()) Put(*rect, {centreX, y - height * 0.5f}, {width, height});
        if (Text* caption = button.caption.get()) caption->fontSize = button.fontSize * shrink;
        y -= height + BUTTON_GAP;
    }
}

void LevelEndLayout::RestoreTallPlaces() {
    for (const LabelSlot& slot : _labels) {
        if (RectTransform* rect = slot.rect.get()) slot.place.ApplyTo(*rect);
        if (Text* text = slot.text.get()) text->fontSize = slot.fontSize;
    }
    for (const ButtonSlot& button : _buttons) {
        if (RectTransform* rect = button.rect.get()) button.place.ApplyTo(*rect);
        if (Text* caption = button.caption.get()) caption->fontSize = button.fontSize;
    }
}

bool LevelEndLayout::Apply(glm::vec2 canvasSize) {
    const float halfW = canvasSize.x * 0.5f;
    const float halfH = canvasSize.y * 0.5f;
    if (halfW <= 0.0f || halfH <= 0.0f) return false;
    // Units from the canvas's centre, y up.
    const float bannerTop = -halfH + AdViewSize::BANNER_HEIGHT;
    const float mrecHalfW = AdViewSize::MREC_WIDTH * 0.5f;
    const float mrecHalfH = AdViewSize::MREC_HEIGHT * 0.5f;
    const float count = static_cast<float>(_buttons.size());

    const float below = -mrecHalfH - MARGIN - (bannerTop + MARGIN);
    const float fitted = count > 0.0f ? (below - (count - 1.0f) * BUTTON_GAP) / count : BUTTON_HEIGHT;
    const float sideWidth = halfW - mrecHalfW - 2.0f * MARGIN;
    const bool side = fitted < MIN_BUTTON_HEIGHT && sideWidth >= MIN_BUTTON_HEIGHT * 3.0f;
    if (!side && keepTallPlaces) {
        RestoreTallPlaces();
        return false;
    }
    if (!side) {
        const float width = std::min(canvasSize.x - 2.0f * MARGIN, 960.0f);
        StackLabels(0.0f, width, mrecHalfH + MARGIN, halfH - TOP_MARGIN, false);
        const float height = std::clamp(fitted, 1.0f, BUTTON_HEIGHT);
        StackButtons(0.0f, std::min(BUTTON_WIDTH, canvasSize.x - 2.0f * MARGIN), bannerTop + MARGIN,
                     -mrecHalfH - MARGIN, height, fitted < BUTTON_HEIGHT + BUTTON_GAP);
        return false;
    }
    const float columnX = mrecHalfW + MARGIN + sideWidth * 0.5f;
    StackLabels(-columnX, sideWidth, bannerTop + MARGIN, halfH - MARGIN, true);
    const float room = halfH - MARGIN - (bannerTop + MARGIN);
    const float height = std::clamp(count > 0.0f ? (room - (count - 1.0f) * BUTTON_GAP) / count : BUTTON_HEIGHT, 1.0f,
                                    BUTTON_HEIGHT);
    StackButtons(columnX, std::min(BUTTON_WIDTH, sideWidth), bannerTop + MARGIN, halfH - MARGIN, height, true);
    return true;
}
