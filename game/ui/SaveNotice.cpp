/*
 * Copies the store's current save problem onto a panel and its label. A scene without a store
 * counts as having no problem.
 */
#include "ui/SaveNotice.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

void SaveNotice::Start() { Show(std::nullopt); }

void SaveNotice::Update() {
    const KeyValueStore* store = scene().GetService<KeyValueStore>();
    const std::optional<std::string> problem = store ? store->SaveProblem() : std::nullopt;
    // The second test puts the panel back in step when something else has switched it on or off.
    if (problem != _shown || (panel && panel->activeSelf() != problem.has_value())) Show(problem);
}

void SaveNotice::Show(const std::optional<std::string>& problem) {
    _shown = problem;
    if (label && problem) label->text = std::string(TITLE) + " " + *problem;
    if (panel) panel->SetActive(problem.has_value());
}
