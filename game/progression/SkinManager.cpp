/*
 * Checks the index first, negatives before the unsigned cast, then hands out the pointer its Ref
 * gives.
 */
#include "progression/SkinManager.h"

#include "engine/core/Log.h"

GameObject* SkinManager::GetCurrentSkin(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= listSkin.size()) {
        Logs::Warn("skins: no skin model", index, "of", listSkin.size());
        return nullptr;
    }
    return listSkin[static_cast<std::size_t>(index)].get();
}
