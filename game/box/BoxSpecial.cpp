/*
 * Switches a box to its gold or bomb look and handles the tap on it. EnableSpecial sets
 * IsSpecialBox, which makes the move validator skip the path check and call OnSpecialTouched.
 */
#include "box/BoxSpecial.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "progression/GameEvents.h"

namespace {
void Show(const Ref<GameObject>& look, bool show) {
    if (GameObject* object = look.get()) object->SetActive(show);
}
}  // namespace

void BoxSpecial::Awake() { Item().AddBehaviour(*this); }

BoxItem& BoxSpecial::Item() {
    if (!_boxItem) _boxItem = gameObject().GetComponent<BoxItem>();
    return *_boxItem;
}

void BoxSpecial::EnableSpecial(TypeBox type) {
    SetEnabled(true);
    typeSpecial = type;
    // A reference to the member, so a look made below is stored there and reused.
    Ref<GameObject>& look = type == TypeBox::Bomb ? skinBombSpecial : skinGoldSpecial;
    if (!look && makeLook) look = &makeLook(gameObject(), type);
    Show(look, true);
    Show(normalSkin, false);
    Item().IsSpecialBox = true;
}

void BoxSpecial::OnSpecialTouched() {
    GameEvents::OnTouchBoxSpecial.Raise();
    if (BoxRecycle* recycle = Item().Recycle()) recycle->RecycleInTime(0.1f);
}
