// A levels file or a settings file the system will not let the game read (here a folder in its
// place, which binds root too; tests/app/save-faults-test.sh has the permission case as a user
// who is not root) starts a playable game with the main menu's notice naming the file and the
// system's words, whenever the menu is on view. The file is left exactly as it is, nothing is
// put aside in its name, and once it can be read the next start uses it and says nothing. A file
// that was read and does not parse is another matter: the game falls back as before, with a
// warning and no notice.
#include "app/RunnerSession.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;
namespace fs = std::filesystem;

bool Has(const Json& list, const std::string& name) { return std::find(list.begin(), list.end(), name) != list.end(); }

struct Case {
    const char* name;     // the file, in the data folder but for the levels file
    bool levels;          // given by --levels rather than found in the data folder
    const char* content;  // what it holds once it can be read
    const char* notice;   // the notice's first words while it cannot
    // Whether the game plays with the content once it can read it.
    std::function<bool(RunnerSession&, const LogCapture&)> used;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"levels.txt", true, "1|2|1|33\n1|3|1|333\n", "Levels could not be read; the shipped ones play.",
         [](RunnerSession& game, const LogCapture&) {
             game.Must("press Play");
             game.Must("play 2");
             return game.State()["cells"] == "333";
         }},
        {"sdk.json", false, R"({"ads": {"fill": 0}})", "Settings could not be read; the defaults apply.",
         [](RunnerSession& game, const LogCapture&) { return !Has(game.State()["ads"], "AdBanner"); }},
        {"remote.json", false, R"({"ADS_INTERVAL": 45})", "Settings could not be read; the defaults apply.",
         [](RunnerSession&, const LogCapture& log) { return log.Contains("Remote data loaded"); }},
    };
    return cases;
}

RunnerOptions Start(const ScratchDirectory& dir, const Case& c) {
    RunnerOptions options;
    options.game.dataDir = dir.Path() / "data";
    if (c.levels) options.game.levelsFile = dir.Path() / c.name;
    return options;
}

fs::path FileOf(const ScratchDirectory& dir, const Case& c) { return (c.levels ? dir.Path() : dir.Path() / "data") / c.name; }

// The names beside the file that begin with its own: what a move aside or a copy would leave.
std::vector<std::string> NamesLike(const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != file.filename().string() && name.rfind(file.filename().string(), 0) == 0) names.push_back(name);
    }
    return names;
}
}  // namespace

TEST(UnreadableFiles, AFolderInPlaceOfALevelsOrSettingsFileIsToldLeftAsItIsAndUsedOnceMended) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        fs::create_directory(dir.Path() / "data");
        const fs::path file = FileOf(dir, c);
        fs::create_directory(file);
        ScratchDirectory::Write(file / "note", "the player's own");
        {
            RunnerSession game(Start(dir, c));
            game.Must("wait 3");
            Json state = game.State();
            ASSERT_TRUE(Has(state["screens"], "MainMenu"));
            EXPECT_EQ(state["notice"], std::string(c.notice) + " " + c.name + ": not a regular file");
            game.Must("press Play");
            game.Must("wait 3");
            state = game.State();
            EXPECT_EQ(state["state"], "OnPlay");
            EXPECT_EQ(state["notice"], nullptr) << "the notice goes with the menu";
            // The game goes without the file all along: back on the menu, it says so again.
            game.Must("press PauseButton");
            game.Must("wait 1");
            game.Must("press MenuButton");
            game.Must("wait 1");
            EXPECT_EQ(game.State()["notice"], std::string(c.notice) + " " + c.name + ": not a regular file");
            // A quit's saves and a relaunch touch it no more than the start did.
            game.Must("restart");
            game.Must("wait 3");
            EXPECT_NE(game.State()["notice"], nullptr);
        }
        EXPECT_TRUE(fs::is_directory(file));
        EXPECT_EQ(ScratchDirectory::Read(file / "note"), "the player's own");
        EXPECT_EQ(NamesLike(file), std::vector<std::string>{});

        // Mended: the folder moved away, the file put in its place.
        fs::rename(file, dir.Path() / "moved");
        ScratchDirectory::Write(file, c.content);
        LogCapture log;
        RunnerSession game(Start(dir, c));
        game.Must("wait 3");
        EXPECT_EQ(game.State()["notice"], nullptr);
        EXPECT_TRUE(c.used(game, log));
        EXPECT_EQ(ScratchDirectory::Read(file), c.content);
    }
}

// Read, but not what the game can use: the fallback and the warning of before, no notice.
TEST(UnreadableFiles, AFileThatWasReadButDoesNotParseIsNoUnreadableFile) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        fs::create_directory(dir.Path() / "data");
        const fs::path file = FileOf(dir, c);
        ScratchDirectory::Write(file, "{\x01 not what it should be");
        LogCapture log;
        RunnerSession game(Start(dir, c));
        game.Must("wait 3");
        EXPECT_TRUE(Has(game.State()["screens"], "MainMenu"));
        EXPECT_EQ(game.State()["notice"], nullptr);
        const std::vector<std::string>& warnings = log.Lines();
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& line) { return line.find(c.name) != std::string::npos; }))
            << "a warning names the file: " << testing::PrintToString(warnings);
        game.Must("press Play");
        game.Must("wait 3");
        EXPECT_EQ(game.State()["state"], "OnPlay");
        EXPECT_EQ(ScratchDirectory::Read(file), "{\x01 not what it should be");
        EXPECT_EQ(NamesLike(file), std::vector<std::string>{});
    }
}

// A shared level given at the start shares the menu's message: one that cannot be played is told
// first, and one that plays at once hides the menu; either way the files are told on the menu after.
TEST(UnreadableFiles, ASharedLevelAtTheStartDoesNotHideThemForGood) {
    constexpr const char* SETTINGS = "Settings could not be read; the defaults apply. sdk.json: not a regular file";
    for (const char* line : {"1|2|1|65", "1|2|1|33"}) {
        SCOPED_TRACE(line);
        RunnerOptions options;
        options.game.sharedLevel = line;
        RunnerSession game(options);
        fs::create_directory(game.dir().Path() / "sdk.json");
        game.Must("restart kill");  // started again, on the folder in place
        game.Must("wait 3");
        const Json start = game.State();
        if (Has(start["screens"], "MainMenu")) {
            EXPECT_EQ(start["notice"].get<std::string>().rfind("This level cannot be played:", 0), 0u) << start["notice"];
            game.Must("press Play");
        } else {
            EXPECT_EQ(start["mode"], "shared");
        }
        game.Must("wait 3");
        game.Must("press PauseButton");
        game.Must("wait 1");
        game.Must("press MenuButton");
        game.Must("wait 1");
        EXPECT_EQ(game.State()["notice"], SETTINGS);
    }
}
