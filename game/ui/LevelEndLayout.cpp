/*
 * Arranges a level-end screen's labels and buttons around the centre slot of the medium-rectangle
 * ad, clear of the safe area, the banner and the in-level top bar. Widgets are registered first,
 * which stores their original sizes. OnEnable then measures and applies a layout, and LateUpdate
 * measures every frame but applies again only after a change. Apply picks the first form whose
 * text and touch targets stay large enough, and hands the placing to StackLabels and StackButtons.
 * Sizes are always worked out from the stored originals, so repeated layouts do not shrink things
 * further.
 */
#include "ui/LevelEndLayout.h"

#include "ads/AdManager.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "sdk/IAdMediation.h"
#include "ui/UIGamePlayController.h"

#include <algorithm>

namespace {
// A widget centred at this point of the canvas (units from its centre).
void Put(RectTransform& rect, glm::vec2 centre, glm::vec2 size) {
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
}

// About 0.7 of the font size a letter (bold capitals); a text written later ("You reached rank
// 2") is counted as ten letters at least.
float TextWidth(const Text& text, float fontSize, float leastLetters) {
    // At font size 50 a three-letter text counts as 50 * 0.7 * 3 = 105 units, or 350 when at least
    // ten letters are asked for.
    return fontSize * 0.7f * std::max(leastLetters, static_cast<float>(text.text.size()));
}

bool operator==(const LevelEndLayout::Metrics& a, const LevelEndLayout::Metrics& b) {
    return a.unitsPerPoint == b.unitsPerPoint && a.safeInsets == b.safeInsets && a.topBarBottom == b.topBarBottom &&
           a.mrec == b.mrec;
}
}  // namespace

// Labels stack from the top in the order they are added. Adding one lays nothing out, so it
// belongs before the screen is enabled; the font size must be read before a layout has changed it.
void LevelEndLayout::AddLabel(Text& label) {
    RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
    _labels.push_back({&label, rect, label.fontSize, rect ? WidgetPlace::Of(*rect) : WidgetPlace{}});
}

// The null text and font size 0 mark a figure: StackLabels scales its whole rectangle, and the
// width test passes over it.
void LevelEndLayout::AddFigure(RectTransform& figure) { _labels.push_back({nullptr, &figure, 0.0f, WidgetPlace::Of(figure)}); }

// The caption is the first direct child with a Text; deeper ones are not looked at, and a button
// without one keeps a null caption.
LevelEndLayout::ButtonSlot LevelEndLayout::SlotOf(RectTransform& button) {
    ButtonSlot slot{&button, nullptr, 0.0f, WidgetPlace::Of(button)};
    for (Transform* child : button.transform().children()) {
        if (Text* caption = child->gameObject().GetComponent<Text>()) {
            slot.caption = caption;
            slot.fontSize = caption->fontSize;
            break;
        }
    }
    return slot;
}

void LevelEndLayout::AddButton(RectTransform& button) { _buttons.push_back(SlotOf(button)); }

void LevelEndLayout::SetAside(RectTransform& button) { _aside = SlotOf(button); }

glm::vec2 LevelEndLayout::CanvasSize() const {
    const Screen* screen = scene().GetService<Screen>();
    const glm::vec2 pixels = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    return UILayout::RectSize(gameObject(), pixels);
}

