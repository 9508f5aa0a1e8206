#include "app/BoxTemplate.h"

#include "app/BoxLooks.h"
#include "box/BoxFading.h"
#include "box/BoxItem.h"
#include "box/BoxMoveInput.h"
#include "box/BoxMoveValidator.h"
#include "box/BoxMovement.h"
#include "box/BoxNeighbors.h"
#include "box/BoxPunch.h"
#include "box/BoxRecycle.h"
#include "box/BoxSkin.h"
#include "box/BoxSkinInfo.h"
#include "box/BoxSpecial.h"
#include "box/BoxTrail.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/TapRecognizer.h"

namespace {
// Pieces of a trail fly out backwards: the trail object's up axis is the box's -z.
constexpr float TRAIL_TILT_DEGREES = -90.0f;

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

// Skin `index` under the usual look, made the first time the box wears it, with its
// BoxSkinInfo (the variants are the skin list's own).
GameObject& AddSkin(GameObject& normal, int index) {
    const SkinLook& look = SkinLooks()[static_cast<std::size_t>(index)];
    GameObject& skin = normal.scene().CreateObject(look.name, &normal.transform());
    skin.ReserveComponents(2);
    skin.AddComponent<MeshRenderer>(MeshKind::Box, look.material);
    BoxSkinInfo* info = skin.AddComponent<BoxSkinInfo>();
    info->name = look.name;
    info->variants = look.variants;
    return skin;
}

// Trail `index`, made the first time the box slides with it: an emitter throwing pieces in
// the trail's colours out behind the box.
GameObject& AddTrail(GameObject& box, int index) {
    const TrailLook& look = TrailLooks()[static_cast<std::size_t>(index)];
    GameObject& trail = box.scene().CreateObject(look.name, &box.transform());
    trail.transform().SetLocalEulerAngles({TRAIL_TILT_DEGREES, 0.0f, 0.0f});
    ParticleEmitter* pieces = trail.AddComponent<ParticleEmitter>();
    pieces->burstCount = 0;
    pieces->emitPerSecond = look.perSecond;
    pieces->lifetime = look.lifetime;
    pieces->speed = look.speed;
    pieces->coneDegrees = 35.0f;
    pieces->drag = 2.0f;
    pieces->gravity = look.gravity;
    pieces->size = look.size;
    pieces->colors = look.colors;
    pieces->fadeFraction = 0.6f;
    pieces->shrink = true;
    return trail;
}

constexpr std::size_t ROOT_COMPONENTS = 13;
constexpr std::size_t LOOKS = 1;  // a special look or a trail is a rare second one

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
    BoxSkin* skins = root.AddComponent<BoxSkin>();
    BoxTrail* trails = root.AddComponent<BoxTrail>();

    root.AddComponent<BoxCollider>();  // the unit cube of the cell
    TapRecognizer* tap = root.AddComponent<TapRecognizer>();
    // The listener lives on the box's own recognizer, so it goes with the box.
    tap->OnTapped.Add([input](TapRecognizer& gesture) { input->OnTap(gesture); });

    GameObject& normal = root.scene().CreateObject("Normal", &root.transform());
    special->normalSkin = &normal;
    special->makeLook = AddSpecialLook;
    skins->skinCount = static_cast<int>(SkinLooks().size());
    skins->makeSkin = AddSkin;
    trails->trailCount = static_cast<int>(TrailLooks().size());
    trails->makeTrail = AddTrail;
}
}  // namespace

Template MakeBoxTemplate() { return Template{"Box", BuildBox}; }
