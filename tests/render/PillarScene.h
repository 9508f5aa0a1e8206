#pragma once
// A pillar of boxes for the renderer's tests and benchmarks: W x H x D boxes in unit cells
// centred on the root, each turned so its local +z points along one of the six directions.
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "render/RenderView.h"

inline glm::quat TurnTowards(int direction) {
    // +z, -z, +x, -x, +y, -y: a positive turn about y carries +z toward +x; about x, +y toward +z.
    switch (direction % 6) {
        case 0: return glm::quat(1, 0, 0, 0);
        case 1: return glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
        case 2: return glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        case 3: return glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
        case 4: return glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
        default: return glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    }
}

inline GameObject& BuildPillar(Scene& scene, glm::ivec3 size, const Material& look) {
    GameObject& root = scene.CreateObject("Pillar");
    const glm::vec3 centre = glm::vec3(size - 1) * 0.5f;
    int n = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (int z = 0; z < size.z; ++z, ++n) {
                GameObject& box = scene.CreateObject("Box" + std::to_string(n), &root.transform());
                box.transform().SetLocalPosition(glm::vec3(x, y, z) - centre);
                box.transform().SetLocalRotation(TurnTowards((x * 7 + y * 3 + z * 5) % 6));
                box.AddComponent<MeshRenderer>(MeshKind::Box, look);
            }
        }
    }
    return root;
}

// The camera of the tests: on the -z side at `distance`, looking along +z at the origin, 60
// degrees of vertical field of view.
inline RenderView FrontView(glm::ivec2 viewport, float distance = 30.0f) {
    RenderView view;
    view.cameraPosition = {0.0f, 0.0f, -distance};
    const glm::mat4 lookAt = glm::lookAtLH(view.cameraPosition, glm::vec3(0.0f), glm::vec3(0, 1, 0));
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    view.viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 200.0f) * lookAt;
    view.viewportSize = viewport;
    return view;
}
