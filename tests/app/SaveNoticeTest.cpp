// A save that fails is told: while saves do not reach the disk, `state` says why and the
// SaveNotice stays on the screen, over the menu and over a level; the first save that gets
// through hides it. The disk is made full by design: the store's temporary file is a link to
// /dev/full, where every write fails with "No space left on device".
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileKeyValueBackend.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <filesystem>

namespace {
using Json = nlohmann::json;

bool Lists(const Json& list, const char* name) { return std::find(list.begin(), list.end(), name) != list.end(); }

// The notice's text while it shows; empty while it is hidden.
std::string Notice(Scene& scene) {
    GameObject* panel = scene.Find("SaveNotice", true);
    if (!panel || !panel->activeInHierarchy()) return {};
    GameObject* label = scene.Find("SaveNoticeLabel", true);
    return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : std::string("(no label)");
}

class FullDisk {
public:
    explicit FullDisk(const FileKeyValueBackend& store) : _temporary(store.TemporaryPath()) {}
    // The next write fails (it removes the link, as it removes any temporary file it gave up on).
    void FailNextWrite() const {
        std::filesystem::remove(_temporary);
        std::filesystem::create_symlink("/dev/full", _temporary);
    }

private:
    std::filesystem::path _temporary;
};
}  // namespace

TEST(SaveNotice, ShowsWhileSavesFailOverTheMenuAndALevelAndHidesAtTheFirstSaveThatSucceeds) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    RunnerSession session;
    session.Must("wait 3");
    Json state = session.State();
    EXPECT_EQ(state["saving"], (Json{{"ok", true}, {"reason", nullptr}}));
    EXPECT_EQ(Notice(session.scene()), "");

    ASSERT_NE(session.runner().game().fileStore(), nullptr);
    const FullDisk disk(*session.runner().game().fileStore());
    disk.FailNextWrite();
    EXPECT_FALSE(session.Do("setint Coins 300")["ok"]);  // the runner answers that it was not saved
    session.Must("frames 1");
    state = session.State();
    EXPECT_EQ(state["saving"], (Json{{"ok", false}, {"reason", "No space left on device"}}));
    EXPECT_TRUE(Lists(state["screens"], "MainMenu"));
    EXPECT_TRUE(Lists(state["screens"], "SaveNotice"));
    EXPECT_EQ(Notice(session.scene()), "Progress is not being saved: No space left on device");
    // It lasts: frames later, and into a level whose start fails to save too.
    session.Must("wait 2");
    session.Must("press Play");
    disk.FailNextWrite();
    session.Must("buildline 1|2|1|33");
    session.Must("wait 3");
    state = session.State();
    EXPECT_EQ(state["state"], "OnPlay");
    EXPECT_TRUE(Lists(state["screens"], "InLevelDisplay"));
    EXPECT_EQ(state["saving"]["ok"], false);
    EXPECT_EQ(Notice(session.scene()), "Progress is not being saved: No space left on device");
    // The notice takes no touch: the buttons under it still answer.
    EXPECT_FALSE(Lists(state["buttons"], "SaveNotice"));

    // Room again: the next save gets through, and the notice goes.
    session.Must("setint Coins 300");
    session.Must("frames 1");
    state = session.State();
    EXPECT_EQ(state["saving"], (Json{{"ok", true}, {"reason", nullptr}}));
    EXPECT_FALSE(Lists(state["screens"], "SaveNotice"));
    EXPECT_EQ(Notice(session.scene()), "");
    session.Must("restart kill");
    EXPECT_EQ(session.Must("get Coins")["value"], 300);
}

// A store the system will not let the game read starts the game with the notice naming why,
// keeps the store untouched through a whole session and a clean quit, and gives it back once
// it can be read.
TEST(SaveNotice, AStoreThatCannotBeReadStartsTheGameWithItsReasonAndComesBackWhenItCan) {
    ScratchDirectory dir;
    const std::filesystem::path store = dir.Path() / "prefs.json";
    std::filesystem::create_directory(store);  // a folder where the store should be
    ScratchDirectory::Write(store / "note", "the player's folder");
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    {
        RunnerSession session(options);
        session.Must("wait 3");
        const Json state = session.State();
        EXPECT_EQ(state["saving"], (Json{{"ok", false}, {"reason", "prefs.json: not a regular file"}}));
        EXPECT_EQ(Notice(session.scene()), "Progress is not being saved: prefs.json: not a regular file");
        session.Must("press Play");
        session.Must("wait 3");
        EXPECT_EQ(session.State()["state"], "OnPlay");
        session.Must("restart");
        EXPECT_EQ(session.State()["saving"]["ok"], false);
    }
    EXPECT_TRUE(std::filesystem::is_directory(store));
    EXPECT_EQ(ScratchDirectory::Read(store / "note"), "the player's folder");
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    }

    // Mended: the folder moved away and the real store put back.
    std::filesystem::rename(store, dir.Path() / "moved");
    ScratchDirectory::Write(store, R"({"Coins": 5000, "Sound": 0})");
    RunnerSession again(options);
    again.Must("wait 3");
    EXPECT_EQ(again.State()["saving"]["ok"], true);
    EXPECT_EQ(again.Must("get Coins")["value"], 5000);
}

// The data folder removed while the game runs (the player cleared the game's data): the next
// save puts the store back, and the next event starts the event log again beside it.
TEST(DataFolder, RemovedMidRunTheStoreAndTheEventLogComeBack) {
    RunnerSession session;
    session.Must("wait 3");
    const std::filesystem::path data = session.dir().Path();
    ASSERT_TRUE(std::filesystem::exists(data / "events.jsonl"));
    std::filesystem::remove_all(data);
    session.Must("press Play");
    session.Must("buildline 1|1|1|3");
    session.Must("wait 2");
    session.Must("tapcell 0 0 0");
    session.Must("wait 1.5");
    EXPECT_EQ(session.State()["saving"]["ok"], true);
    ASSERT_TRUE(std::filesystem::exists(data / "prefs.json"));
    ASSERT_TRUE(std::filesystem::exists(data / "events.jsonl"));
    EXPECT_NE(ScratchDirectory::Read(data / "events.jsonl").find("\"name\":\"Level_Win\""), std::string::npos);
}