LevelEndLayout::Metrics LevelEndLayout::Measure(glm::vec2 canvasSize) const {
    Metrics metrics;
    const Screen* screen = scene().GetService<Screen>();
    const glm::vec2 pixels = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    metrics.unitsPerPoint = UILayout::UnitsPerPoint(gameObject(), pixels);
    const Canvas* canvas = UILayout::RootCanvas(gameObject());
    const float pixelsPerUnit = canvas ? UILayout::ScaleFactor(*canvas, pixels) : 1.0f;
    if (screen && pixelsPerUnit > 0.0f) {
        const ScreenRect& safe = screen->safeArea();
        // The order is left, bottom, right, top, in canvas units. With 1080 pixels across, a safe
        // area ending at 1000 and 2 pixels a unit, the right inset is 40.
        metrics.safeInsets = glm::vec4(safe.xMin(), safe.yMin(), pixels.x - safe.xMax(), pixels.y - safe.yMax()) / pixelsPerUnit;
    }
    // The in-level display's widgets in the upper half of the screen make its top bar.
    const UIGamePlayController* display = scene().FindObjectOfType<UIGamePlayController>();
    if (display && display->gameObject().activeInHierarchy() && pixelsPerUnit > 0.0f) {
        std::vector<UIRect> widgets;
        display->PlayObstacles(pixels, widgets);
        for (const UIRect& widget : widgets) {
            // Compares the widget's middle with the screen's, both doubled. On a 1920-pixel screen
            // a widget from 1700 to 1800 gives 3500 and counts; at 1 pixel a unit it puts the
            // bar's bottom at 1700 - 960 = 740 above the centre.
            if (widget.min.y + widget.max.y <= pixels.y) continue;
            metrics.topBarBottom = std::min(metrics.topBarBottom, (widget.min.y - pixels.y * 0.5f) / pixelsPerUnit);
        }
    }
    metrics.topBarBottom = std::min(metrics.topBarBottom, canvasSize.y * 0.5f);
    const AdManager* ads = AdManager::Instance();
    metrics.mrec = ads && ads->IsMrecLoaded();
    return metrics;
}

// Applies without comparing, so each showing starts from the current label texts. Those texts are
// not among the metrics, and a change to them alone brings no new layout in LateUpdate.
void LevelEndLayout::OnEnable() {
    _appliedSize = CanvasSize();
    _applied = Measure(_appliedSize);
    Apply(_appliedSize, _applied);
}

void LevelEndLayout::LateUpdate() {
    const glm::vec2 size = CanvasSize();
    const Metrics metrics = Measure(size);
    if (size != _appliedSize || !(metrics == _applied)) {
        _appliedSize = size;
        _applied = metrics;
        Apply(size, metrics);
    }
}

float LevelEndLayout::NaturalLabels() const {
    float natural = 0.0f;
    for (const LabelSlot& slot : _labels) natural += slot.Natural();
    return natural;
}

float LevelEndLayout::LabelShrinkForWidth(float width) const {
    float shrink = 1.0f;
    for (const LabelSlot& slot : _labels) {
        if (const Text* text = slot.text.get(); text && slot.fontSize > 0.0f) {
            // The widest label decides for all. At font size 120 and ten letters a label counts as
            // 840 units, so a width of 700 gives a shrink of about 0.83.
            shrink = std::min(shrink, width / TextWidth(*text, slot.fontSize, 10.0f));
        }
    }
    return shrink;
}

