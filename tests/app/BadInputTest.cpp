// Whatever the game's files hold, the next start plays: one case per kind of file (the store,
// the profile and the saved level inside it, a levels file, the SDK settings, the remote values)
// and per fault (deep nesting, oversized, not a regular file, unreadable, truncated, binary, a
// byte-order mark, sizes at and past the bounds). Each case starts the game through the runner on
// that file, presses Play and expects a level in play, the warning that names the fault, and the
// damaged file or text kept.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;
namespace fs = std::filesystem;

enum class Kept {
    Nothing,        // the file is fine, or the game never writes it: it stays as it was
    StoreAside,     // prefs.json moved to prefs.json.unreadable-1
    StoreLeft,      // the system would not let prefs.json be read: left where it is, never written
    ProfileKey,     // the profile text kept under PlayerData.unreadable-1
    SavedLevelKey,  // the saved level kept under currentLevelData.unreadable-1
    StoreCopy,      // prefs.json read in part, copied as it was to prefs.json.partly-read-1
};

struct Case {
    const char* what;
    // Writes the bad input into the data directory; returns the levels file to use, if any.
    std::function<fs::path(const fs::path& data, const fs::path& scratch)> make;
    const char* warning;  // a part of the warning that names the fault; empty: none expected
    Kept kept;
    int level = 0;                // the level in play after the start; 0: any
    std::size_t maxLogLines = 0;  // at most this many log lines from the start; 0: any number
};

std::string Deep(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Profile(const std::string& levelData) {
    return R"({"LevelEasy":3,"LevelMedium":11,"LevelHard":31,"currentLevelData":")" + levelData +
           R"(","currentRank":1,"currentBoxOfRank":0,"Coins":400,"SkinIndex":0,"TrailIndex":0,"Skins":[1,0,0,0,0,0,0,0,0,0],"Trails":[1,0,0,0,0,0,0,0]})";
}

// That profile with some of its members changed.
std::string Profile(const std::string& levelData, const Json& changes) {
    Json profile = Json::parse(Profile(levelData));
    profile.update(changes);
    return profile.dump();
}

// Text padded with spaces, which every reader skips, to exactly `size` bytes.
std::string PaddedTo(std::string text, std::size_t size) {
    text.resize(size, ' ');
    return text;
}

// A store holding that profile, as the game writes it.
std::string Store(const std::string& profile) { return Json{{"PlayerData", profile}}.dump(); }

fs::path Write(const fs::path& file, const std::string& bytes) {
    ScratchDirectory::Write(file, bytes);
    return file;
}

fs::path Fifo(const fs::path& file) {
    ::mkfifo(file.c_str(), 0644);
    return file;
}

// One free box in the first cell of a grid of these sides.
std::string LevelLine(int depth, int width, int height) {
    const std::size_t cells = static_cast<std::size_t>(depth) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return std::to_string(depth) + "|" + std::to_string(width) + "|" + std::to_string(height) + "|3" + std::string(cells - 1, '0');
}

