/*
 * Follows level text from raw characters to the loaded collection. The first tests cover the
 * cutting into entries and the parsing of one line; the LevelLoading tests run the loader on the
 * shipped text, on a file and on input it must turn down. A loader is given its collection and,
 * where wanted, a file or raw text before LoadLevels runs. The outcome is read from the
 * collection's entries and, through LogCapture, from the log.
 */
#include <gtest/gtest.h>

#include "levels/KubroLevelsParser.h"
#include "levels/KubroLevelsTextLoader.h"
#include "levels/LevelsCollection.h"
#include "engine/LogCapture.h"
#include "levels/ShippedLevels.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Entries = std::vector<std::string>;

TEST(LevelText, PreparesAndCutsTheTextLikeTheGameReadsIt) {
    struct Case {
        const char* text;
        Entries entries;
    };
    // Spaces are deleted before the text is cut, and the cut is made at a line feed with or
    // without a return before it. So "a \r \nb" first becomes "a\r\nb" and then two entries.
    const Case cases[] = {
        {"1|1|1|3\n", {"1|1|1|3", ""}},  // a final line break leaves an empty last entry
        {"1|1|1|3", {"1|1|1|3"}},
        {"", {""}},
        {"a\n\nb", {"a", "", "b"}},                       // empty lines stay
        {"a\r\nb\r\n", {"a", "b", ""}},                   // Windows line ends
        {" 2 | 3 |1| 3000 40 \n", {"2|3|1|300040", ""}},  // spaces anywhere are deleted
        {"a \r \nb", {"a", "b"}},                         // spaces go first, so this is a line end
        {"a\rb\n\tc", {"a\rb", "\tc"}},                   // lone returns and tabs stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KubroLevelsTextLoader::SplitLevelText(c.text), c.entries) << c.text;
    }
}

TEST(LevelText, ASpacedWindowsLineParsesLikeTheCleanOne) {
    const Entries entries = KubroLevelsTextLoader::SplitLevelText(" 2 | 3|1 |3 0 0 0 4 0\r\n");
    LevelData spaced;
    LevelData clean;
    // Asserted, since the comparison below dereferences RawData, which needs both lines parsed. It
    // compares the codes themselves, not the pointers.
    ASSERT_TRUE(KubroLevelsParser().ParseLine(entries[0], spaced));
    ASSERT_TRUE(KubroLevelsParser().ParseLine("2|3|1|300040", clean));
    EXPECT_EQ(*spaced.RawData, *clean.RawData);
}

