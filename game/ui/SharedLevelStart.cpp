/*
 * Waits frame by frame until the game is ready, then makes a single attempt to start the given
 * level. The text is decoded or checked first and parsed second, and a failure in either step ends
 * in the log and the menu message.
 */
#include "ui/SharedLevelStart.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "levels/KubroLevelsParser.h"
#include "levels/LevelLink.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "ui/SplashScreen.h"
#include "ui/UIController.h"

std::string SharedLevelStart::NoticeFor(bool fromLink) {
    return fromLink ? "This level link cannot be played:" : "This level cannot be played:";
}

void SharedLevelStart::Update() {
    if (_done) return;
    PillarGame* game = PillarGame::PillarInstance();
    const SplashScreen* splash = SplashScreen::Instance();
    // A level that exists but is still in state None is not ready yet.
    if (!game || !game->Level() || game->Level()->State == LevelStates::None) return;
    if (splash && splash->gameObject().activeInHierarchy()) return;
    // Set before the attempt, so a bad link is reported once and not on every frame.
    _done = true;

    const bool fromLink = !link.empty();
    // A link takes precedence when both texts are set.
    const LevelLinkRead read = fromLink ? LevelLink::Decode(link) : LevelLink::Check(line);
    LevelData data;
    // ParseLine runs only on a line that passed the first step, so a failure with read.Ok set
    // comes from the parser, which gives no reason of its own.
    if (!read.Ok || !KubroLevelsParser().ParseLine(read.Line, data)) {
        const std::string problem = read.Ok ? "it is not a level" : read.Problem;
        Logs::Warn("shared level:", NoticeFor(fromLink), problem);
        if (MenuMessage* shown = message.get()) shown->Show(NoticeFor(fromLink), problem);
        return;
    }
    Logs::Info("Playing a shared level:", read.Line.size(), "characters");
    if (UIController* navigation = scene().FindObjectOfType<UIController>()) navigation->CloseAllScreens();
    game->StartShared(data);
    game->ShowBoxContainer();
}
