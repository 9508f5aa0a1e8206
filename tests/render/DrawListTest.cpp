// What the renderer gathers from the scene: only what is visible, batched by geometry and pass
// whatever the number of objects or looks, the blended ones back to front.
#include "render/DrawList.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
const glm::vec3 CAMERA{0.0f, 0.0f, -30.0f};

MeshRenderer& AddMesh(Scene& scene, const glm::vec3& position, Transform* parent = nullptr, MeshKind kind = MeshKind::Box) {
    GameObject& object = scene.CreateObject("Mesh", parent);
    object.transform().SetLocalPosition(position);
    return *object.AddComponent<MeshRenderer>(kind);
}

TEST(DrawList, SkipsWhatIsNotShown) {
    struct Case {
        const char* name;
        void (*hide)(MeshRenderer&);
        std::size_t drawn;  // of the two boxes under one parent
    };
    const Case cases[] = {
        {"object inactive", [](MeshRenderer& r) { r.gameObject().SetActive(false); }, 1},
        {"parent inactive", [](MeshRenderer& r) { r.transform().parent()->gameObject().SetActive(false); }, 0},
        {"renderer disabled", [](MeshRenderer& r) { r.SetEnabled(false); }, 1},
        {"object destroyed this frame", [](MeshRenderer& r) { r.scene().Destroy(r.gameObject()); }, 1},
        {"faded out", [](MeshRenderer& r) { r.material.color.a = 0.0f; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject& parent = scene.CreateObject("Parent");
        AddMesh(scene, {0, 0, 0}, &parent.transform());
        MeshRenderer& hidden = AddMesh(scene, {1, 0, 0}, &parent.transform());
        scene.Start();
        c.hide(hidden);
        DrawList list;
        list.Collect(scene, CAMERA);
        EXPECT_EQ(list.instances().size(), c.drawn);
    }
}

// Three hundred boxes in three looks, one gold: still one batch, each instance with its own
// material and world matrix; a plain cube shares the box's geometry without the marks.
TEST(DrawList, OneBatchPerGeometryWhateverTheLooks) {
    Scene scene;
    GameObject& pillar = scene.CreateObject("Pillar");
    pillar.transform().SetLocalPosition({10, 0, 0});
    for (int i = 0; i < 300; ++i) {
        MeshRenderer& box = AddMesh(scene, {0, static_cast<float>(i), 0}, &pillar.transform());
        box.material.color = glm::vec4(static_cast<float>(i % 3) / 3.0f, 0.5f, 0.5f, 1.0f);
        if (i == 7) box.material = Material::Gold();
    }
    AddMesh(scene, {0, 0, 5}, nullptr, MeshKind::Cube);
    AddMesh(scene, {0, 0, 6}, nullptr, MeshKind::Sphere);
    scene.Start();
    DrawList list;
    list.Collect(scene, CAMERA);

    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].geometry, GeometryKind::RoundedCube);
    EXPECT_EQ(list.batches()[0].count, 301u);
    EXPECT_EQ(list.batches()[1].geometry, GeometryKind::Sphere);
    const MeshInstance& gold = list.instances()[7];
    EXPECT_EQ(gold.color, Material::Gold().color);
    EXPECT_EQ(gold.surface.y, Material::Gold().metalness);
    EXPECT_EQ(glm::vec3(gold.model[3]), glm::vec3(10, 7, 0));  // world position
    EXPECT_EQ(list.instances()[0].surface.z, 1.0f);            // box: arrow marks
    EXPECT_EQ(list.instances()[300].surface.z, 0.0f);          // plain cube: none
}

// Faded and transparent meshes come after the opaque ones, farthest from the camera first.
TEST(DrawList, BlendedMeshesAfterOpaqueBackToFront) {
    Scene scene;
    AddMesh(scene, {0, 0, 0});
    const float depths[] = {2.0f, 9.0f, -4.0f, 5.0f};
    for (const float z : depths) AddMesh(scene, {0, 0, z}).material.color.a = 0.5f;
    AddMesh(scene, {0, 0, 1}).material.transparent = true;
    scene.Start();
    DrawList list;
    list.Collect(scene, CAMERA);

    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[0].transparent);
    EXPECT_TRUE(list.batches()[1].transparent);
    std::vector<float> order;
    for (std::size_t i = list.batches()[1].first; i < list.instances().size(); ++i) {
        order.push_back(list.instances()[i].model[3].z);
    }
    EXPECT_EQ(order, (std::vector<float>{9.0f, 5.0f, 2.0f, 1.0f, -4.0f}));
}

// Blended boxes at one distance from the camera keep the order their objects were made in,
// whatever the renderers' registry did meanwhile (switching one off and on moves it in there).
TEST(DrawList, BlendedMeshesAtEqualDistanceKeepCreationOrder) {
    Scene scene;
    std::vector<MeshRenderer*> boxes;
    const glm::vec3 around[] = {{5, 0, -30}, {-5, 0, -30}, {0, 5, -30}, {0, -5, -30}};
    for (std::size_t i = 0; i < std::size(around); ++i) {
        MeshRenderer& box = AddMesh(scene, around[i]);
        box.material.color = glm::vec4(static_cast<float>(i) / 4.0f, 0.0f, 0.0f, 0.5f);
        boxes.push_back(&box);
    }
    scene.Start();
    auto reds = [&scene] {
        DrawList list;
        list.Collect(scene, CAMERA);
        std::vector<float> order;
        for (const MeshInstance& instance : list.instances()) order.push_back(instance.color.r);
        return order;
    };
    const std::vector<float> made{0.0f, 0.25f, 0.5f, 0.75f};
    EXPECT_EQ(reds(), made);
    for (MeshRenderer* box : {boxes[0], boxes[2]}) {
        box->SetEnabled(false);
        box->SetEnabled(true);
        EXPECT_EQ(reds(), made);
    }
}

