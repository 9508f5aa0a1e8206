/*
 * Polls the coin balance on each fixed step instead of listening for changes, skipping the step
 * when manager, profile or label is missing.
 */
#include "ui/CoinBar.h"

#include "progression/GameManager.h"

#include <string>

void CoinBar::FixedUpdate() {
    const GameManager* manager = GameManager::Instance();
    Text* label = lblCoin.get();
    if (!manager || !manager->playerData || !label) return;
    label->text = std::to_string(manager->playerData->Coins);
}
