// The game saves in the background; going to the background and quitting wait for that save, so
// a phone that ends the app there, or the end of the run itself, loses nothing of the last tap.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/RunnerCommands.h"
#include "engine/ScratchDirectory.h"
#include "engine/device/Application.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {
using Json = nlohmann::json;

// The level in progress as the store's file holds it now.
std::string SavedLevelOnDisk(const std::filesystem::path& data) {
    const Json file = Json::parse(ScratchDirectory::Read(data / "prefs.json"), nullptr, false);
    if (!file.is_object() || !file.contains("PlayerData")) return "";
    const Json profile = Json::parse(file["PlayerData"].get<std::string>(), nullptr, false);
    return profile.is_object() ? profile.value("currentLevelData", "") : "";
}
}  // namespace

TEST(SaveOnTheWayOut, TheLastTapIsOnDiskOnceTheGameIsInTheBackgroundOrHasQuit) {
    struct Case {
        const char* name;
        std::function<void(Game&)> leave;
    };
    const std::vector<Case> cases = {
        {"going to the background", [](Game& game) { game.scene().GetService<Application>()->SetPaused(true); }},
        {"quitting", [](Game& game) { game.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        ScratchDirectory::Write(dir.Path() / "levels.txt", "1|2|1|33\n1|2|1|33\n");
        RunnerOptions options;
        options.game.dataDir = dir.Path() / "data";
        options.game.levelsFile = dir.Path() / "levels.txt";
        // A slow disk: every write takes a while before its rename.
        options.game.storeWriteHook = [](WriteStep step) {
            if (step == WriteStep::TemporaryFlushed) std::this_thread::sleep_for(std::chrono::milliseconds(60));
            return true;
        };
        HeadlessRunner runner(options);
        bool quit = false;
        for (const char* command : {"wait 1", "press Play", "wait 2.5"}) ASSERT_TRUE(runner.Execute(command, quit)["ok"]);
        ASSERT_EQ(SavedLevelOnDisk(options.game.dataDir), "1,102,2,1,1|33");

        // The tap as its recognizer makes it, without the runner's wait after a command.
        Game& game = runner.game();
        ASSERT_TRUE((*ExecuteGameCommand(game, "tapcell", {"0", "0", "0"}))["ok"]);
        c.leave(game);
        EXPECT_EQ(SavedLevelOnDisk(options.game.dataDir), "1,101,2,1,1|03");
    }
}