// Labels stacked at the foot of the band, just over the rectangle (or centred in it), at one
// shrink for all of them.
void LevelEndLayout::StackLabels(float centreX, float width, float bottom, float top, float shrink, bool centred) {
    const float natural = NaturalLabels();
    if (natural <= 0.0f) return;
    // y is the upper edge of the next label and moves down. With bottom 100, top 500, natural
    // height 300 and shrink 0.5, the stack runs from 250 to 100, or from 375 to 225 when centred.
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

void LevelEndLayout::StackButtons(float centreX, float width, float top, float height, float gap, bool paired) {
    const std::size_t count = _buttons.size();
    // Index of the first button of the closing pair, or count when there is none. Three paired
    // buttons give 1: button 0 has its own row, and 1 and 2 share the last.
    const std::size_t single = paired && count >= 2 ? count - 2 : count;
    const std::size_t lastRow = single < count ? single : (count > 0 ? count - 1 : 0);
    // The last row's buttons keep its left end and give its right end to the aside button.
    const float asideRoom = AsideRoom(height, gap);
    float y = top;
    float lastRowY = top;
    for (std::size_t i = 0; i < count; ++i) {
        const bool inPair = i >= single;
        const float rowWidth = i >= lastRow ? width - asideRoom : width;
        // Moves the row's centre left by half the room given up. With width 600 around 0 and 120
        // for the aside button, the row is 480 wide, centred at -60, and runs from -300 to 180.
        const float rowX = centreX - (width - rowWidth) * 0.5f;
        const float w = inPair ? (rowWidth - gap) * 0.5f : rowWidth;
        const float x = inPair ? rowX + (i == single ? -1.0f : 1.0f) * (w + gap) * 0.5f : rowX;
        const ButtonSlot& button = _buttons[i];
        if (RectTransform* rect = button.rect.get()) Put(*rect, {x, y - height * 0.5f}, {w, height});
        // Captions shrink with a narrower or lower button, so they stay inside it with room at
        // both ends.
        if (Text* caption = button.caption.get(); caption && button.fontSize > 0.0f) {
            // Leaves 15% free at each end, but no more than 40 units: a width of 200 leaves room
            // for 140, and a width of 400 for 320.
            const float room = w - 2.0f * std::min(0.15f * w, 40.0f);
            const float shrink = std::min({1.0f, room / TextWidth(*caption, button.fontSize, 1.0f), height / BUTTON_HEIGHT});
            caption->fontSize = button.fontSize * shrink;
        }
        if (i == lastRow) lastRowY = y;
        // The first of a pair does not move y down, so its partner lands on the same row.
        if (!inPair || i + 1 == count) y -= height + gap;
    }
    if (RectTransform* aside = _aside.rect.get()) {
        // A square as high as a row, its right edge on the column's right edge, in the room the
        // last row left free.
        Put(*aside, {centreX + (width - height) * 0.5f, lastRowY - height * 0.5f}, glm::vec2(height));
        // Its drawing is laid out in fractions of it; only a text in it needs its size told.
        if (Text* glyph = _aside.caption.get(); glyph && _aside.place.size.y > 0.0f) {
            glyph->fontSize = _aside.fontSize * height / _aside.place.size.y;
        }
    }
}

// Tries one column under the slot first, then the last two buttons paired, then columns beside the
// slot. A canvas without area changes nothing and returns the last form.
LevelEndLayout::Form LevelEndLayout::Apply(glm::vec2 canvasSize, const Metrics& metrics) {
    const float halfW = canvasSize.x * 0.5f;
    const float halfH = canvasSize.y * 0.5f;
    if (halfW <= 0.0f || halfH <= 0.0f) return _form;
    const float u = metrics.unitsPerPoint > 0.0f ? metrics.unitsPerPoint : 1.0f;
    // Spacing is the larger of a design size in canvas units and a size in points, so it stays
    // wide enough for a finger when the canvas is scaled down.
    const float margin = std::max(MARGIN, CLEARANCE_POINTS * u);
    const float gap = std::max(BUTTON_GAP, BUTTON_GAP_POINTS * u);
    const float least = MIN_TARGET_POINTS * u;
    const float preferred = std::max(BUTTON_HEIGHT, least);
    // Units from the canvas's centre, y up.
    const float left = -halfW + metrics.safeInsets.x + margin;
    const float right = halfW - metrics.safeInsets.z - margin;
    const float top = std::min(halfH - metrics.safeInsets.w - margin, metrics.topBarBottom - gap);
    // The banner's height is kept free whether or not a banner shows. It overlaps the bottom safe
    // inset, so the larger of the two counts, not their sum.
    const float bottom = -halfH + std::max(AdViewSize::BANNER_HEIGHT_POINTS * u, metrics.safeInsets.y) + margin;
    const glm::vec2 mrecHalf = metrics.mrec ? glm::vec2(AdViewSize::MREC_WIDTH_POINTS, AdViewSize::MREC_HEIGHT_POINTS) * (0.5f * u)
                                            : glm::vec2(0.0f);
    const float count = static_cast<float>(_buttons.size());
    const float natural = NaturalLabels();
    // Returns 1 when there are no labels, which also avoids dividing by zero, and never enlarges
    // them.
    const auto labelShrink = [&](float room, float width) {
        if (natural <= 0.0f) return 1.0f;
        return std::min({1.0f, room / natural, LabelShrinkForWidth(width)});
    };
    const auto rowHeight = [&](float room, float rows) {
        // Rows share what the gaps leave: a room of 500 with 3 rows and a gap of 25 gives (500 -
        // 50) / 3 = 150, capped at the preferred height. Too small a room can give a negative
        // height, which the tests against least reject.
        return rows > 0.0f ? std::min(preferred, (room - (rows - 1.0f) * gap) / rows) : preferred;
    };

    // Tall: titles over the slot, buttons under it; closed up, they meet in the middle.
    const float width = right - left;
    const float labelWidth = std::min(960.0f, width);
    const float buttonWidth = std::min(BUTTON_WIDTH, width);
    const float labelsBottom = metrics.mrec ? mrecHalf.y + margin : gap * 0.5f;
    const float buttonsTop = metrics.mrec ? -mrecHalf.y - margin : -gap * 0.5f;
    const float tallShrink = labelShrink(top - labelsBottom, labelWidth);
    const bool labelsFit = natural <= 0.0f || tallShrink >= MIN_LABEL_SHRINK;
    const float column = rowHeight(buttonsTop - bottom, count);
    // Pairing saves one row, so four buttons need three.
    const float pairedRows = count >= 2.0f ? count - 1.0f : count;
    const float paired = rowHeight(buttonsTop - bottom, pairedRows);
    // Both dimensions must reach the least touch size, the width after the aside button has taken
    // its room.
    if (labelsFit && column >= least && buttonWidth - AsideRoom(column, gap) >= least) {
        StackLabels(0.0f, labelWidth, labelsBottom, top, tallShrink, false);
        StackButtons(0.0f, buttonWidth, buttonsTop, column, gap, false);
        return _form = Form::Tall;
    }
    const bool pairFits = count >= 2.0f && (buttonWidth - AsideRoom(paired, gap) - gap) * 0.5f >= least && paired >= least;

    // Side by side: titles left of the slot, buttons right of it, each column next to it.
    const float inner = mrecHalf.x + margin;
    const float sideWidth = std::min(right - inner, BUTTON_WIDTH);
    const float room = top - bottom;
    const float sideShrink = labelShrink(room, sideWidth);
    const float sideRow = rowHeight(room, count);
    const bool sideFits = sideWidth - AsideRoom(sideRow, gap) >= least && sideRow >= least &&
                          (natural <= 0.0f || sideShrink >= MIN_LABEL_SHRINK);
    // When both forms fit, pairing wins on an upright or square canvas and the side columns on one
    // wider than it is high.
    if (labelsFit && pairFits && !(sideFits && canvasSize.x > canvasSize.y)) {
        StackLabels(0.0f, labelWidth, labelsBottom, top, tallShrink, false);
        StackButtons(0.0f, buttonWidth, buttonsTop, paired, gap, true);
        return _form = Form::TallPaired;
    }
    if (sideFits) {
        const float columnX = inner + sideWidth * 0.5f;
        StackLabels(-columnX, sideWidth, bottom, top, sideShrink, true);
        const float stack = count * sideRow + (count - 1.0f) * gap;
        // The stack is centred in the band: with top 300, bottom -300 and a stack of 400 it starts
        // at 200 and ends at -200.
        StackButtons(columnX, sideWidth, (top + bottom + stack) * 0.5f, sideRow, gap, false);
        return _form = Form::Side;
    }
    // Nothing fits as it should (a screen far smaller than a phone): the paired form at its least.
    StackLabels(0.0f, labelWidth, labelsBottom, top, std::max(tallShrink, 0.1f), false);
    // The floors, 0.1 for the label shrink and 1 for the row height, keep sizes above zero even
    // where the room came out negative.
    StackButtons(0.0f, buttonWidth, buttonsTop, std::max(paired, 1.0f), gap, count >= 2.0f);
    return _form = Form::TallPaired;
}