// Reset is called on the class, not on an object, so levels could pass from one test to the next;
// the fixture clears them on both sides of each test.
class LevelLoading : public ::testing::Test {
protected:
    void SetUp() override { LevelsCollection::Reset(); }
    void TearDown() override {
        LevelsCollection::Reset();
        // The path is set by WriteFile alone, so tests that write no file remove nothing.
        if (!_file.empty()) std::filesystem::remove(_file);
    }
    std::string WriteFile(const std::string& text) {
        // The test's name is part of the file name, which keeps tests of this fixture off each
        // other's files. A second call in one test overwrites the same file, so one removal is
        // enough.
        _file = (std::filesystem::temp_directory_path() /
                 ("pillar-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                    .string();
        // Binary mode keeps "\r\n" and the odd bytes exactly as given. The stream is a temporary
        // that closes at the end of the statement, so the text is on file before the loader opens
        // it.
        std::ofstream(_file, std::ios::binary) << text;
        return _file;
    }

    LevelsCollection _collection;
    KubroLevelsTextLoader _loader;

private:
    std::string _file;
};

TEST_F(LevelLoading, LoadsTheShippedTextByDefault) {
    _loader.SetLevelsCollection(&_collection);
    _loader.LoadLevels();
    const Entries entries = KubroLevelsTextLoader::SplitLevelText(ShippedLevels::Text());
    ASSERT_GT(entries.size(), 61u);
    EXPECT_EQ(_collection.Count(), entries.size());
    EXPECT_EQ(_collection[0], entries[0]);
    // The shipped text ends in a line break, which leaves an empty last entry that is counted too.
    EXPECT_EQ(_collection[static_cast<int>(_collection.Count()) - 1], "");
}

TEST_F(LevelLoading, ALevelsFileTakesThePlaceOfTheShippedText) {
    LogCapture log;
    _loader.SetLevelsCollection(&_collection);
    _loader.SetLevelsFile(WriteFile("2|3|1|300040\r\n1|1|1|3\r\n"));
    _loader.LoadLevels();
    // Two levels and the empty entry after the last line break make three, and the log line counts
    // the same way.
    ASSERT_EQ(_collection.Count(), 3u);
    EXPECT_EQ(_collection[1], "1|1|1|3");
    EXPECT_TRUE(log.Contains("Have Total 3 Levels is Loaded."));
}

TEST_F(LevelLoading, AnUnreadableFileFallsBackToTheShippedText) {
    LogCapture log;
    _loader.SetLevelsCollection(&_collection);
    // The directory does not exist, so the file cannot be opened; the log has to name the path.
    _loader.SetLevelsFile((std::filesystem::temp_directory_path() / "pillar-no-such-dir" / "levels.txt").string());
    _loader.LoadLevels();
    EXPECT_EQ(_collection.Count(), KubroLevelsTextLoader::SplitLevelText(ShippedLevels::Text()).size());
    EXPECT_TRUE(log.Contains("pillar-no-such-dir"));
}

TEST_F(LevelLoading, AFileThatIsNoLevelTextFallsBackToTheShippedText) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t count;  // 0: the shipped text's
    };
    // "2|3|1|3000" has four codes for six cells, and its good second line does not save the file.
    // The binary text needs its length of 7 given, as it starts with a zero byte. The byte-order
    // mark stands in its own literal because a hex escape would swallow the digit 1 after it.
    const Case cases[] = {
        {"empty", "", 0},
        {"binary", std::string("\x00\x9f\xff|\x12\n\x01", 7), 0},
        {"a first line that does not parse", "2|3|1|3000\n1|1|1|3\n", 0},
        {"a side past the largest pillar", "1|21|1|" + std::string(21, '3') + "\n", 0},
        {"a byte-order mark before a good text",
         "\xEF\xBB\xBF"
         "1|1|1|3\n1|1|1|4\n",
         3},
    };
    const std::size_t shipped = KubroLevelsTextLoader::SplitLevelText(ShippedLevels::Text()).size();
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so each case clears the collection itself and its
        // count comes from its own load.
        LevelsCollection::Reset();
        LogCapture log;
        KubroLevelsTextLoader loader;
        loader.SetLevelsCollection(&_collection);
        loader.SetLevelsFile(WriteFile(c.bytes));
        loader.LoadLevels();
        EXPECT_EQ(_collection.Count(), c.count == 0 ? shipped : c.count) << c.what;
        // Checked both ways: the message must appear on a fallback and must stay away when the
        // file is used.
        EXPECT_EQ(log.Contains("Using the shipped levels instead of"), c.count == 0) << c.what;
        if (c.count != 0) {
            EXPECT_EQ(_collection[0], "1|1|1|3") << c.what;
        }
    }
}

TEST_F(LevelLoading, NothingLoadsFromAnEmptyTextOrWithoutACollection) {
    {
        LogCapture log;
        _loader.SetLevelsCollection(&_collection);
        _loader.SetLevelRawText("");
        _loader.LoadLevels();
        EXPECT_TRUE(log.Contains("KubroLevelsTextLoader has RawText is Empty"));
    }
    {
        LogCapture log;
        KubroLevelsTextLoader loader;
        loader.LoadLevels();
        EXPECT_TRUE(log.Contains("Load Levels To Level Collection (Null) Fail."));
    }
    // Covers both blocks: neither the empty text nor the loader without a collection may have
    // added an entry.
    EXPECT_EQ(_collection.Count(), 0u);
}
