#include "ui/MenuMessage.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
// About how wide a letter of the menu's font is, for its size (a little over the widest text
// of ordinary words), so a text is shrunk before it could run off its line.
constexpr float LETTER_WIDTH = 0.6f;
}  // namespace

std::string MenuMessage::NoticeFor(const std::vector<UnreadableFiles::File>& files) {
    const auto all = [&](UnreadableFiles::Kind kind) {
        return std::all_of(files.begin(), files.end(), [kind](const UnreadableFiles::File& f) { return f.kind == kind; });
    };
    if (all(UnreadableFiles::Kind::Levels)) return "Levels could not be read; the shipped ones play.";
    if (all(UnreadableFiles::Kind::Settings)) return "Settings could not be read; the defaults apply.";
    return "Files could not be read; shipped levels and defaults apply.";
}

std::string MenuMessage::ReasonFor(const std::vector<UnreadableFiles::File>& files) {
    std::string reasons;
    for (const UnreadableFiles::File& file : files) reasons += (reasons.empty() ? "" : ", ") + file.reason;
    return reasons;
}

void MenuMessage::Fit(Text& text, float& fullSize) {
    if (fullSize <= 0.0f) fullSize = text.fontSize;
    text.fontSize = fullSize;
    const RectTransform* rect = text.gameObject().GetComponent<RectTransform>();
    const float width = LETTER_WIDTH * fullSize * static_cast<float>(text.text.size());
    if (rect && width > rect->sizeDelta.x) text.fontSize = fullSize * rect->sizeDelta.x / width;
}

void MenuMessage::Put(const std::string& what, const std::string& why) {
    if (Text* label = notice.get()) {
        label->text = what;
        Fit(*label, _noticeSize);
    }
    if (Text* label = reason.get()) {
        label->text = why;
        Fit(*label, _reasonSize);
    }
}

void MenuMessage::Show(const std::string& what, const std::string& why) {
    Put(what, why);
    _moment = true;
}

void MenuMessage::Update() {
    const Text* label = notice.get();
    if (!label) return;
    if (!label->gameObject().activeInHierarchy()) {
        // A message of the moment goes with the menu it was shown on; the files' comes back.
        if (_moment) {
            _moment = false;
            Put("", "");
            _filesTold = 0;
        }
        return;
    }
    const UnreadableFiles* unreadable = scene().GetService<UnreadableFiles>();
    const std::size_t count = unreadable ? unreadable->files().size() : 0;
    if (_moment || count == _filesTold) return;
    _filesTold = count;
    Put(NoticeFor(unreadable->files()), ReasonFor(unreadable->files()));
}
