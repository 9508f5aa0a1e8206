#pragma once
// The main menu's message: a line (MenuNotice) over a smaller one saying why (MenuNoticeReason).
// Two things are told there. Files the system would not let the game read (UnreadableFiles),
// with what the game plays on with instead: they are read at the start only, so the game goes
// without them for the whole run, and the message is on view whenever the main menu is. And a
// message of the moment (Show: a shared level that cannot be played), which goes once the menu
// it was shown on has closed. A text too long for its line is drawn smaller, so it stays on the
// screen.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/UnreadableFiles.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string>
#include <vector>

class MenuMessage final : public Component {
public:
    Ref<Text> notice;  // what happened
    Ref<Text> reason;  // and why

    void Update() override;

    // Shows a message of the moment until the menu closes, in place of the files' message.
    void Show(const std::string& what, const std::string& why);

    // The message's line for these unreadable files (at least one), and the line saying why.
    static std::string NoticeFor(const std::vector<UnreadableFiles::File>& files);
    static std::string ReasonFor(const std::vector<UnreadableFiles::File>& files);

private:
    void Put(const std::string& what, const std::string& why);
    void Fit(Text& text, float& fullSize);

    bool _moment = false;  // a message of the moment is on view
    std::size_t _filesTold = 0;
    float _noticeSize = 0.0f;  // the labels' own font sizes, before any fitting
    float _reasonSize = 0.0f;
};
