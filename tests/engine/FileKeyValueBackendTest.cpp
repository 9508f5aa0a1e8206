/*
 * Runs the key-value store against real files in a scratch folder and checks what survives saving,
 * reloading, failed writes and damaged content. Most tests open a store, change it, save, and then
 * open a second store on the same folder, which knows only what reached the disk. Write hooks stop
 * or delay a save at a chosen step, to stand for a crash or a slow disk. The last tests hand saves
 * to the backend's writer thread, where Save only queues the values and Flush waits for the
 * outcome.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ScratchDirectory.h"
#include "engine/store/FileKeyValueBackend.h"
#include "engine/store/KeyValueStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace {
class FileStore : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    // Initialised from `scratch`, so it has to stay declared after it.
    std::filesystem::path file = scratch.Path() / "prefs.json";

    // Each call builds a new backend on the same folder, which makes a second Open act as a
    // relaunch of the game. Without WriteInBackground a save is finished, or has failed, by the
    // time Save returns.
    KeyValueStore Open(AtomicWriteHook hook = {}) {
        auto backend = std::make_unique<FileKeyValueBackend>(scratch.Path());
        backend->SetWriteHook(std::move(hook));
        return KeyValueStore(std::move(backend));
    }
    // The name a set-aside file gets: Aside(1) is prefs.json.unreadable-1, and Aside(1,
    // "partly-read") is prefs.json.partly-read-1.
    std::filesystem::path Aside(int n, const std::string& why = "unreadable") const {
        std::filesystem::path aside = file;
        aside += "." + why + "-" + std::to_string(n);
        return aside;
    }
};
}  // namespace

TEST_F(FileStore, MissingFileIsAnEmptyStoreWithoutComplaint) {
    LogCapture log;
    const KeyValueStore store = Open();
    EXPECT_TRUE(store.Keys().empty());
    // A first launch has no file, so its absence must not be logged as a problem.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileStore, SaveThenReloadKeepsEveryValueAndType) {
    {
        KeyValueStore store = Open();
        // The values sit at the limits of their types: the ends of int, the largest float, and the
        // smallest float above zero, negated. A text form with too few digits or too narrow a
        // range would change them.
        store.SetInt("Low", INT_MIN);
        store.SetInt("High", INT_MAX);
        store.SetFloat("Whole", 1.0f);
        store.SetFloat("Tenth", 0.1f);
        store.SetFloat("Largest", FLT_MAX);
        store.SetFloat("Tiny", -FLT_TRUE_MIN);
        store.SetString("PlayerData", R"({"coins":600,"currentLevelData":"3 3 3\n0120"})");
        store.SetString("Empty", "");
        store.SetString("Accents", "caf\xC3\xA9 \xE2\x9C\x93");
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    const KeyValueStore reloaded = Open();
    EXPECT_EQ(reloaded.GetInt("Low"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("High"), INT_MAX);
    EXPECT_EQ(reloaded.GetFloat("Whole", 9.0f), 1.0f);
    // Asking for an int gives the fallback 9, because 1.0 must not come back from the file as the
    // integer 1.
    EXPECT_EQ(reloaded.GetInt("Whole", 9), 9);  // still a float, not an int
    EXPECT_EQ(reloaded.GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("Largest"), FLT_MAX);
    EXPECT_EQ(reloaded.GetFloat("Tiny"), -FLT_TRUE_MIN);
    EXPECT_EQ(reloaded.GetString("PlayerData"), R"({"coins":600,"currentLevelData":"3 3 3\n0120"})");
    // The fallback "x" tells a stored empty string from a missing key.
    EXPECT_EQ(reloaded.GetString("Empty", "x"), "");
    EXPECT_EQ(reloaded.GetString("Accents"), "caf\xC3\xA9 \xE2\x9C\x93");
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    // Ten keys were set and one deleted before the save.
    EXPECT_EQ(reloaded.Keys().size(), 9u);
}

TEST_F(FileStore, SaveCreatesAMissingDataDirectory) {
    auto backend = std::make_unique<FileKeyValueBackend>(scratch.Path() / "deep" / "pillar");
    // Asked for before the backend is moved into the store, after which this pointer is null.
    const std::filesystem::path target = backend->FilePath();
    KeyValueStore store(std::move(backend));
    store.SetInt("Sound", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::exists(target));
}

TEST_F(FileStore, CrashBeforeTheRenameLeavesTheOldStoreIntact) {
    {
        KeyValueStore store = Open();
        store.SetInt("Coins", 100);
        store.SetString("PlayerData", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ScratchDirectory::Read(file);
    std::filesystem::path temporary;
    {
        // Shows that Save failed at the intended step; without it, a failure earlier in the write
        // would pass the test as well.
        bool reachedCrashPoint = false;
        auto backend = std::make_unique<FileKeyValueBackend>(scratch.Path());
        temporary = backend->TemporaryPath();
        backend->SetWriteHook([&](WriteStep step) {
            // Returning true lets the write go on, and false abandons it at that step. Here the
            // new content is already complete in the temporary file, but the rename has not put it
            // in the store's place.
            if (step != WriteStep::TemporaryFlushed) return true;
            reachedCrashPoint = true;
            return false;  // the process dies here
        });
        KeyValueStore store(std::move(backend));
        store.SetInt("Coins", 999);
        store.DeleteKey("PlayerData");
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(reachedCrashPoint);
    }
    // Compared byte for byte, so neither the new coin count nor the deleted key may have reached
    // the real file.
    EXPECT_EQ(ScratchDirectory::Read(file), before);
    EXPECT_TRUE(std::filesystem::exists(temporary));  // left behind, as by a real crash

    KeyValueStore relaunched = Open();
    EXPECT_EQ(relaunched.GetInt("Coins"), 100);
    EXPECT_EQ(relaunched.GetString("PlayerData"), "old");
    // The next save goes through despite the leftover temporary file.
    relaunched.SetInt("Coins", 101);
    ASSERT_TRUE(relaunched.Save());
    EXPECT_EQ(Open().GetInt("Coins"), 101);
}

// Every writer has a temporary file of its own: two stores on one folder (two games that bypass
// the folder's lock) never write into one file, and a reader never finds a torn store.
TEST_F(FileStore, TwoWritersOfOneFileNeverShareATemporaryFileNorTearTheStore) {
    FileKeyValueBackend first(scratch.Path());
    FileKeyValueBackend second(scratch.Path());
    EXPECT_NE(first.TemporaryPath(), second.TemporaryPath());
    // The temporary file must share the store's folder: a rename replaces a file in one step only
    // within one file system.
    EXPECT_EQ(first.TemporaryPath().parent_path(), file.parent_path());
    first.WriteInBackground();
    second.WriteInBackground();
    const std::string padding(20000, 'x');  // a write long enough to overlap the other's
    std::thread reader([&] {
        for (int i = 0; i < 400; ++i) {
            std::string error;
            // Until the first write has landed there is no file to read, and such a round is
            // simply skipped.
            if (const std::optional<std::string> bytes = ReadFile(file, FileKeyValueBackend::MAX_FILE_BYTES, error)) {
                // Parsing without exceptions turns broken JSON into a discarded value, which is
                // not an object, so a half-written file fails here.
                ASSERT_TRUE(nlohmann::json::parse(*bytes, nullptr, false).is_object()) << bytes->size() << " bytes";
            }
        }
    });
    for (int i = 0; i < 200; ++i) {
        first.Save({{"Writer", 1}, {"Padding", padding}, {"Round", i}});
        second.Save({{"Writer", 2}, {"Padding", padding}, {"Round", i}});
    }
    // Both queues are emptied before the final load. Either writer may have come last, so only the
    // number of keys is checked: one writer's complete set of Writer, Padding and Round.
    EXPECT_TRUE(first.Flush());
    EXPECT_TRUE(second.Flush());
    reader.join();
    const KeyValueMap last = FileKeyValueBackend(scratch.Path()).Load();
    EXPECT_EQ(last.size(), 3u);
}

// A crash mid-write leaves the temporary file behind; the next start removes those of processes
// that are gone and leaves a running writer's alone.
TEST_F(FileStore, LoadRemovesTheTemporaryFilesOfWritersThatAreGone) {
    // A child that exits at once supplies a process id that was real and is now gone. It also has
    // to be waited for, since an unreaped child still occupies its id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    std::filesystem::path gone = file;
    // Temporary names end in the writer's process id and a number, which is how a load can tell
    // whose file it has found.
    gone += ".tmp-" + std::to_string(child) + "-1";
    // Carries this test's own process id, so its writer counts as still running.
    const std::filesystem::path running = TemporaryPathFor(file, 7);
    // Belongs to a different file in the same folder, so loading prefs.json must leave it alone
    // whatever process its name gives.
    std::filesystem::path other = scratch.Path() / "events.jsonl.tmp-1-1";
    for (const auto& path : {gone, running, other}) ScratchDirectory::Write(path, "half a store");
    FileKeyValueBackend(scratch.Path()).Load();
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(FileStore, UnreadableFileIsKeptAsideUnchangedAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The third case is a file of no bytes, which is treated as damaged, unlike a missing file.
    // The binary case passes its length of 6, because it begins with a zero byte and would
    // otherwise be cut to nothing.
    const std::vector<Case> cases = {
        {"not JSON", "Sound=1\nVibration=0\n"},
        {"truncated JSON", R"({"Sound": 1, "PlayerData": "{\"coins\":)"},
        {"empty file", ""},
        {"array instead of object", R"([{"Sound": 1}])"},
        {"binary junk", std::string("\x00\x9f\xff\x12{\x01", 6)},
    };
    // All cases in one directory: each corrupt file takes the next free name, earlier ones stay.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ScratchDirectory::Write(file, cases[i].bytes);
        LogCapture log;
        KeyValueStore store = Open();
        EXPECT_TRUE(store.Keys().empty());
        // Cases count from 0 and set-aside names from 1, so the third file lands in
        // prefs.json.unreadable-3.
        const std::filesystem::path aside = Aside(static_cast<int>(i) + 1);
        EXPECT_TRUE(log.Contains(aside.string())) << (log.Lines().empty() ? "" : log.Lines()[0]);

        store.SetInt("Sound", 0);
        ASSERT_TRUE(store.Save());
        // Goes back over every file set aside so far, to show that neither the new one nor the
        // save after it replaced an earlier one.
        for (std::size_t j = 0; j <= i; ++j) EXPECT_EQ(ScratchDirectory::Read(Aside(static_cast<int>(j) + 1)), cases[j].bytes);
        // The fallback 7 differs from the saved 0, so a store that lost the value can't pass.
        EXPECT_EQ(Open().GetInt("Sound", 7), 0);
    }
}

// What the system will not let the game read is no damaged store: it stays where it is, is never
// written over, and says why saves are off; once it is gone from the store's place they go on.
TEST_F(FileStore, AFileTheSystemWillNotLetBeReadIsLeftAsItIsAndNeverSavedOver) {
    std::filesystem::create_directory(file);  // a folder in the store's place
    ScratchDirectory::Write(file / "inside", "kept");
    LogCapture log;
    KeyValueStore store = Open();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(log.Contains("cannot be read (not a regular file)")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(store.SaveProblem(), "prefs.json: not a regular file");
    // The change is kept in memory although the save fails; the later save writes it without it
    // being set again.
    store.SetInt("Sound", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ScratchDirectory::Read(file / "inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    EXPECT_TRUE(store.SaveProblem());

    // Moving the folder away frees the store's place, and the same open store recovers with no
    // reload.
    std::filesystem::rename(file, scratch.Path() / "moved");
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.SaveProblem());
    EXPECT_EQ(Open().GetInt("Sound"), 1);
}

TEST_F(FileStore, ValuesOfAnotherShapeAreSkippedAndTheFileCopied) {
    // Huge is beyond the range of a float, and Wide, at 3000000000, is above the largest int,
    // 2147483647. They are skipped rather than cut down to fit, just like the null, the boolean,
    // the list and the object.
    const std::string bytes = R"({"Sound": 1, "Nothing": null, "Flag": true, "List": [1], "Object": {},
        "Huge": 1e300, "Wide": 3000000000, "Name": "Ann", "Volume": 0.75})";
    ScratchDirectory::Write(file, bytes);
    LogCapture log;
    const KeyValueStore store = Open();
    // The keys come back in alphabetical order, not in the order of the file, where Sound stands
    // before Name.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Name", "Sound", "Volume"}));
    EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
    for (const char* key : {"Nothing", "Flag", "List", "Object", "Huge", "Wide"}) EXPECT_TRUE(log.Contains(key)) << key;
    // A partly readable file is copied and stays in place, whereas an unreadable one is set aside.
    // The copy matters because the next save would write only the values that were understood.
    EXPECT_EQ(ScratchDirectory::Read(file), bytes);
    EXPECT_EQ(ScratchDirectory::Read(Aside(1, "partly-read")), bytes);
}

TEST_F(FileStore, AKeyWrittenTwiceIsReadOnceWithAWarningAndTheFileCopied) {
    const std::string bytes = R"({"PlayerData": "first", "Sound": 1, "PlayerData": "second"})";
    ScratchDirectory::Write(file, bytes);
    LogCapture log;
    KeyValueStore store = Open();
    // The last value wins, so "first" now exists only in the file and its copy; the save below
    // removes it from the file.
    EXPECT_EQ(store.GetString("PlayerData"), "second");
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_TRUE(log.Contains("PlayerData more than once; the last is read")) << testing::PrintToString(log.Lines());
    EXPECT_EQ(ScratchDirectory::Read(Aside(1, "partly-read")), bytes);
    store.SetInt("Sound", 0);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ScratchDirectory::Read(Aside(1, "partly-read")), bytes) << "the other value is never lost";
}

TEST(WriteFileAtomically, ReplacesTheFileOrReportsFailure) {
    ScratchDirectory scratch;
    const std::filesystem::path target = scratch.Path() / "data.bin";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    // The text holds a zero byte, so its length of 7 is given, and the comparison shows that
    // writing does not stop at that byte.
    ASSERT_TRUE(WriteFileAtomically(target, std::string("se\0cond", 7)));
    EXPECT_EQ(ScratchDirectory::Read(target), std::string("se\0cond", 7));

    LogCapture log;
    // The function does not create a missing folder by itself, while a save through the backend
    // does.
    EXPECT_FALSE(WriteFileAtomically(scratch.Path() / "missing" / "data.bin", "x"));
    EXPECT_TRUE(log.Contains("missing"));
}

// The store as the game runs it: every save handed to the backend's writer thread.
namespace {
struct BackgroundStore {
    // The hook is in place before the writer thread is asked for, so the first write already
    // passes through it.
    BackgroundStore(const std::filesystem::path& directory, AtomicWriteHook hook) {
        auto owned = std::make_unique<FileKeyValueBackend>(directory);
        owned->SetWriteHook(std::move(hook));
        owned->WriteInBackground();
        // The store takes ownership on the next line; this plain pointer stays for the counters
        // and paths and is good only as long as the store lives.
        backend = owned.get();
        store = std::make_unique<KeyValueStore>(std::move(owned));
    }
    FileKeyValueBackend* backend = nullptr;
    std::unique_ptr<KeyValueStore> store;
};

// Holds the first write at its start until Release(), so saves queue up behind it.
class FirstWriteHeld {
public:
    // The returned hook runs on the writer thread and keeps a pointer to this object, so the
    // object must outlive the store using it. Declaring it before the store in a test ensures
    // that, as locals are destroyed in reverse order.
    AtomicWriteHook Hook() {
        return [this](WriteStep step) {
            std::unique_lock<std::mutex> lock(_mutex);
            // Only the start of the very first write is held; its later steps and the writes after
            // it pass straight through.
            if (step != WriteStep::Start || _started) return true;
            _started = true;
            _changed.notify_all();
            // Waiting gives up the mutex, which is what lets Release take it and set the flag.
            // Testing the flag also covers a Release that came first and a wake-up without cause.
            _changed.wait(lock, [this] { return _released; });
            return true;
        };
    }
    void WaitUntilStarted() {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return _started; });
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _started = false;
    bool _released = false;
};
}  // namespace

TEST_F(FileStore, InTheBackgroundTheNewestOfTheWaitingSavesReachesTheDisk) {
    FirstWriteHeld held;
    BackgroundStore s(scratch.Path(), held.Hook());
    s.store->SetInt("Coins", 0);
    ASSERT_TRUE(s.store->Save());
    // Needed for the counts below: the first save has to be in the writer's hands before more
    // arrive, or a newer one could replace it while it was still waiting.
    held.WaitUntilStarted();
    for (int coins = 1; coins <= 20; ++coins) {
        s.store->SetInt("Coins", coins);
        ASSERT_TRUE(s.store->Save());                // returns at once: the first write is still held
        EXPECT_EQ(s.store->GetInt("Coins"), coins);  // reads see the newest values meanwhile
    }
    held.Release();
    ASSERT_TRUE(s.store->Flush());
    EXPECT_EQ(Open().GetInt("Coins"), 20);
    // One save of 0 and twenty more make 21. Only two are written: the held one with 0 and then
    // the newest with 20, as each waiting save is replaced by the next.
    EXPECT_EQ(s.backend->SaveCount(), 21);
    EXPECT_EQ(s.backend->WriteCount(), 2);
}

TEST_F(FileStore, AWriteThatFailsInTheBackgroundSaysWhyAndKeepsTheOldStore) {
    {
        KeyValueStore store = Open();
        store.SetInt("Coins", 100);
        ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    BackgroundStore s(scratch.Path(), {});
    // The temporary file's name is taken by a directory: creating it fails, as on a full disk.
    std::filesystem::create_directory(s.backend->TemporaryPath());
    s.store->SetInt("Coins", 200);
    // In the background Save reports only that the values were handed over, so it succeeds here,
    // and the failure first shows in what Flush returns.
    EXPECT_TRUE(s.store->Save());
    EXPECT_FALSE(s.store->Flush());
    EXPECT_TRUE(log.Contains("Is a directory")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(log.Contains("the next save tries again"));
    EXPECT_EQ(s.store->SaveProblem(), "Is a directory");
    // The failure came before any rename, so the file still has the value from the first store.
    EXPECT_EQ(Open().GetInt("Coins"), 100);

    // The backend keeps the same temporary path for its next write, so clearing the name is enough
    // for saving to work again, and a good write also clears the reported problem.
    std::filesystem::remove(s.backend->TemporaryPath());
    s.store->SetInt("Coins", 300);
    ASSERT_TRUE(s.store->Save());
    EXPECT_TRUE(s.store->Flush());
    EXPECT_FALSE(s.store->SaveProblem());
    EXPECT_EQ(Open().GetInt("Coins"), 300);
}

TEST_F(FileStore, LoadWaitsForTheSavesHandedOver) {
    // Every write dawdles before its rename: a read that did not wait would find the old file.
    auto owned = std::make_unique<FileKeyValueBackend>(scratch.Path());
    // The pause falls after the new content is written but before it takes the store's place, so
    // the file is still missing for at least 50 milliseconds after that step begins.
    owned->SetWriteHook([](WriteStep step) {
        if (step == WriteStep::TemporaryFlushed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    owned->WriteInBackground();
    ASSERT_TRUE(owned->Save({{"Coins", 5}}));
    // Called straight after the save with no Flush between them, so the value 5 can be found only
    // if Load itself waits for the writer.
    EXPECT_EQ(owned->Load(), (KeyValueMap{{"Coins", 5}}));
}
