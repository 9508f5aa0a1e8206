/*
 * Pins down when component hooks run and how objects are looked up and destroyed. A recording
 * component writes its hooks into a shared log, and the tests compare that log after starting the
 * scene, running frames, switching objects on and off, or ending the scene. The order of calls
 * matters: objects made before Scene::Start stay silent until it, Start hooks wait for a frame,
 * and destroyed objects stay until the end of one. The lookup tests need no started scene, as they
 * ask about attachment alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {
constexpr float STEP = 1.0f / 60.0f;

// Records every hook it receives, tagged with its own label.
struct Recorder : Component {
    // Points to a log of the test, which must outlive the scene: ending the scene still calls
    // hooks. The tests therefore declare the log before the scene.
    std::vector<std::string>* log = nullptr;
    std::string label;
    Recorder(std::vector<std::string>& sink, std::string name) : log(&sink), label(std::move(name)) {}
    void Note(const char* hook) { log->push_back(label + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        // Tick suspends before it notes anything, so starting it here leaves no line in the log of
        // the first frame.
        StartCoroutine(Tick());
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Goes round once per frame with two stops: the first resumes between Update and LateUpdate,
    // the second after LateUpdate. It has no end of its own and stops when its component is
    // destroyed.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
            co_await EndOfFrame();
            Note("EndOfFrame");
        }
    }
};

// Two empty types that differ in nothing but their type, for lookups that must tell them apart.
struct Plain : Component {};
struct Other : Component {};

// A lookup type of each kind: a base with a subclass, an interface, and final classes.
struct Listener {
    // Not a Component: a lookup by this type has to find a component through its second base.
    virtual ~Listener() = default;
};
struct Base : Component {};
struct Derived final : Base, Listener {};
struct Sealed final : Component {};
struct OtherSealed final : Component {};
}  // namespace

TEST(SceneLifecycle, HooksRunInFrameOrder) {
    std::vector<std::string> log;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(log, "a");
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene starts";
    scene.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    scene.Frame(STEP);
    // Scene::Start brought Awake and OnEnable, but the Start hook waits for the first frame, where
    // it comes before Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    log.clear();
    scene.Frame(STEP);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.Routine", "a.LateUpdate", "a.EndOfFrame"}));
}

TEST(SceneLifecycle, ObjectUnderInactiveParentWaitsUntilActivated) {
    std::vector<std::string> log;
    Scene scene;
    scene.Start();
    GameObject& parent = scene.CreateObject("parent");
    // The parent is switched off before the child exists, so the child is inactive from the moment
    // it is made, although nobody switched it off itself.
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "c");
    scene.Frame(STEP);
    scene.Frame(STEP);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    // Both hooks run inside SetActive, without waiting for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake runs only once";
    log.clear();
    scene.Frame(STEP);
    // Two activations have gone by without Start; the next frame brings it before any other hook.
    EXPECT_EQ(log.front(), "c.Start");
}

TEST(SceneLifecycle, InstantiateBuildsTheWholeTreeBeforeAwake) {
    std::vector<std::string> log;
    Scene scene;
    scene.Start();
    // Looks for its sibling in Awake. It is attached before Plain, so it finds one only if Awake
    // is held back until the template's function has returned.
    struct Looker : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().GetComponent<Plain>() != nullptr; }
    };
    const Template box{"box", [&](GameObject& root) {
                           root.AddComponent<Looker>();
                           root.AddComponent<Plain>();
                           // Objects created inside the template's function are held back in the
                           // same way, though the scene is already running.
                           scene.CreateObject("look", &root.transform()).AddComponent<Recorder>(log, "look");
                       }};
    GameObject& holder = scene.CreateObject("holder");
    GameObject& made = scene.Instantiate(box, &holder.transform());
    EXPECT_TRUE(made.GetComponent<Looker>()->sawSibling);
    EXPECT_EQ(made.transform().parent(), &holder.transform());
    // The hooks have run by the time Instantiate returns; no frame was needed.
    EXPECT_EQ(log, (std::vector<std::string>{"look.Awake", "look.OnEnable"}));
}

TEST(SceneLifecycle, GetComponentsKeepsAttachmentOrder) {
    Scene scene;
    GameObject& object = scene.CreateObject("o");
    Component* first = object.AddComponent<Plain>();
    // A component of another type between the two, to show that it is left out without disturbing
    // their order.
    object.AddComponent<Other>();
    Component* third = object.AddComponent<Plain>();
    const std::vector<Plain*> plains = object.GetComponents<Plain>();
    ASSERT_EQ(plains.size(), 2u);
    EXPECT_EQ(plains[0], first);
    EXPECT_EQ(plains[1], third);
    EXPECT_EQ(object.GetComponents<Component>().size(), 3u);
}

// The exact-type shortcut must not hide a subclass behind its base, nor find a final class by
// anything but its own type.
TEST(SceneLifecycle, GetComponentFindsByExactTypeBaseOrInterface) {
    Scene scene;
    GameObject& object = scene.CreateObject("o");
    OtherSealed* otherSealed = object.AddComponent<OtherSealed>();
    // Derived goes on before Base on purpose: asking for Base must then return the subclass, even
    // though an object of exactly that type is attached too.
    Derived* derived = object.AddComponent<Derived>();
    Base* base = object.AddComponent<Base>();
    Sealed* sealed = object.AddComponent<Sealed>();

    EXPECT_EQ(object.GetComponent<Sealed>(), sealed) << "past three components of other types";
    EXPECT_EQ(object.GetComponent<OtherSealed>(), otherSealed);
    EXPECT_EQ(object.GetComponent<Derived>(), derived);
    EXPECT_EQ(object.GetComponent<Base>(), derived) << "a subclass counts as its base, in attachment order";
    EXPECT_EQ(object.GetComponent<Listener>(), derived);
    // The list holds the subclass and the exact type together, in the order they were attached.
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ(object.GetComponents<Component>().size(), 4u);

    GameObject& bare = scene.CreateObject("bare");
    bare.AddComponent<Base>();
    EXPECT_EQ(bare.GetComponent<Derived>(), nullptr) << "a base is not its subclass";
    EXPECT_EQ(bare.GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(bare.GetComponent<Listener>(), nullptr);
}

TEST(SceneLifecycle, DelayedDestroyRemovesObjectAndHandleReportsIt) {
    std::vector<std::string> log;
    Scene scene;
    scene.Start();
    GameObject& object = scene.CreateObject("doomed");
    object.AddComponent<Recorder>(log, "d");
    scene.CreateObject("child", &object.transform());
    // Handles stay usable after the object is gone and then give null, while the plain reference
    // above must not be touched any more.
    const Ref<GameObject> handle(&object);
    const Ref<Recorder> component(object.GetComponent<Recorder>());

    scene.Destroy(object, 0.1f);
    scene.Destroy(object, 0.1f);  // a second request changes nothing
    // Five frames make about 0.083 s and seven about 0.117 s, on either side of the 0.1 s delay.
    // Six would land on the delay itself, where rounding could decide.
    for (int frame = 0; frame < 5; ++frame) scene.Frame(STEP);
    EXPECT_TRUE(handle.alive()) << "still there before 0.1 s";
    for (int frame = 0; frame < 2; ++frame) scene.Frame(STEP);
    EXPECT_FALSE(handle.alive());
    EXPECT_FALSE(component.alive());
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u) << "the child goes with its parent";
    // One OnDestroy, although destruction was asked for twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "d.OnDestroy"), 1);
}

TEST(SceneLifecycle, DestroyedObjectIsRemovedAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    Scene scene;
    scene.Start();
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool victimStillThere = false;
        void Update() override {
            // Update runs every frame, so the pointer is cleared after the first request and the
            // destroyed object is not touched again.
            if (!victim) return;
            scene().Destroy(*victim);
            // Asked right after Destroy, in the same Update: the object can still be found by name
            // until the frame ends.
            victimStillThere = scene().Find("victim") != nullptr;
            victim = nullptr;
        }
    };
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Recorder>(log, "v");
    auto* killer = scene.CreateObject("killer").AddComponent<Killer>();
    killer->victim = &victim;
    const Ref<GameObject> handle(&victim);
    scene.Frame(STEP);
    EXPECT_TRUE(killer->victimStillThere);
    EXPECT_FALSE(handle.alive());
    // Disabled and destroyed once; its routine never ran again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "v.OnDisable"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "v.OnDestroy"), 1);
    scene.Frame(STEP);
    // The first frame ran the victim's Start, which began Tick. Its first line would have come in
    // this second frame, after the object was removed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "v.Routine"), 0);
}

TEST(SceneLifecycle, TeardownDestroysEveryComponentOnce) {
    std::vector<std::string> log;
    {
        Scene scene;
        GameObject& root = scene.CreateObject("root");
        root.AddComponent<Recorder>(log, "r");
        scene.CreateObject("child", &root.transform()).AddComponent<Recorder>(log, "c");
        // An object that is inactive while the scene runs hangs in the tree as well, so the
        // teardown has to get past it.
        scene.CreateObject("never", &root.transform()).SetActive(false);
        scene.Start();
        scene.Frame(STEP);
        // Drops the lines of the running scene; what follows comes from its end.
        log.clear();
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.OnDestroy"), 1);
    // The child goes with its parent and is also an object of the scene, yet must get its hook
    // once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c.OnDestroy"), 1);
}

TEST(SceneLifecycle, FindsObjectsByTypeNameAndTag) {
    Scene scene;
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Other>();
    // Switched off before the scene starts. Lookups skip such objects unless the second form asks
    // for them with true.
    hidden.SetActive(false);
    scene.Start();
    EXPECT_EQ(scene.FindWithTag("MainCamera"), &camera);
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    EXPECT_EQ(scene.Find("hidden", true), &hidden);
    EXPECT_EQ(scene.FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Other>(true), nullptr);
}
