#pragma once
// The key-value store in the browser: the store's text (the same JSON object a file backend
// writes) is one IndexedDB record, kept by WebStore.js. Saving hands the whole text to the page,
// which commits it in one transaction after the saves before it, so a reload finds the old or the
// new text, never a torn one. A text that cannot be read is kept aside under another key and
// the game starts with an empty store; one read in part is copied aside before it is saved over.
#include "engine/store/IKeyValueBackend.h"

class WebKeyValueBackend : public IKeyValueBackend {
public:
    KeyValueMap Load() override;
    // True once the text is queued for the database; false (logged) when the page has none
    // (IndexedDB unavailable, or refused) or an unreadable text could not be kept aside.
    bool Save(const KeyValueMap& values) override;
    // The page's words for why saves do not reach IndexedDB (refused, unavailable, a record that
    // cannot be read); nothing once one is committed.
    std::optional<std::string> SaveProblem() const override;
    // Hands the text still waiting behind a write under way to the database at once (IndexedDB
    // runs its transactions in the order they were made) and asks it to commit without delay:
    // the page is going to the background or away and may never run again. The commits come
    // later; window.pillar.flushed() tells when. (Saves made while the page runs wait behind the
    // write under way instead, so a burst of them gives way to the newest.)
    static void CommitNow();

private:
    bool _saveBlocked = false;
};
