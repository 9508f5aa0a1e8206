/*
 * Exercises a typed key-value store over an in-memory backend. Each test starts from the same
 * three entries, one int, one float and one string, and works through the store. The backend is
 * looked at directly only to tell what has been saved from what is still pending. The last test
 * also captures the log, since a refused or altered value must leave a line there.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueBackend.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {
struct StoreOverMemory {
    std::unique_ptr<MemoryKeyValueBackend> owned =
        std::make_unique<MemoryKeyValueBackend>(KeyValueMap{{"Sound", 1}, {"Volume", 0.5f}, {"PlayerData", std::string("{}")}});
    // Members initialise in declaration order, so the raw pointer is taken before the next line
    // moves the owner into the store. Reordering them would leave it null.
    MemoryKeyValueBackend* backend = owned.get();
    KeyValueStore store{std::move(owned)};
};
}  // namespace

TEST(KeyValueStore, ValuesKeepTheirType) {
    StoreOverMemory s;
    EXPECT_EQ(s.store.GetInt("Sound", 7), 1);
    EXPECT_EQ(s.store.GetFloat("Volume", 7.0f), 0.5f);
    EXPECT_EQ(s.store.GetString("PlayerData", "none"), "{}");
    // Reading through another type, or an absent key, gives the default.
    EXPECT_EQ(s.store.GetFloat("Sound", 7.0f), 7.0f);
    EXPECT_EQ(s.store.GetInt("Volume", 7), 7);
    EXPECT_EQ(s.store.GetString("Sound", "none"), "none");
    EXPECT_EQ(s.store.GetInt("Missing"), 0);
    EXPECT_EQ(s.store.GetString("Missing"), "");

    s.store.SetString("Sound", "loud");  // a set replaces the type as well
    EXPECT_EQ(s.store.GetInt("Sound", 7), 7);
    EXPECT_EQ(s.store.GetString("Sound"), "loud");
}

TEST(KeyValueStore, ChangesReachTheBackendOnlyOnSave) {
    StoreOverMemory s;
    s.store.SetInt("Vibration", 0);
    s.store.DeleteKey("Sound");
    // Deleting an absent key must neither fail nor disturb the later Save.
    s.store.DeleteKey("NeverThere");
    EXPECT_TRUE(s.store.HasKey("Vibration"));
    EXPECT_FALSE(s.store.HasKey("Sound"));
    EXPECT_EQ(s.backend->Stored().count("Vibration"), 0u);
    EXPECT_EQ(s.backend->Stored().count("Sound"), 1u);

    ASSERT_TRUE(s.store.Save());
    EXPECT_EQ(s.backend->Stored(), s.store.Values());

    s.store.DeleteAll();
    EXPECT_TRUE(s.store.Keys().empty());
    ASSERT_TRUE(s.store.Save());
    EXPECT_TRUE(s.backend->Stored().empty());
}

TEST(KeyValueStore, GetJsonGivesNumberStringOrNull) {
    StoreOverMemory s;
    EXPECT_EQ(s.store.GetJson("Sound").dump(), "1");
    EXPECT_EQ(s.store.GetJson("Volume").dump(), "0.5");
    // The stored text {} comes back as a JSON string in quotes; it is not parsed into an object.
    EXPECT_EQ(s.store.GetJson("PlayerData").dump(), R"("{}")");
    EXPECT_TRUE(s.store.GetJson("Missing").is_null());
    // Keys come back sorted, not in the order the fixture lists them.
    EXPECT_EQ(s.store.Keys(), (std::vector<std::string>{"PlayerData", "Sound", "Volume"}));
}

TEST(KeyValueStore, RefusesWhatJsonCannotHoldWithADiagnostic) {
    StoreOverMemory s;
    LogCapture log;
    s.store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    s.store.SetFloat("Volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.store.GetFloat("Volume"), 0.5f);
    // One line for each refused set, NaN and infinity, while the earlier 0.5 stays.
    EXPECT_EQ(log.Lines().size(), 2u);

    log.Clear();
    s.store.SetString("Name", "ok\xff!");
    EXPECT_EQ(s.store.GetString("Name"), "ok\xEF\xBF\xBD!");
    EXPECT_TRUE(log.Contains("Name"));

    log.Clear();
    // C3 A9 is valid UTF-8, so it is stored unchanged and logs nothing.
    s.store.SetString("Name", "caf\xC3\xA9");
    EXPECT_EQ(s.store.GetString("Name"), "caf\xC3\xA9");
    EXPECT_TRUE(log.Lines().empty());
}
