/*
 * Polls the built level and rewrites the label only on a change; _shown starts at -1, so even
 * level 0 is written once.
 */
#include "ui/PlayLevelLabel.h"

#include "engine/scene/Scene.h"
#include "play/PillarLevel.h"

void PlayLevelLabel::Refresh() {
    if (!_level) _level = scene().FindObjectOfType<PillarLevel>(true);
    const int level = _level ? _level->CurrentLevel : 0;
    if (level == _shown) return;
    _shown = level;
    if (Text* text = label.get()) text->text = Caption(level);
}