// Confetti pieces become quad instances with their own colour, fading ones blended.
TEST(DrawList, ConfettiPiecesAreQuads) {
    Scene scene;
    GameObject& object = scene.CreateObject("Confetti");
    auto* emitter = object.AddComponent<ParticleEmitter>();
    emitter->burstCount = 40;
    scene.Start();
    emitter->Play();
    DrawList list;
    list.Collect(scene, CAMERA);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].geometry, GeometryKind::Quad);
    EXPECT_EQ(list.batches()[0].count, 40u);

    emitter->Step(emitter->lifetime * 0.9f);  // most are fading now, the shortest-lived gone
    list.Collect(scene, CAMERA);
    std::size_t drawn = 0;
    for (const DrawBatch& batch : list.batches()) drawn += batch.count;
    EXPECT_EQ(drawn, emitter->particles().size());
    EXPECT_TRUE(list.batches().back().transparent);
}

// A rounded box takes the form its rounding's radius on the screen calls for (0.12 of the box's
// size, in pixels): the full mesh from 12 px up, plain corners from 3 px, fewer steps below;
// the size counts as well as the distance, and only rounded boxes change; only boxes are counted.
TEST(DrawList, EachBoxTakesTheFormItsRoundingCoversOnTheScreen) {
    struct Case {
        const char* name;
        MeshKind mesh;
        float distance;
        float scale;
        float pixelsPerUnit;
        float perspective;
        DrawDetail detail;
        GeometryKind form;
    };
    const DrawDetail game;
    const DrawDetail fullEverywhere{true, 0.0f, 0.0f};
    // Perspective, 1000 px a unit one unit away: the rounding covers 120 / distance pixels.
    const Case cases[] = {
        {"near: 24 px", MeshKind::Box, 5.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::RoundedCube},
        {"just at 12 px", MeshKind::Box, 10.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::RoundedCube},
        {"6 px", MeshKind::Box, 20.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::RoundedCubeMid},
        {"2.4 px", MeshKind::Box, 50.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::RoundedCubeFar},
        {"near but a tenth of the size", MeshKind::Box, 5.0f, 0.1f, 1000.0f, 1.0f, game, GeometryKind::RoundedCubeFar},
        {"a plain cube is rounded too", MeshKind::Cube, 20.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::RoundedCubeMid},
        {"a sphere keeps its mesh", MeshKind::Sphere, 50.0f, 1.0f, 1000.0f, 1.0f, game, GeometryKind::Sphere},
        {"orthographic: 50 px a unit anywhere", MeshKind::Box, 500.0f, 1.0f, 50.0f, 0.0f, game, GeometryKind::RoundedCubeMid},
        {"pixels not known", MeshKind::Box, 50.0f, 1.0f, 0.0f, 1.0f, game, GeometryKind::RoundedCube},
        {"cheaper forms off", MeshKind::Box, 50.0f, 1.0f, 1000.0f, 1.0f, fullEverywhere, GeometryKind::RoundedCube},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        MeshRenderer& mesh = AddMesh(scene, {0, 0, c.distance}, nullptr, c.mesh);
        mesh.transform().SetLocalScale(glm::vec3(c.scale));
        scene.Start();
        DrawList list;
        list.SetDetail(c.pixelsPerUnit, c.perspective);
        list.SetDetail(c.detail);
        list.Collect(scene, glm::vec3(0.0f));
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].geometry, c.form);
        // Counted as the boxes drawn are: a plain cube takes the cheaper form but is not a box.
        const bool cheaper = c.form == GeometryKind::RoundedCubeMid || c.form == GeometryKind::RoundedCubeFar;
        EXPECT_EQ(list.cheaperBoxes(), cheaper && c.mesh == MeshKind::Box ? 1u : 0u);
    }
}

// Boxes the game marks hidden are left out and counted apart, unless told to draw them all.
TEST(DrawList, HiddenBoxesLeftOutUnlessToldToDrawThemAll) {
    for (const bool leaveOut : {true, false}) {
        SCOPED_TRACE(leaveOut ? "left out" : "all drawn");
        Scene scene;
        AddMesh(scene, {0, 0, 0});
        AddMesh(scene, {1, 0, 0}).occluded = true;
        scene.Start();
        DrawList list;
        DrawDetail detail;
        detail.leaveOutHidden = leaveOut;
        list.SetDetail(detail);
        list.Collect(scene, CAMERA);
        EXPECT_EQ(list.boxInstances(), leaveOut ? 1u : 2u);
        EXPECT_EQ(list.culledBoxes(), leaveOut ? 1u : 0u);
    }
}
}  // namespace
