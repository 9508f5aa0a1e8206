#pragma once
// The main menu's message: a line (MenuNotice) over a smaller one saying why (MenuNoticeReason),
// for what the player should know as the game starts: a shared level that cannot be played, or
// files the system would not let the game read (UnreadableFiles), with what the game plays on
// with instead. It is on view with the main menu and goes once the menu has closed; files
// reported later are told the next time the menu is on view. A text too long for its line is
// drawn smaller, so it stays on the screen.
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

    // Shows the message until the menu closes (it replaces one on view).
    void Show(const std::string& what, const std::string& why);

    // The message's line for these unreadable files (at least one), and the line saying why.
    static std::string NoticeFor(const std::vector<UnreadableFiles::File>& files);
    static std::string ReasonFor(const std::vector<UnreadableFiles::File>& files);

private:
    void Fit(Text& text, float& fullSize);

    bool _showing = false;
    std::size_t _filesTold = 0;
    float _noticeSize = 0.0f;  // the labels' own font sizes, before any fitting
    float _reasonSize = 0.0f;
};
