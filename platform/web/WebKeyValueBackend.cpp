/*
 * Loads and saves the game's key-value map as one text through the page's pillarStore object,
 * whose calls are wrapped in small JavaScript blocks. Load turns that text into a map and first
 * has a text it could not read whole kept aside; when that fails, _saveBlocked makes Save refuse,
 * so the stored text is not overwritten. Load therefore has to run before the first Save.
 * SaveProblem reports the block ahead of the page's own reason.
 */
#include "platform/web/WebKeyValueBackend.h"

#include "engine/core/Log.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
// The text the page holds, in memory the caller frees; null when it holds none.
// The JavaScript in these blocks is not C++: the formatter leaves it as written.
// clang-format off
EM_JS(char*, pillar_store_text, (), { return Module['pillarStore'].heapText(Module['pillarStore'].text()); });
EM_JS(int, pillar_store_save, (const char* text, int size), {
    return Module['pillarStore'].save(UTF8ToString(text, size)) ? 1 : 0;
});
// Why saves do not reach the database, the same way; null while they do.
EM_JS(char*, pillar_store_problem, (), { return Module['pillarStore'].heapText(Module['pillarStore'].problem()); });
EM_JS(void, pillar_store_commit_now, (), {
    Module['pillarStore'].commitNow();
});
EM_JS(int, pillar_store_keep_aside, (const char* kind), {
    return Module['pillarStore'].keepAside(UTF8ToString(kind)) ? 1 : 0;
});
// clang-format on

struct FreeText {
    // A unique_ptr calls delete by default, which does not match memory that must go back through
    // free.
    void operator()(char* text) const { std::free(text); }
};
constexpr const char* WHERE = "the browser's storage";
}  // namespace

KeyValueMap WebKeyValueBackend::Load() {
    // Clears the block of an earlier Load, so only the text read now decides.
    _saveBlocked = false;
    const std::unique_ptr<char, FreeText> text(pillar_store_text());
    if (!text) return {};
    KeyValueText read = KeyValueMapFromText(text.get(), WHERE);
    if (read.status == KeyValueText::Status::Read) return std::move(read.values);
    const bool unreadable = read.status == KeyValueText::Status::Unreadable;
    // Runs for both failing statuses, before a Save can replace the text; the kind tells the two
    // cases apart.
    if (!pillar_store_keep_aside(unreadable ? "unreadable" : "partly-read")) {
        Logs::Warn("key-value store: the text in", WHERE, "could not be kept aside; not saving over it");
        _saveBlocked = true;
    }
    if (unreadable) {
        Logs::Warn("key-value store: the text in", WHERE, read.reason + "; starting with an empty store");
        return {};
    }
    return std::move(read.values);
}

std::optional<std::string> WebKeyValueBackend::SaveProblem() const {
    if (_saveBlocked) return std::string("the saved progress could not be kept aside");
    const std::unique_ptr<char, FreeText> problem(pillar_store_problem());
    if (!problem) return std::nullopt;
    return std::string(problem.get());
}

bool WebKeyValueBackend::Save(const KeyValueMap& values) {
    if (_saveBlocked) {
        Logs::Warn("key-value store: not saving over the text in", WHERE, "which could not be kept aside");
        return false;
    }
    const std::string text = KeyValueMapToText(values);
    // The size counts bytes, as UTF8ToString expects.
    if (pillar_store_save(text.c_str(), static_cast<int>(text.size())) != 0) return true;
    Logs::Warn("key-value store: the browser gives no storage; this save is lost when the page closes");
    return false;
}

void WebKeyValueBackend::CommitNow() { pillar_store_commit_now(); }
