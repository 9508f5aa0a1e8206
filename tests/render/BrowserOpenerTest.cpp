// The desktop's address opener runs its program directly with the address as one argument: what
// a shell would read as commands stays part of the address.
#include "platform/desktop/BrowserOpener.h"

#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
// Runs a real shell script through OpenInBrowser and judges by what the script wrote down, not
// only by the returned bool. The script leaves its argument count and arguments in a scratch file,
// which ReadWhenThere polls for up to five seconds (200 waits of 25 ms); a file that never comes
// reads as empty text and fails the comparison. The second test covers refusals, each of which
// must return false and log.
std::string ReadWhenThere(const std::filesystem::path& file) {
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // written in full
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(BrowserOpener, RunsTheProgramWithTheAddressAsItsOnlyArgument) {
    ScratchDirectory dir;
    const std::filesystem::path program = dir.Path() / "fake-opener";
    const std::filesystem::path out = dir.Path() / "args.txt";
    // printf reuses its format for each argument, so one argument gives "1|address|". The mv shows
    // the final name only once the text is complete.
    ScratchDirectory::Write(program, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out.string() + ".part'\nmv '" + out.string() +
                                         ".part' '" + out.string() + "'\n");
    ::chmod(program.c_str(), 0755);

    // In a shell the semicolon would end the command and touch would create "pwned" in the working
    // directory.
    const std::string url = "https://store.example/app?id=1;touch${IFS}pwned&x=$(id)";
    ASSERT_TRUE(OpenInBrowser(url, program.c_str()));
    EXPECT_EQ(ReadWhenThere(out), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(BrowserOpener, RefusesWhatIsNotAPlainHttpsAddressAndAMissingProgram) {
    LogCapture log;
    for (const char* url : {"http://store.example/", "--help", "file:///etc/passwd", "https://a b"}) {
        EXPECT_FALSE(OpenInBrowser(url, "/bin/true")) << url;
    }
    EXPECT_FALSE(OpenInBrowser("https://store.example/", "/no/such/program"));
    // One line for each of the four refused addresses, one for the missing program.
    EXPECT_EQ(log.Lines().size(), 5u);
}
