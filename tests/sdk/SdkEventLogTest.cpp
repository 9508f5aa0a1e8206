/*
 * Checks that SDK events are written as one JSON object a line the moment they are appended, are
 * also kept in memory until taken, and never fill the disk. Each test opens a log on a path in a
 * scratch directory and appends to it; most then read the file back from disk instead of asking
 * the log. Strings to hide are registered before the events that contain them. When the file
 * reaches its bound, its contents move to a second file beside it, so the two together hold the
 * latest events.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"
#include "engine/time/Time.h"
#include "sdk/SdkEventLog.h"

#include <sstream>

namespace {
// Parses without exceptions: a line that is not JSON becomes a discarded value but still counts,
// so the size checks notice it. The newline that ends the file adds no extra entry.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}
}  // namespace

TEST(SdkEventLog, EachEventIsOneLineOnDiskAsSoonAsItIsSent) {
    ScratchDirectory dir;
    const std::filesystem::path file = dir.Path() / SdkEventLog::FILE_NAME;
    // A line already in the file shows that opening the log adds to it and does not start it
    // afresh.
    ScratchDirectory::Write(file, "{\"time\":1,\"service\":\"analytics\",\"name\":\"Earlier\",\"parameters\":{}}\n");
    TimeState clock;
    clock.unscaledTime = 12.5;
    SdkEventLog log(file, &clock);
    log.Append("analytics", "Level_Win", {{"Level", "12"}});
    // Read while the log is still open: nothing waits in a buffer.
    const auto lines = Lines(ScratchDirectory::Read(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Earlier");
    // Compared as parsed JSON, so the order of the keys in the line does not matter.
    EXPECT_EQ(lines[1],
              nlohmann::json::parse(R"({"time":12.5,"service":"analytics","name":"Level_Win","parameters":{"Level":"12"}})"));
}

TEST(SdkEventLog, RecentEventsAreHandedOverOnceAndSecretsAreWrittenByName) {
    ScratchDirectory dir;
    const std::filesystem::path file = dir.Path() / SdkEventLog::FILE_NAME;
    SdkEventLog log(file);
    log.Redact("0123456789abcdef", "ID_REWARD");
    log.Append("analytics", "ad_impression", {{"ad_unit_name", "0123456789abcdef"}, {"value", 0.01}});
    // The secret sits one object deeper here and inside a longer string, so replacement has to
    // walk nested values and match parts of a text.
    log.Append("attribution", "ad_revenue", {{"additional", {{"ad_unit_name", "unit 0123456789abcdef"}}}});

    const auto recent = log.TakeRecent();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0]["parameters"]["ad_unit_name"], "ID_REWARD");
    EXPECT_EQ(recent[1]["parameters"]["additional"]["ad_unit_name"], "unit ID_REWARD");
    // Taking the events empties the list, so a second taker gets nothing.
    EXPECT_TRUE(log.TakeRecent().empty());
    // Searches the raw text of the file, so the secret is found wherever in a line it might be.
    EXPECT_EQ(ScratchDirectory::Read(file).find("0123456789abcdef"), std::string::npos);
}

TEST(SdkEventLog, AFileThatCannotBeWrittenKeepsTheEventsInMemory) {
    ScratchDirectory dir;
    // Made before the log, so a warning is caught whether it comes from opening the file or from
    // the append.
    LogCapture warnings;
    SdkEventLog log(dir.Path() / "missing-directory" / SdkEventLog::FILE_NAME);
    log.Append("analytics", "Level_Lose", {{"Level", "3"}});
    EXPECT_EQ(log.Recent().size(), 1u);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("No such file or directory"), std::string::npos) << warnings.Lines()[0];
}

TEST(SdkEventLog, TheFileStaysBoundedAndKeepsTheNewestEvents) {
    ScratchDirectory dir;
    const std::filesystem::path file = dir.Path() / SdkEventLog::FILE_NAME;
    // The suffix follows the whole file name; the extension is not replaced.
    const std::filesystem::path older = file.string() + ".1";
    const std::uintmax_t bound = 256u << 10;  // the README's 256 KB
    // A file from an earlier version that grew without bound is moved aside at the first event.
    ScratchDirectory::Write(file, std::string(bound + 10, 'x') + "\n");
    // With this padding 3000 events take over 600,000 bytes, more than two files of 262,144 can
    // hold, so the oldest events have to be dropped.
    const std::string padding(200, 'p');
    int sent = 0;
    {
        SdkEventLog log(file);
        // Over four times the bound, one sitting after another as sessions would.
        for (; sent < 3000; ++sent) log.Append("analytics", "Event" + std::to_string(sent), {{"pad", padding}});
    }
    EXPECT_LE(std::filesystem::file_size(file), bound);
    // The older file is allowed about one event's line beyond the bound.
    EXPECT_LE(std::filesystem::file_size(older), bound + 300);
    const auto newest = Lines(ScratchDirectory::Read(file));
    const auto before = Lines(ScratchDirectory::Read(older));
    ASSERT_FALSE(newest.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(newest.back()["name"], "Event" + std::to_string(sent - 1));
    // The two files hold one unbroken run of the latest events, the older file first.
    const int first = std::stoi(before.front()["name"].get<std::string>().substr(5));
    // Names are "Event" and a number, so substr(5) leaves the number. If the older file began at
    // Event1100 and the files held 940 and 960 lines, the sum would be 3000, and the newer file
    // would begin at Event2040. A gap or a repeat between the files breaks one of the two checks.
    EXPECT_EQ(first + static_cast<int>(before.size() + newest.size()), sent);
    EXPECT_EQ(newest.front()["name"], "Event" + std::to_string(first + static_cast<int>(before.size())));
}
