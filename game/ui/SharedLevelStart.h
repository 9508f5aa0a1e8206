#pragma once
// Plays a level given from outside (a shared link, or a level line on the command line) once the
// game has started: when the player's own level is on the pillar and the splash has gone, the
// main menu closes and the shared level starts, outside the progression. A link or line that
// cannot be played leaves the main menu up with a message saying why (MenuMessage), until the
// menu closes.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/MenuMessage.h"

#include <string>

class SharedLevelStart final : public Component {
public:
    std::string line;          // a level line (depth|width|height|cells), or
    std::string link;          // the text of a link (what follows #level=)
    Ref<MenuMessage> message;  // the main menu's message: what cannot be played, and why

    void Update() override;

    // The message's first line for a link or a line that cannot be played.
    static std::string NoticeFor(bool fromLink);

private:
    bool _done = false;
};
