// Scenes of thousands of objects under one parent (a pillar of boxes): showing, hiding and
// destroying them at once, and the delayed calls they leave behind.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {
constexpr float STEP = 1.0f / 60.0f;

// Names come in the order of the parent's child list, so one comparison checks both who is left
// and in which order.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.children()) names.push_back(child->gameObject().name);
    return names;
}

// Moves itself, or a given sibling, under another parent when it is enabled.
struct Mover : Component {
    Transform* moved = nullptr;
    Transform* destination = nullptr;
    void OnEnable() override {
        if (moved && destination) moved->SetParent(destination, false);
        // Clearing the pointer makes the move happen once, even if the component is enabled again.
        moved = nullptr;
    }
};
// Keeps a trace on each child that activation reached it, wherever the child hangs afterwards.
struct Awoken : Component {
    bool awoken = false;
    void Awake() override { awoken = true; }
};
}  // namespace

TEST(SceneBulk, DestroyingManyChildrenAtOnceKeepsTheOthersInOrder) {
    Scene scene;
    scene.Start();
    GameObject& parent = scene.CreateObject("parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) children.push_back(&scene.CreateObject("c" + std::to_string(i), &parent.transform()));
    // Takes out the first, the last and two neighbours in the middle, which leaves gaps at both
    // ends and between the survivors c1 and c4.
    for (int i : {0, 2, 3, 5}) scene.Destroy(*children[static_cast<std::size_t>(i)]);
    EXPECT_EQ(parent.transform().childCount(), 6) << "removed at the end of the frame";
    scene.Frame(STEP);
    EXPECT_EQ(ChildNames(parent.transform()), (std::vector<std::string>{"c1", "c4"}));
    // The indices close up with the list: c1 goes from 1 to 0 and c4 from 4 to 1.
    EXPECT_EQ(children[1]->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(children[4]->transform().GetSiblingIndex(), 1);

    scene.Destroy(*children[1]);
    scene.Destroy(*children[4]);
    scene.Destroy(parent);  // the parent in the same frame as its last children
    scene.Frame(STEP);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneBulk, ShowingAParentReachesEveryChildWhileHooksMoveChildren) {
    struct Case {
        const char* name;
        int mover;  // the child whose OnEnable moves...
        int moved;  // ...this child away
    };
    // Taking a child out shifts those behind it. When c2 moves c0 away, c3 slides to index 2, so a
    // walk that simply went on to index 3 would skip it; when c1 moves itself away, c2 would be
    // the one skipped.
    const Case cases[] = {
        {"a child moves itself away", 1, 1},
        {"a child moves an earlier sibling away", 2, 0},
        {"a child moves a later sibling away", 1, 3},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.Start();
        GameObject& elsewhere = scene.CreateObject("elsewhere");
        GameObject& parent = scene.CreateObject("parent");
        // Switched off before it has children, so their Awake and OnEnable wait for the
        // SetActive(true) below and the moves happen in the middle of that one activation.
        parent.SetActive(false);
        std::vector<Awoken*> awoken;
        std::vector<GameObject*> children;
        for (int i = 0; i < 5; ++i) {
            GameObject& child = scene.CreateObject("c" + std::to_string(i), &parent.transform());
            awoken.push_back(child.AddComponent<Awoken>());
            children.push_back(&child);
        }
        Mover* mover = children[static_cast<std::size_t>(c.mover)]->AddComponent<Mover>();
        mover->moved = &children[static_cast<std::size_t>(c.moved)]->transform();
        mover->destination = &elsewhere.transform();
        parent.SetActive(true);
        for (std::size_t i = 0; i < awoken.size(); ++i) {
            EXPECT_TRUE(awoken[i]->awoken) << c.name << ": child " << i;
            // The child that moved must be active as well, since its new parent is.
            EXPECT_TRUE(children[i]->activeInHierarchy()) << c.name << ": child " << i;
        }
        EXPECT_EQ(parent.transform().childCount(), 4) << c.name;
    }
}

TEST(SceneBulk, CancellingByTargetOrOwnerStillWorksAfterEarlierCallsRan) {
    Scene scene;
    scene.Start();
    DelayedCalls& calls = scene.delayedCalls();
    int targetA = 0;
    int targetB = 0;
    // Every call adds a different power of ten, so the sum tells which ones ran: 1001 at the end
    // means the first call and "First", without the cancelled 10, 100 and 10000.
    int ran = 0;
    calls.After(0.05f, [&] { ++ran; }, {true, &targetA, {}});
    EXPECT_EQ(calls.CancelTarget(&targetB), 0) << "no call has that target";
    // Four frames make about 0.067 s, clearly past the 0.05 s delay. Three would come to about
    // 0.05 s, where rounding could decide.
    for (int frame = 0; frame < 4; ++frame) scene.Frame(STEP);
    EXPECT_EQ(ran, 1);
    calls.After(0.05f, [&] { ran += 10; }, {true, &targetB, {}});
    calls.After(0.05f, [&] { ran += 100; }, {true, &targetB, {}});
    EXPECT_EQ(calls.CancelTarget(&targetA), 0) << "the call of A has run";
    EXPECT_EQ(calls.CancelTarget(&targetB), 2);

    struct Plain : Component {};
    Plain* owner = scene.CreateObject("owner").AddComponent<Plain>();
    owner->Invoke("First", 0.05f, [&] { ran += 1000; });
    for (int frame = 0; frame < 4; ++frame) scene.Frame(STEP);
    // Made after "First" has run, so cancelling by owner has to find a call that was added once an
    // earlier one of the same owner was gone.
    owner->Invoke("Second", 0.05f, [&] { ran += 10000; });
    owner->CancelInvoke();
    for (int frame = 0; frame < 4; ++frame) scene.Frame(STEP);
    EXPECT_EQ(ran, 1001);
}

// Stopping an owner's routines finds those it started after earlier ones ended, and leaves
// other owners' running.
TEST(SceneBulk, StoppingAnOwnersRoutinesAfterEarlierOnesEnded) {
    struct Ticker : Component {
        int ticks = 0;
        Routine Once() { co_await NextFrame(); }
        // Counts after the await, so nothing is counted in the call that starts it, and a routine
        // stopped between frames gets no further tick.
        Routine Forever() {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        }
    };
    Scene scene;
    scene.Start();
    Ticker* first = scene.CreateObject("first").AddComponent<Ticker>();
    Ticker* second = scene.CreateObject("second").AddComponent<Ticker>();
    first->StartCoroutine(first->Once());
    // Once() is over after its single await, so the list of routines is empty again before the
    // endless ones start.
    for (int frame = 0; frame < 3; ++frame) scene.Frame(STEP);
    EXPECT_EQ(scene.routines().Count(), 0u);

    first->StartCoroutine(first->Forever());
    second->StartCoroutine(second->Forever());
    scene.Frame(STEP);
    first->StopAllCoroutines();
    for (int frame = 0; frame < 3; ++frame) scene.Frame(STEP);
    // The first ticks in the one frame before it is stopped; the second ticks in that frame and
    // the three after it, 1 + 3 = 4.
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 4);

    first->StopAllCoroutines();  // nothing left to stop
    // The second still has an endless routine, so a count of zero can come only from the
    // destruction.
    scene.Destroy(second->gameObject());
    scene.Frame(STEP);
    EXPECT_EQ(scene.routines().Count(), 0u) << "a destroyed component's routines end with it";
}
