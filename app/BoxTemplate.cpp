#include "app/BoxTemplate.h"

#include "box/BoxFading.h"
#include "box/BoxItem.h"
#include "box/BoxMoveInput.h"
#include "box/BoxMoveValidator.h"
#include "box/BoxMovement.h"
#include "box/BoxNeighbors.h"
#include "box/BoxPunch.h"
#include "box/BoxRecycle.h"
#include "box/BoxSpecial.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/TapRecognizer.h"

namespace {
Material NormalLook() {
    Material look;
    look.color = {0.93f, 0.93f, 0.95f, 1.0f};
    look.smoothness = 0.55f;
    return look;
}

GameObject& AddLook(GameObject& box, const char* name, const Material& material) {
    GameObject& look = box.scene().CreateObject(name, &box.transform());
    look.ReserveComponents(1);
    look.AddComponent<MeshRenderer>(MeshKind::Box, material);
    return look;
}

// Made when the box turns special, shown from then on.
GameObject& AddSpecialLook(GameObject& box, TypeBox type) {
    if (type == TypeBox::Bomb) return AddLook(box, "Bomb", Material::Bomb());
    return AddLook(box, "Gold", Material::Gold());
}

constexpr std::size_t ROOT_COMPONENTS = 11;
constexpr std::size_t LOOKS = 1;  // a special look is a rare second one

void BuildBox(GameObject& root) {
    // A level can hold thousands of boxes: each grows its lists once.
    root.ReserveComponents(ROOT_COMPONENTS);
    root.transform().ReserveChildren(LOOKS);
    root.AddComponent<BoxItem>();
    BoxMoveInput* input = root.AddComponent<BoxMoveInput>();
    root.AddComponent<BoxMoveValidator>();
    root.AddComponent<BoxMovement>();
    root.AddComponent<BoxFading>();
    root.AddComponent<BoxRecycle>();
    root.AddComponent<BoxPunch>();
    root.AddComponent<BoxNeighbors>();
    BoxSpecial* special = root.AddComponent<BoxSpecial>();

    root.AddComponent<BoxCollider>();  // the unit cube of the cell
    TapRecognizer* tap = root.AddComponent<TapRecognizer>();
    // The listener lives on the box's own recognizer, so it goes with the box.
    tap->OnTapped.Add([input](TapRecognizer& gesture) { input->OnTap(gesture); });

    special->normalSkin = &AddLook(root, "Normal", NormalLook());
    special->makeLook = AddSpecialLook;
}
}  // namespace

Template MakeBoxTemplate() { return Template{"Box", BuildBox}; }