std::vector<Case> Cases() {
    const std::string big(17u << 20, ' ');
    const std::string binary("\x00\x9f\xff\x12{\x01\x7f[\"\xc3", 10);
    const auto store = [](std::string bytes) {
        return [bytes](const fs::path& data, const fs::path&) {
            Write(data / "prefs.json", bytes);
            return fs::path();
        };
    };
    const auto inData = [](const char* name, std::string bytes) {
        return [name, bytes](const fs::path& data, const fs::path&) {
            Write(data / name, bytes);
            return fs::path();
        };
    };
    const auto levels = [](std::string bytes) {
        return [bytes](const fs::path&, const fs::path& scratch) { return Write(scratch / "levels.txt", bytes); };
    };
    const auto saved = [](std::string levelData) {
        return [levelData](const fs::path& data, const fs::path&) {
            Write(data / "prefs.json", Store(Profile(levelData)));
            return fs::path();
        };
    };
    // The bounds the README gives: the store and a levels file 16 MB, sdk.json and the remote
    // values 1 MB.
    const std::size_t storeBound = 16u << 20;
    const std::size_t levelsBound = 16u << 20;
    const std::size_t settingsBound = 1u << 20;
    const auto levelsAndSaved = [](std::string bytes, std::string levelData) {
        return [bytes, levelData](const fs::path& data, const fs::path& scratch) {
            Write(data / "prefs.json", Store(Profile(levelData)));
            return Write(scratch / "levels.txt", bytes);
        };
    };
    std::string oneGoodLine = LevelLine(1, 1, 1) + "\n";
    for (int i = 0; i < 1'000'000; ++i) oneGoodLine += "x|y\n";
    std::vector<Case> cases = {
        // The store file.
        {"store nested deep", store("{\"PlayerData\": " + Deep(100000) + "}"), "nested deeper than", Kept::StoreAside},
        {"store oversized", store("{\"Sound\": 1}" + big), "larger than", Kept::StoreAside},
        {"store is a named pipe", [](const fs::path& d, const fs::path&) { Fifo(d / "prefs.json"); return fs::path(); },
         "not a regular file", Kept::StoreLeft},
        {"store is a directory", [](const fs::path& d, const fs::path&) { fs::create_directory(d / "prefs.json"); return fs::path(); },
         "not a regular file", Kept::StoreLeft},
        {"store is a dangling link", [](const fs::path& d, const fs::path&) { fs::create_symlink(d / "gone", d / "prefs.json"); return fs::path(); },
         "No such file or directory", Kept::StoreLeft},
        {"store truncated", store(Store(Profile("3")).substr(0, 40)), "is not valid JSON", Kept::StoreAside},
        {"store binary", store(binary), "is not valid JSON", Kept::StoreAside},
        {"store with a byte-order mark", store("\xEF\xBB\xBF" + Store(Profile("3"))), "", Kept::Nothing, 3},
        {"store at its size bound", store(PaddedTo(Store(Profile("3")), storeBound)), "", Kept::Nothing, 3},
        {"store one byte past its bound", store(PaddedTo(Store(Profile("3")), storeBound + 1)), "larger than",
         Kept::StoreAside},
        {"store holding the profile twice",
         store("{\"PlayerData\": " + Json(Profile("5")).dump() + ", \"PlayerData\": " + Json(Profile("7")).dump() + "}"),
         "holds PlayerData more than once; the last is read", Kept::StoreCopy, 7},
        // The profile text inside a good store.
        {"profile nested deep", store(Store("{\"LevelEasy\": " + Deep(100000) + "}")), "nested deeper than", Kept::ProfileKey},
        {"profile truncated", store(Store(Profile("3").substr(0, 30))), "kept under PlayerData.unreadable-1",
         Kept::ProfileKey, 1},
        {"profile binary", store(Store(std::string("\x01\x02{\x7f\x00", 5))), "kept under PlayerData.unreadable-1",
         Kept::ProfileKey},
        {"profile with coins below zero", store(Store(Profile("3", {{"Coins", -5}}))), "Coins -5 is below 0",
         Kept::ProfileKey, 3},
        {"profile naming a member twice", store(Store(R"({"Coins":9,)" + Profile("3").substr(1))),
         "Coins is there more than once", Kept::ProfileKey, 3},
        // The saved level in progress inside the profile.
        {"saved level at the largest sides", saved("3,50,20,20,20|3" + std::string(7999, '0')), "", Kept::Nothing, 3},
        {"saved level past the largest side", saved("3,50,21,1,1|3" + std::string(20, '0')), "a size above 20",
         Kept::SavedLevelKey, 3},
        {"saved level sizes overflowing", saved("3,50,65536,65536,1|3"), "a size above 20", Kept::SavedLevelKey, 3},
        {"saved level truncated", saved("3,50,3,1,2|30"), "cell count does not match", Kept::SavedLevelKey, 3},
        {"saved level binary", saved("3,\\u0001|\\u00ff"), "does not read", Kept::SavedLevelKey, 3},
        {"saved level that does not read, in the medium band",
         store(Store(Profile("3,\\u0001", {{"LevelEasy", 11}, {"LevelMedium", 14}}))), "starting level 14",
         Kept::SavedLevelKey, 14},
        // A levels file of one's own.
        {"levels oversized", levels(LevelLine(1, 1, 1) + "\n" + big), "larger than", Kept::Nothing},
        {"levels a named pipe", [](const fs::path&, const fs::path& s) { return Fifo(s / "levels.txt"); },
         "not a regular file", Kept::Nothing},
        {"levels binary", levels(binary), "Using the shipped levels instead", Kept::Nothing},
        {"levels truncated", levels("2|3|1|30"), "Using the shipped levels instead", Kept::Nothing},
        {"levels with a byte-order mark", levels("\xEF\xBB\xBF" + LevelLine(1, 2, 1) + "\n"), "", Kept::Nothing, 1},
        {"levels at the largest sides", levels(LevelLine(20, 20, 20) + "\n"), "", Kept::Nothing, 1},
        {"levels past the largest side", levels(LevelLine(1, 21, 1) + "\n"), "is not from 1 to 20", Kept::Nothing},
        {"levels at the size bound", levels(PaddedTo(LevelLine(1, 2, 1) + "\n", levelsBound)), "", Kept::Nothing, 1},
        {"levels one byte past the size bound", levels(PaddedTo(LevelLine(1, 2, 1) + "\n", levelsBound + 1)),
         "larger than", Kept::Nothing},
        // A saved level far down the million bad lines: the nearest good one, found at once, and
        // a few lines of log.
        {"levels of one good line and a million bad ones", levelsAndSaved(oneGoodLine, "500000"),
         "more levels whose lines do not parse", Kept::Nothing, 1, 12},
        // The SDK settings.
        {"settings nested deep", inData("sdk.json", "{\"ads\": " + Deep(100000) + "}"), "nested deeper than", Kept::Nothing},
        {"settings oversized", inData("sdk.json", "{}" + big), "larger than", Kept::Nothing},
        {"settings a named pipe", [](const fs::path& d, const fs::path&) { Fifo(d / "sdk.json"); return fs::path(); },
         "not a regular file", Kept::Nothing},
        {"settings binary", inData("sdk.json", binary), "sdk settings", Kept::Nothing},
        {"settings with a byte-order mark", inData("sdk.json", "\xEF\xBB\xBF{\"ads\": {\"fill\": 1}}"), "", Kept::Nothing},
        {"settings at the size bound", inData("sdk.json", PaddedTo("{}", settingsBound)), "", Kept::Nothing},
        {"settings one byte past the size bound", inData("sdk.json", PaddedTo("{}", settingsBound + 1)), "larger than",
         Kept::Nothing},
        // The remote values.
        {"remote values nested deep", inData("remote.json", "{\"AOA_OPEN\": " + Deep(100000) + "}"), "nested deeper than",
         Kept::Nothing},
        {"remote values oversized", inData("remote.json", "{}" + big), "larger than", Kept::Nothing},
        {"remote values a named pipe", [](const fs::path& d, const fs::path&) { Fifo(d / "remote.json"); return fs::path(); },
         "not a regular file", Kept::Nothing},
        {"remote values at the size bound", inData("remote.json", PaddedTo(R"({"ADS_INTERVAL": 30})", settingsBound)), "",
         Kept::Nothing},
        {"remote values one byte past the size bound", inData("remote.json", PaddedTo("{}", settingsBound + 1)),
         "larger than", Kept::Nothing},
        {"remote interval negative", inData("remote.json", R"({"ADS_INTERVAL": -30})"), "from 0 to 86400", Kept::Nothing},
        {"remote values truncated", inData("remote.json", R"({"ADS_INTERVAL": 3)"), "is not a JSON object", Kept::Nothing},
    };
    if (::geteuid() != 0) {  // permissions bind everyone but root
        cases.push_back({"store without read permission",
                         [](const fs::path& d, const fs::path&) {
                             const fs::path file = Write(d / "prefs.json", Store(Profile("3")));
                             fs::permissions(file, fs::perms::none);
                             return fs::path();
                         },
                         "Permission denied", Kept::StoreLeft});
    }
    return cases;
}
}  // namespace

