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
#include "box/BoxTrail.h"
#include "box/BoxSpecial.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/TapRecognizer.h"

namespace {
// Pieces of a trail fly out backwards: the trail object's up axis is the box's -z.
constexpr float TRAIL_TILT_DEGREES = -90.0f;

GameObject& AddLook(GameObject& box, const char* name, const Material& material, bool shown) {
    GameObject& look = box.scene().CreateObject(name, &box.transform());
    look.AddComponent<MeshRenderer>(MeshKind::Box, material);
    look.SetActive(shown);
    return look;
}

constexpr std::size_t ROOT_COMPONENTS = 13;
constexpr std::size_t LOOKS = 3;

// The usual look: one child per skin, all hidden until BoxSkin shows the chosen one.
void AddSkins(GameObject& normal, BoxSkin& skins) {
    const std::vector<SkinLook>& looks = SkinLooks();
    normal.transform().ReserveChildren(looks.size());
    skins.listSkin.reserve(looks.size());
    for (const SkinLook& look : looks) {
        GameObject& skin = normal.scene().CreateObject(look.name, &normal.transform());
        skin.AddComponent<MeshRenderer>(MeshKind::Box, look.material);
        BoxSkinInfo* info = skin.AddComponent<BoxSkinInfo>();
        info->name = look.name;
        info->variants = look.variants;
        skin.SetActive(false);
        skins.listSkin.emplace_back(&skin);
    }
}

void AddTrails(GameObject& root, BoxTrail& trails) {
    const std::vector<TrailLook>& looks = TrailLooks();
    trails.listTrail.reserve(looks.size());
    for (const TrailLook& look : looks) {
        GameObject& trail = root.scene().CreateObject(look.name, &root.transform());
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
        trail.SetActive(false);
        trails.listTrail.emplace_back(&trail);
    }
}

void BuildBox(GameObject& root) {
    // A level can hold thousands of boxes: each grows its lists once.
    root.ReserveComponents(ROOT_COMPONENTS);
    root.transform().ReserveChildren(LOOKS + TrailLooks().size());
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
    AddSkins(normal, *skins);
    special->normalSkin = &normal;
    special->skinGoldSpecial = &AddLook(root, "Gold", Material::Gold(), false);
    special->skinBombSpecial = &AddLook(root, "Bomb", Material::Bomb(), false);
    AddTrails(root, *trails);
}
}  // namespace

Template MakeBoxTemplate() { return Template{"Box", BuildBox}; }
