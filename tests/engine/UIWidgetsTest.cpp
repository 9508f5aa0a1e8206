/*
 * Drives toggles, sliders and buttons through pointer events, direct setters and clicks by name,
 * then compares their state with the notifications they sent. Two scene builders, one for a toggle
 * and a slider and one for named buttons, add listeners that record each notification in order.
 * The table tests build a new scene for each case, so neither state nor recorded calls carry over.
 * What is checked throughout is that a real change notifies once, while silent, refused or
 * repeated input adds nothing to the record.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The size of the reference screen, where one canvas unit is one pixel, so widget positions can be
// used directly as touch points.
const glm::vec2 SCREEN{1080, 1920};

// Collects warnings so a test can check that refused input is reported.
struct WarningLog {
    WarningLog() {
        // The sink holds a pointer to this object, so the object must stay in place until its
        // destructor puts the previous sink back. Nested logs have to end in reverse order for the
        // same reason.
        _previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warn) lines.emplace_back(line);
        });
    }
    ~WarningLog() { Log::SetSink(_previous); }
    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

// A toggle with its check mark, and a slider from 0 to 10 with its fill, on one canvas.
struct SwitchBoard {
    Scene scene;
    UIEventSystem* events = nullptr;
    Toggle* toggle = nullptr;
    Image* checkMark = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    // The values passed to the listeners, in the order they arrived; an empty list means that
    // nothing was notified.
    std::vector<bool> toggled;
    std::vector<float> slid;

    static constexpr glm::vec2 TOGGLE_AT{540, 1500};
    static constexpr glm::vec2 SLIDER_AT{540, 500};  // 400 wide: x from 340 to 740

    // The listeners capture this board, so it must not be copied or moved once built.
    SwitchBoard() {
        GameObject& canvas = AddCanvas(scene, "Canvas", 0);
        GameObject& toggleObject = AddChild(scene, "Sound", canvas);
        PlaceAt(toggleObject, TOGGLE_AT, {100, 100});
        toggleObject.AddComponent<Image>();
        toggle = toggleObject.AddComponent<Toggle>();
        GameObject& mark = AddChild(scene, "Check", toggleObject);
        mark.AddComponent<RectTransform>()->Stretch();
        checkMark = mark.AddComponent<Image>();
        // The mark is stretched over the whole toggle. Taking it out of raycasts leaves the taps
        // to the toggle's own image; the slider's fill is treated the same way.
        checkMark->raycastTarget = false;
        toggle->graphic = checkMark;
        toggle->onValueChanged.Add([this](bool on) { toggled.push_back(on); });

        GameObject& sliderObject = AddChild(scene, "Rank", canvas);
        PlaceAt(sliderObject, SLIDER_AT, {400, 40});
        sliderObject.AddComponent<Image>();
        slider = sliderObject.AddComponent<Slider>();
        GameObject& fillObject = AddChild(scene, "Fill", sliderObject);
        fill = fillObject.AddComponent<RectTransform>();
        fill->Stretch();
        fillObject.AddComponent<Image>()->raycastTarget = false;
        slider->fillRect = fill;
        // The range is set before the listener is added, so nothing the set-up changes can end up
        // in the recorded values.
        slider->SetRange(0, 10);
        slider->onValueChanged.Add([this](float value) { slid.push_back(value); });

        events = &scene.AddService<UIEventSystem>(scene);
        events->SetScreenSize(SCREEN);
        scene.Start();
        scene.Frame(1 / 60.f);
    }

    // Presses and lifts pointer 0 at one point, with no frame run in between.
    void Tap(glm::vec2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    }
};

// One action on a fresh board: the state before it, the state expected after it and the exact
// sequence of notifications.
struct ToggleCase {
    const char* what;
    bool startOn;
    std::function<void(SwitchBoard&)> act;
    bool on;
    std::vector<bool> notified;
};

TEST(Toggle, ChangesOfIsOnNotifyAndMoveTheCheckMark) {
    const ToggleCase cases[] = {
        {"switched on", false, [](SwitchBoard& b) { b.toggle->SetIsOn(true); }, true, {true}},
        {"set to what it is", true, [](SwitchBoard& b) { b.toggle->SetIsOn(true); }, true, {}},
        {"restored silently", false, [](SwitchBoard& b) { b.toggle->SetIsOnWithoutNotify(true); }, true, {}},
        {"tapped twice",
         false,
         [](SwitchBoard& b) {
             b.Tap(SwitchBoard::TOGGLE_AT);
             b.Tap(SwitchBoard::TOGGLE_AT);
         },
         false,
         {true, false}},
        {"tapped while not interactable",
         false,
         [](SwitchBoard& b) {
             b.toggle->interactable = false;
             b.Tap(SwitchBoard::TOGGLE_AT);
         },
         false,
         {}},
        {"clicked by name", true, [](SwitchBoard& b) { UIEventSystem::ClickByName(b.scene, "Sound"); }, false, {false}},
    };
    for (const ToggleCase& c : cases) {
        SwitchBoard b;
        // Set silently, so that the record holds only what the action itself causes.
        b.toggle->SetIsOnWithoutNotify(c.startOn);
        c.act(b);
        EXPECT_EQ(b.toggle->isOn(), c.on) << c.what;
        // The mark must follow the value even when the change was silent.
        EXPECT_EQ(b.checkMark->enabled(), c.on) << c.what;
        EXPECT_EQ(b.toggled, c.notified) << c.what;
    }
}

// The bar runs from x 340 to 740 for values 0 to 10, so a finger at 440 gives (440 - 340) / 400 *
// 10 = 2.5. Positions past an end are held at that end.
TEST(Slider, AFingerSetsAndDragsTheValueAcrossTheBar) {
    SwitchBoard b;
    struct Drag {
        enum { Down, Move, Up } kind;
        float x;
        float value;
    };
    const Drag drags[] = {
        {Drag::Down, 440, 2.5f},                                                      // a quarter of the way
        {Drag::Move, 640, 7.5f},   {Drag::Move, 100, 0.0f},                           // past the left end, and off the bar
        {Drag::Move, 2000, 10.0f}, {Drag::Up, 540, 5.0f},   {Drag::Move, 740, 5.0f},  // lifted: no longer held
    };
    for (const Drag& d : drags) {
        // Only the press lands on the bar, which spans y 480 to 520. The later events happen at
        // 1200, which shows that a held slider follows x wherever the finger goes.
        const glm::vec2 at{d.x, d.kind == Drag::Down ? SwitchBoard::SLIDER_AT.y : 1200.0f};
        if (d.kind == Drag::Down) b.events->PointerDown(0, at);
        if (d.kind == Drag::Move) b.events->PointerMove(0, at);
        if (d.kind == Drag::Up) b.events->PointerUp(0, at);
        EXPECT_FLOAT_EQ(b.slider->value(), d.value) << "at x " << d.x;
        EXPECT_FLOAT_EQ(b.fill->anchorMax.x, d.value / 10.0f) << "at x " << d.x;
    }
    // Six events but five notifications: lifting at 540 still sets 5, while the move after it no
    // longer reaches the slider.
    EXPECT_EQ(b.slid, (std::vector<float>{2.5f, 7.5f, 0.0f, 10.0f, 5.0f}));

    b.slider->interactable = false;
    // An interactable slider would go to 2.5 here; this one keeps its 5.
    b.events->PointerDown(0, {440, SwitchBoard::SLIDER_AT.y});
    EXPECT_FLOAT_EQ(b.slider->value(), 5.0f);
}

struct SliderCase {
    const char* what;
    std::function<void(Slider&)> act;
    float value, min, max;
    std::vector<float> notified;
    bool warns;
};

// A board's slider starts at 0 in the range 0 to 10, which is why setting 0 again notifies nobody.
// A reversed range is put in order with a warning: 5 and 1 become 1 to 5, and the value 0 is
// lifted to 1 and notified.
TEST(Slider, ValuesAndRangesAreKeptConsistent) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const SliderCase cases[] = {
        {"set inside", [](Slider& s) { s.SetValue(4); }, 4, 0, 10, {4}, false},
        {"clamped above", [](Slider& s) { s.SetValue(12); }, 10, 0, 10, {10}, false},
        {"the same again", [](Slider& s) { s.SetValue(0); }, 0, 0, 10, {}, false},
        {"silently", [](Slider& s) { s.SetValueWithoutNotify(3); }, 3, 0, 10, {}, false},
        {"not a number",
         [NaN](Slider& s) {
             // Moves away from 0 first, so that the refused value can be seen to leave the 4 in
             // place.
             s.SetValue(4);
             s.SetValue(NaN);
         },
         4,
         0,
         10,
         {4},
         true},
        {"normalized", [](Slider& s) { s.SetNormalizedValue(0.25f); }, 2.5f, 0, 10, {2.5f}, false},
        {"range shrinks below the value",
         [](Slider& s) {
             // 8 no longer fits once the range ends at 5, so the change of range notifies a second
             // time, with the clamped value.
             s.SetValue(8);
             s.SetRange(0, 5);
         },
         5,
         0,
         5,
         {8, 5},
         false},
        {"reversed range", [](Slider& s) { s.SetRange(5, 1); }, 1, 1, 5, {1}, true},
        {"range not a number", [NaN](Slider& s) { s.SetRange(NaN, 1); }, 0, 0, 10, {}, true},
    };
    for (const SliderCase& c : cases) {
        SwitchBoard b;
        // Created after the board, so warnings from the set-up are not counted against the case.
        WarningLog warnings;
        c.act(*b.slider);
        EXPECT_FLOAT_EQ(b.slider->value(), c.value) << c.what;
        EXPECT_FLOAT_EQ(b.slider->minValue(), c.min) << c.what;
        EXPECT_FLOAT_EQ(b.slider->maxValue(), c.max) << c.what;
        // The fill has to follow changes of the range too: after the range shrinks, 5 out of 5
        // fills the whole bar.
        EXPECT_FLOAT_EQ(b.fill->anchorMax.x, b.slider->normalizedValue()) << c.what;
        EXPECT_EQ(b.slid, c.notified) << c.what;
        EXPECT_EQ(!warnings.lines.empty(), c.warns) << c.what;
    }
}

// Buttons for clicking by name; each counts its clicks under its name.
struct NamedButtons {
    Scene scene;
    std::vector<std::string> clicked;

    // Records the name together with the parent's name, which is what tells the two buttons called
    // Twin apart. The parent is read at the time of the click.
    Button& Add(const std::string& name, GameObject& parent) {
        GameObject& object = AddChild(scene, name, parent);
        auto* button = object.AddComponent<Button>();
        button->onClick.Add(
            [this, &object] { clicked.push_back(object.name + "@" + object.transform().parent()->gameObject().name); });
        return *button;
    }

    NamedButtons() {
        GameObject& canvas = AddCanvas(scene, "Canvas", 0);
        Add("Play", canvas);
        Add("Hidden", canvas).gameObject().SetActive(false);
        AddChild(scene, "Label", canvas);
        Add("Off", canvas).interactable = false;
        GameObject& locked = AddChild(scene, "LockedGroup", canvas);
        // The button inside stays interactable itself; the group above it is what refuses the
        // click.
        locked.AddComponent<CanvasGroup>()->interactable = false;
        Add("Locked", locked);
        GameObject& passing = AddChild(scene, "PassGroup", canvas);
        // A group that lets pointers pass also refuses clicks by name, so this button reports
        // NotInteractable although nothing on it is switched off.
        passing.AddComponent<CanvasGroup>()->blocksRaycasts = false;
        Add("Passing", passing);
        GameObject& first = AddChild(scene, "First", canvas);
        // The first Twin is inactive only through its parent, and it is created before the active
        // one, so the search has to go on past it.
        Add("Twin", first);
        first.SetActive(false);
        Add("Twin", AddChild(scene, "Second", canvas));
        GameObject& offCanvas = AddCanvas(scene, "OffCanvas", 1);
        // Only the canvas component is disabled while its object stays active, so the expected
        // answer is NotInteractable and not Inactive.
        offCanvas.GetComponent<Canvas>()->SetEnabled(false);
        Add("Dark", offCanvas);
        scene.Start();
        scene.Frame(1 / 60.f);
    }
};

TEST(UIEventSystem, ClickByNamePressesTheButtonOfTheActiveObjectOfThatName) {
    struct Case {
        const char* name;
        UIClickResult result;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"Play", UIClickResult::Clicked, {"Play@Canvas"}}, {"Hidden", UIClickResult::Inactive, {}},
        {"Missing", UIClickResult::NotFound, {}},          {"Label", UIClickResult::NoWidget, {}},
        {"Off", UIClickResult::NotInteractable, {}},       {"Locked", UIClickResult::NotInteractable, {}},
        {"Passing", UIClickResult::NotInteractable, {}},   {"Twin", UIClickResult::Clicked, {"Twin@Second"}},
        {"Dark", UIClickResult::NotInteractable, {}},
    };
    for (const Case& c : cases) {
        NamedButtons buttons;
        // Needs only the scene: no event system was added to it. Both the result and the record
        // are compared, so a refusal that still ran the listener would fail.
        EXPECT_EQ(UIEventSystem::ClickByName(buttons.scene, c.name), c.result) << c.name;
        EXPECT_EQ(buttons.clicked, c.clicked) << c.name;
    }
}

}  // namespace
