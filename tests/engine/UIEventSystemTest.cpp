/*
 * Builds two overlapping canvases, feeds UIEventSystem points and finger events in screen
 * coordinates, and checks which object takes them and which buttons click. Widgets is the common
 * starting point; the cases for raycasts, clicks and presses by name each take a new one, so no
 * case sees the changes of another. Expected objects are given by name, with an empty string for
 * none. Clicks are counted on Front and Back alone.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// On the reference screen (one pixel per unit):
//   canvas "Popup", sortingOrder 1, created first: "PopupButton" at the top, in "PopupGroup"
//   canvas "Main", sortingOrder 0: "Back" (400 x 400) in the middle with "Front" (200 x 200) drawn
//   over it, and the label "FrontLabel" on Front; "MainTop" under PopupButton; a plain "Panel"
//   image lower left; "Bare", a button with no image, on the right
const glm::vec2 CENTRE{540, 960};
// Front reaches 100 to each side of the centre and Back 200, so 150 to the right touches Back
// without Front.
const glm::vec2 BACK_ONLY{540 + 150, 960};
const glm::vec2 TOP{540, 1700};
const glm::vec2 PANEL{100, 100};
const glm::vec2 BARE{900, 1000};
const glm::vec2 NOTHING{1000, 100};

// The click listeners capture this, so a Widgets has to stay where it was built; the tests keep it
// as a local and pass it by reference.
struct Widgets {
    Scene scene;
    GameObject* popupCanvas = nullptr;
    CanvasGroup* popupGroup = nullptr;
    GameObject* mainCanvas = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    Text* frontLabel = nullptr;
    Button* mainTop = nullptr;
    Button* popupButton = nullptr;
    UIEventSystem* events = nullptr;
    int frontClicks = 0;
    int backClicks = 0;

    // Without an image the button has no graphic of its own, and its rect alone has to catch
    // touches, which is what Bare is for.
    Button* AddButton(const std::string& name, GameObject& parent, glm::vec2 center, glm::vec2 size, bool withImage = true) {
        GameObject& object = AddChild(scene, name, parent);
        PlaceAt(object, center, size);
        if (withImage) object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    Widgets() {
        // Popup is created before Main but has the higher order, which keeps two rules apart: with
        // orders 1 and 0 Popup wins at TOP, and once a case sets both to 0, Main wins as the later
        // one.
        popupCanvas = &AddCanvas(scene, "Popup", 1);
        GameObject& group = AddChild(scene, "PopupGroup", *popupCanvas);
        group.AddComponent<RectTransform>()->Stretch();
        popupGroup = group.AddComponent<CanvasGroup>();
        popupButton = AddButton("PopupButton", group, TOP, {300, 100});

        mainCanvas = &AddCanvas(scene, "Main", 0);
        back = AddButton("Back", *mainCanvas, CENTRE, {400, 400});
        front = AddButton("Front", *mainCanvas, CENTRE, {200, 200});
        GameObject& label = AddChild(scene, "FrontLabel", front->gameObject());
        // Stretched over all of Front. By default touches pass through the label to Front; cases
        // that want it to catch them set raycastTarget.
        label.AddComponent<RectTransform>()->Stretch();
        frontLabel = label.AddComponent<Text>();
        mainTop = AddButton("MainTop", *mainCanvas, TOP, {300, 100});
        GameObject& panel = AddChild(scene, "Panel", *mainCanvas);
        PlaceAt(panel, PANEL, {100, 100});
        panel.AddComponent<Image>();
        AddButton("Bare", *mainCanvas, BARE, {100, 100}, false);

        front->onClick.Add([this] { ++frontClicks; });
        back->onClick.Add([this] { ++backClicks; });
        events = &scene.AddService<UIEventSystem>(scene);
        events->SetScreenSize({1080, 1920});
        scene.Start();
        scene.Frame(1 / 60.f);
    }
};

// Null becomes an empty string, so one comparison covers both a named object and none at all.
std::string NameOf(const GameObject* object) { return object ? object->name : ""; }
std::string NameOf(const UISelectable* selectable) { return selectable ? selectable->gameObject().name : ""; }

// A null change tests the widgets as built. target is the object hit, selectable the widget it
// belongs to: a label that catches touches gives FrontLabel and Front.
struct HitCase {
    const char* what;
    std::function<void(Widgets&)> change;
    glm::vec2 point;
    const char* target;      // "" for nothing
    const char* selectable;  // "" for none
};

TEST(UIEventSystem, RaycastFindsTheTopmostTargetThatCatchesTouches) {
    const HitCase cases[] = {
        {"a later sibling is on top", nullptr, CENTRE, "Front", "Front"},
        {"a label that catches touches hands them to its button", [](Widgets& w) { w.frontLabel->raycastTarget = true; }, CENTRE,
         "FrontLabel", "Front"},
        {"a higher sorting order is on top though created first", nullptr, TOP, "PopupButton", "PopupButton"},
        {"equal orders: the canvas created later is on top",
         [](Widgets& w) { w.popupCanvas->GetComponent<Canvas>()->sortingOrder = 0; }, TOP, "MainTop", "MainTop"},
        {"an inactive object is skipped", [](Widgets& w) { w.front->gameObject().SetActive(false); }, CENTRE, "Back", "Back"},
        {"an object being destroyed is skipped", [](Widgets& w) { w.scene.Destroy(w.front->gameObject()); }, CENTRE, "Back", "Back"},
        {"a disabled image is skipped", [](Widgets& w) { w.front->gameObject().GetComponent<Image>()->SetEnabled(false); },
         CENTRE, "Back", "Back"},
        {"an image that is no raycast target is skipped",
         [](Widgets& w) { w.front->gameObject().GetComponent<Image>()->raycastTarget = false; }, CENTRE, "Back", "Back"},
        {"a group that does not block raycasts lets touches through", [](Widgets& w) { w.popupGroup->blocksRaycasts = false; },
         TOP, "MainTop", "MainTop"},
        {"an invisible, locked group lets touches through",
         [](Widgets& w) {
             // Both settings are needed here: with alpha 0 alone the group still catches touches,
             // as the next case shows.
             w.popupGroup->alpha = 0;
             w.popupGroup->interactable = false;
         },
         TOP, "MainTop", "MainTop"},
        {"an invisible group fading in still catches touches", [](Widgets& w) { w.popupGroup->alpha = 0; }, TOP, "PopupButton",
         "PopupButton"},
        {"a disabled group has no effect",
         [](Widgets& w) {
             w.popupGroup->blocksRaycasts = false;
             w.popupGroup->SetEnabled(false);
         },
         TOP, "PopupButton", "PopupButton"},
        {"a disabled canvas is skipped", [](Widgets& w) { w.popupCanvas->GetComponent<Canvas>()->SetEnabled(false); }, TOP,
         "MainTop", "MainTop"},
        {"a non-interactable button still catches touches", [](Widgets& w) { w.front->interactable = false; }, CENTRE, "Front",
         "Front"},
        {"a panel catches touches for no widget", nullptr, PANEL, "Panel", ""},
        {"a button without a graphic catches touches over its rect", nullptr, BARE, "Bare", "Bare"},
        {"empty space", nullptr, NOTHING, "", ""},
    };
    for (const HitCase& c : cases) {
        Widgets w;
        if (c.change) c.change(w);
        // No frame runs between the change and the raycast, so it must see the change at once,
        // even an object whose Destroy has only just been called.
        const UIEventSystem::Hit hit = w.events->Raycast(c.point);
        EXPECT_EQ(NameOf(hit.target), c.target) << c.what;
        EXPECT_EQ(NameOf(hit.selectable), c.selectable) << c.what;
        // Follows the target, not the selectable: the panel counts as UI although no widget takes
        // the touch.
        EXPECT_EQ(w.events->IsPointerOverUI(c.point), *c.target != '\0') << c.what;
    }
}

// One scripted event. pointer tells the fingers apart, and change is used by Change steps alone,
// which alter the widgets while a finger may be down. Cancel needs no position.
struct Step {
    enum Kind { Down, Move, Up, Cancel, Change } kind;
    int pointer = 0;
    glm::vec2 at{0.0f};
    std::function<void(Widgets&)> change = nullptr;
};
Step Down(int id, glm::vec2 at) { return {Step::Down, id, at}; }
Step Move(int id, glm::vec2 at) { return {Step::Move, id, at}; }
Step Up(int id, glm::vec2 at) { return {Step::Up, id, at}; }
Step Cancel(int id) { return {Step::Cancel, id, {}}; }
Step Change(std::function<void(Widgets&)> change) { return {Step::Change, 0, {}, std::move(change)}; }

struct ClickCase {
    const char* what;
    std::vector<Step> steps;
    int frontClicks;
    int backClicks;
};

// A click needs the same finger to go down and come up over the same button, usable at both
// moments. With finger 0 down on Back and 1 on Front, lifting 0 over Front clicks neither, and
// lifting 1 then clicks Front once. A second Down of finger 0 without an Up replaces the first
// press, so only Back clicks.
TEST(UIEventSystem, AButtonClicksOnceWhenTheFingerLiftsOverIt) {
    const ClickCase cases[] = {
        {"down and up inside", {Down(0, CENTRE), Up(0, CENTRE)}, 1, 0},
        {"up outside", {Down(0, CENTRE), Up(0, NOTHING)}, 0, 0},
        {"up over the button underneath", {Down(0, CENTRE), Up(0, BACK_ONLY)}, 0, 0},
        {"out and back in before lifting", {Down(0, CENTRE), Move(0, NOTHING), Move(0, CENTRE), Up(0, CENTRE)}, 1, 0},
        {"down elsewhere, lifted over it", {Down(0, BACK_ONLY), Move(0, CENTRE), Up(0, CENTRE)}, 0, 0},
        {"cancelled", {Down(0, CENTRE), Cancel(0), Up(0, CENTRE)}, 0, 0},
        {"another finger lifts over it", {Down(0, BACK_ONLY), Down(1, CENTRE), Up(0, CENTRE), Up(1, CENTRE)}, 1, 0},
        {"two fingers, two clicks", {Down(0, CENTRE), Down(1, CENTRE), Up(0, CENTRE), Up(1, CENTRE)}, 2, 0},
        {"a lost lift is forgotten", {Down(0, CENTRE), Down(0, BACK_ONLY), Up(0, BACK_ONLY)}, 0, 1},
        {"made non-interactable while held",
         {Down(0, CENTRE), Change([](Widgets& w) { w.front->interactable = false; }), Up(0, CENTRE)},
         0,
         0},
        {"locked by its canvas group while held",
         {Down(0, CENTRE), Change([](Widgets& w) { w.mainCanvas->AddComponent<CanvasGroup>()->interactable = false; }),
          Up(0, CENTRE)},
         0,
         0},
        {"hidden while held",
         {Down(0, CENTRE), Change([](Widgets& w) { w.front->gameObject().SetActive(false); }), Up(0, CENTRE)},
         0,
         0},
        {"destroyed while held",
         {Down(0, CENTRE), Change([](Widgets& w) {
              // A frame passes after Destroy, so the lift comes for a button destroyed in an
              // earlier frame, and the remembered press must not click it.
              w.scene.Destroy(w.front->gameObject());
              w.scene.Frame(1 / 60.f);
          }),
          Up(0, CENTRE)},
         0,
         0},
        {"pressed while non-interactable, then unlocked",
         {Change([](Widgets& w) { w.front->interactable = false; }), Down(0, CENTRE),
          Change([](Widgets& w) { w.front->interactable = true; }), Up(0, CENTRE)},
         0,
         0},
        {"its click closes the screen",
         {Change([](Widgets& w) { w.front->onClick.Add([&w] { w.mainCanvas->SetActive(false); }); }), Down(0, CENTRE),
          Up(0, CENTRE), Down(0, CENTRE), Up(0, CENTRE)},
         1,
         0},
    };
    for (const ClickCase& c : cases) {
        Widgets w;
        // Steps build on each other. When the click closes the screen, the second Down and Up find
        // the main canvas inactive, so the count stays at 1.
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Down: w.events->PointerDown(step.pointer, step.at); break;
                case Step::Move: w.events->PointerMove(step.pointer, step.at); break;
                case Step::Up: w.events->PointerUp(step.pointer, step.at); break;
                case Step::Cancel: w.events->PointerCancel(step.pointer); break;
                case Step::Change: step.change(w); break;
            }
        }
        EXPECT_EQ(w.frontClicks, c.frontClicks) << c.what;
        EXPECT_EQ(w.backClicks, c.backClicks) << c.what;
        // Holds for all the sequences, also where a finger went down on Back and lifted elsewhere.
        EXPECT_FALSE(w.back->pressed()) << c.what;
    }
}

TEST(UIEventSystem, PressedFollowsTheFingerOverTheButton) {
    Widgets w;
    struct Expect {
        Step step;
        bool pressed;
        bool captured;
    };
    // Order matters, since one set of widgets goes through all the steps. Sliding off keeps the
    // capture while pressed drops, so sliding back presses again; the lift ends both. Empty space
    // captures nothing, but the panel captures finger 1 though it has no button.
    const Expect steps[] = {
        {Down(0, CENTRE), true, true}, {Move(0, BACK_ONLY), false, true}, {Move(0, CENTRE), true, true},
        {Up(0, CENTRE), false, false}, {Down(0, NOTHING), false, false},  {Down(1, PANEL), false, true},
    };
    for (const Expect& e : steps) {
        const Step& s = e.step;
        if (s.kind == Step::Down) {
            EXPECT_EQ(w.events->PointerDown(s.pointer, s.at), e.captured);
        } else if (s.kind == Step::Move) {
            w.events->PointerMove(s.pointer, s.at);
        } else {
            w.events->PointerUp(s.pointer, s.at);
        }
        EXPECT_EQ(w.front->pressed(), e.pressed) << "at " << s.at.x << "," << s.at.y;
        EXPECT_EQ(w.events->IsPointerCaptured(s.pointer), e.captured) << "at " << s.at.x << "," << s.at.y;
    }
}

// A press by name lands where a finger would, at the centre of the button: whatever is on top
// there takes it.
TEST(UIEventSystem, PressByNameTouchesTheCentreAndNamesWhatCoversIt) {
    // taker is the object the touch reaches, given for a covered button too, so the caller learns
    // what is in the way. MainTop gives Covered and PopupButton.
    struct Case {
        const char* what;
        const char* name;
        std::function<void(Widgets&)> change;
        UIClickResult result;
        const char* taker;  // "" for nothing
        int frontClicks;
        int backClicks;
    };
    const Case cases[] = {
        {"the button on top clicks", "Front", nullptr, UIClickResult::Clicked, "Front", 1, 0},
        {"a button drawn over takes the touch", "Back", nullptr, UIClickResult::Covered, "Front", 0, 0},
        {"a label that catches touches is its button's", "Front", [](Widgets& w) { w.frontLabel->raycastTarget = true; },
         UIClickResult::Clicked, "FrontLabel", 1, 0},
        {"uncovered, the lower button clicks", "Back", [](Widgets& w) { w.front->gameObject().SetActive(false); },
         UIClickResult::Clicked, "Back", 0, 1},
        {"a canvas of higher order covers", "MainTop", nullptr, UIClickResult::Covered, "PopupButton", 0, 0},
        {"a group letting touches through hands them below", "PopupButton",
         [](Widgets& w) { w.popupGroup->blocksRaycasts = false; }, UIClickResult::Covered, "MainTop", 0, 0},
        {"a non-interactable button on top does nothing", "Front", [](Widgets& w) { w.front->interactable = false; },
         UIClickResult::NotInteractable, "Front", 0, 0},
        {"a centre past the screen's edge", "Front",
         [](Widgets& w) {
             // The screen is 1080 wide, so a centre at x 1200 lies outside it.
             PlaceAt(w.front->gameObject(), {1200, 960}, {200, 200});
         },
         UIClickResult::OffScreen, "", 0, 0},
        {"an object with no button", "Panel", nullptr, UIClickResult::NoWidget, "", 0, 0},
        {"no such object", "Missing", nullptr, UIClickResult::NotFound, "", 0, 0},
    };
    for (const Case& c : cases) {
        Widgets w;
        if (c.change) c.change(w);
        const UIEventSystem::Reach reach = w.events->PressByName(c.name);
        EXPECT_EQ(reach.result, c.result) << c.what;
        EXPECT_EQ(NameOf(reach.taker), c.taker) << c.what;
        EXPECT_EQ(w.frontClicks, c.frontClicks) << c.what;
        EXPECT_EQ(w.backClicks, c.backClicks) << c.what;
        EXPECT_FALSE(w.front->pressed()) << c.what << ": the finger is up again";
    }
}

TEST(UIEventSystem, ReachableButtonsAreThoseAFingerReachesInDrawingOrder) {
    Widgets w;
    auto names = [&w] {
        std::vector<std::string> listed;
        for (const GameObject* object : w.events->ReachableButtons()) listed.push_back(object->name);
        return listed;
    };
    // Back is missing because Front covers its centre, and MainTop because PopupButton does. Main
    // has order 0 and is drawn before Popup, so PopupButton comes last though it was created
    // first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Bare", "PopupButton"}));
    w.front->interactable = false;
    w.popupCanvas->GetComponent<Canvas>()->SetEnabled(false);
    // A locked Front drops out but still covers Back, so Back does not appear in its place.
    // Turning off the popup canvas uncovers MainTop.
    EXPECT_EQ(names(), (std::vector<std::string>{"MainTop", "Bare"}));
}

}  // namespace
