/*
 * Runs DataDirectory() against a table of XDG_DATA_HOME and HOME values and checks the path it
 * returns, whether that directory exists and what is logged. ScopedVariable sets each variable for
 * one case and puts the earlier value back when the case ends, so no case affects the next. The
 * usable paths lie under a scratch directory.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ScratchDirectory.h"
#include "engine/store/DataDirectory.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {
// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
public:
    // A value of nullopt unsets the variable, which is not the same as setting it to an empty
    // string; the table tries both. The old value is copied before setenv, which may invalidate
    // the pointer getenv returned.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};
}  // namespace

TEST(DataDirectory, FollowsXdgThenHomeAndCreatesTheDirectory) {
    ScratchDirectory scratch;
    const std::string root = scratch.Path().string();
    struct Case {
        const char* name;
        std::optional<std::string> xdg, home;
        std::string expected;  // empty: no directory
    };
    const Case cases[] = {
        {"xdg wins", root + "/xdg", root + "/home", root + "/xdg/pillar"},
        {"no xdg", std::nullopt, root + "/home", root + "/home/.local/share/pillar"},
        {"empty xdg", "", root + "/home", root + "/home/.local/share/pillar"},
        {"relative xdg ignored", "relative/data", root + "/home", root + "/home/.local/share/pillar"},
        {"nothing usable", std::nullopt, "relative", ""},
        {"file in the way", root + "/blocker", std::nullopt, ""},
    };
    // A plain file stands where XDG_DATA_HOME points in the last case, so no pillar directory can
    // be made beneath it.
    ScratchDirectory::Write(scratch.Path() / "blocker", "not a directory");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        const ScopedVariable home("HOME", c.home);
        LogCapture log;
        const std::filesystem::path directory = DataDirectory();
        EXPECT_EQ(directory.string(), c.expected);
        if (c.expected.empty()) {
            EXPECT_EQ(log.Lines().size(), 1u);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(directory));
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}