TEST(BadInput, EveryDamagedFileStartsAPlayableGameWithItsWarningAndTheFileKept) {
    int tried = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ScratchDirectory scratch;
        const fs::path data = scratch.Path() / "data";
        fs::create_directory(data);
        const fs::path levelsFile = c.make(data, scratch.Path());
        const bool storeWasFile = fs::is_regular_file(data / "prefs.json");
        const fs::file_type storeTypeBefore = fs::symlink_status(data / "prefs.json").type();
        const std::string storeBefore = storeWasFile ? ScratchDirectory::Read(data / "prefs.json") : "";

        LogCapture log;
        RunnerOptions options;
        options.game.dataDir = data;
        options.game.levelsFile = levelsFile;
        {
            HeadlessRunner runner(options);
            bool quit = false;
            runner.Execute("wait 1", quit);
            EXPECT_TRUE(runner.Execute("press Play", quit)["ok"]);
            runner.Execute("wait 6", quit);
            const Json state = Json::parse(runner.Execute("state", quit).dump(-1, ' ', false, Json::error_handler_t::replace));
            EXPECT_EQ(state["state"], "OnPlay") << state["screens"];
            EXPECT_GT(state["remain"].get<int>(), 0);
            if (c.level != 0) {
                EXPECT_EQ(state["level"], c.level);
            }
            if (c.warning[0] != '\0') {
                EXPECT_TRUE(log.Contains(c.warning)) << "warnings: " << testing::PrintToString(log.Lines());
            } else {
                EXPECT_FALSE(log.Contains("larger than")) << "within its bound";
            }
            if (c.maxLogLines != 0) {
                EXPECT_LE(log.Lines().size(), c.maxLogLines) << testing::PrintToString(log.Lines());
            }
            // What could not be read stays in the store for good: it is on disk after a kill.
            runner.Execute("restart kill", quit);
            const auto stored = [&](const char* prefix) {
                return runner.Execute(std::string("get ") + prefix + "1", quit)["value"];
            };
            EXPECT_EQ(stored("PlayerData.unreadable-").is_string(), c.kept == Kept::ProfileKey);
            EXPECT_EQ(stored("currentLevelData.unreadable-").is_string(), c.kept == Kept::SavedLevelKey);
        }
        if (c.kept == Kept::StoreLeft) {
            EXPECT_EQ(fs::symlink_status(data / "prefs.json").type(), storeTypeBefore) << "the unreadable store was replaced";
        }
        const fs::path aside = data / "prefs.json.unreadable-1";
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), c.kept == Kept::StoreAside);
        if (c.kept == Kept::StoreAside && storeWasFile) {
            EXPECT_EQ(ScratchDirectory::Read(aside), storeBefore);
        }
        const fs::path copy = data / "prefs.json.partly-read-1";
        EXPECT_EQ(fs::exists(fs::symlink_status(copy)), c.kept == Kept::StoreCopy);
        if (c.kept == Kept::StoreCopy) {
            EXPECT_EQ(ScratchDirectory::Read(copy), storeBefore);
        }
        if (!levelsFile.empty()) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(levelsFile))) << "a levels file is never touched";
        }
        ++tried;
    }
    std::printf("bad inputs tried: %d\n", tried);
}
