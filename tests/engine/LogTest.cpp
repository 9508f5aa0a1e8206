/*
 * Checks that values of mixed types become one log line joined by single spaces, with the earlier
 * sink put back before any assertion can leave the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <string>
#include <vector>

TEST(Log, GameDiagnosticsJoinValuesWithSpaces) {
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Logs::Warn("level", 3, "has", 2.5, "boxes");
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "level 3 has 2.5 boxes");
}
