/*
 * Checks how the application service passes on focus, pause and web addresses, and how the screen
 * service treats bad sizes. Focus and pause changes travel from the service through the scene to
 * the components, while addresses pass a check before they reach the opener and the record. The
 * tests give values that must be refused beside good ones and count the warnings, for which they
 * replace the global log sink for as long as a test runs.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/WebAddress.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/device/Screen.h"

#include <string>
#include <vector>

namespace {
// Keeps both kinds of call in one list, so that their order relative to each other can be checked
// too.
struct FocusListener : Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// Keeps warnings out of the test output and counts them.
class QuietLog {
public:
    // The sink captures this, so the object must not outlive its place in the log: the destructor
    // puts the earlier sink back. warnings is declared before _previous and so is zero before the
    // sink is installed.
    QuietLog() : _previous(Log::SetSink([this](LogLevel level, std::string_view) { warnings += level == LogLevel::Warn; })) {}
    ~QuietLog() { Log::SetSink(_previous); }
    int warnings = 0;

private:
    Log::Sink _previous;
};
}  // namespace

TEST(Application, FocusAndPauseChangesReachActiveComponentsOnce) {
    Scene scene;
    Application& application = scene.AddService<Application>(scene);
    FocusListener* active = scene.CreateObject("active").AddComponent<FocusListener>();
    GameObject& hidden = scene.CreateObject("hidden");
    FocusListener* inactive = hidden.AddComponent<FocusListener>();
    scene.Start();
    // Deactivated only after Start(), so the component has been started and is left out purely
    // because its object is inactive.
    hidden.SetActive(false);

    application.SetFocus(true);  // already focused: nothing to tell
    application.SetFocus(false);
    application.SetPaused(true);
    // Repeats the state already set, so it must not add a second "pause".
    application.SetPaused(true);
    application.SetPaused(false);
    application.SetFocus(true);
    EXPECT_EQ(active->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(inactive->heard.empty());
}

TEST(Application, AddressesGoToTheOpenerAndAreRecorded) {
    Scene scene;
    Application& application = scene.AddService<Application>(scene);
    QuietLog log;
    application.OpenURL("https://example.org/first");
    std::vector<std::string> opened;
    application.SetUrlOpener([&opened](std::string_view url) { opened.emplace_back(url); });
    application.OpenURL("https://example.org/second");
    application.OpenURL("");
    // The first address came before there was an opener and is not handed over afterwards, though
    // it is recorded. The empty one is neither opened nor recorded.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/second"}));
    EXPECT_EQ(application.openedUrls(), (std::vector<std::string>{"https://example.org/first", "https://example.org/second"}));
    EXPECT_EQ(log.warnings, 1);
}

TEST(Screen, RefusesUnusableValuesAndKeepsTheSafeAreaOnScreen) {
    Screen screen;
    QuietLog log;
    screen.SetSize(1080, 2400);
    screen.SetSize(0, 100);
    screen.SetDpi(-3.0f);
    EXPECT_EQ(screen.width(), 1080);
    EXPECT_EQ(screen.height(), 2400);
    EXPECT_FLOAT_EQ(screen.dpi(), Screen::DEFAULT_DPI);
    // With no safe area set, it covers the whole screen and follows the size.
    EXPECT_FLOAT_EQ(screen.safeArea().yMax(), 2400.0f);

    screen.SetSafeArea({{-10, 0}, {1080, 2300}});
    EXPECT_FLOAT_EQ(screen.safeArea().xMin(), 0.0f);
    EXPECT_FLOAT_EQ(screen.safeArea().yMax(), 2300.0f);
    // The right edge, 400, lies left of the left edge, 500. The area set before stays, so xMin is
    // still 0.
    screen.SetSafeArea({{500, 500}, {400, 600}});
    EXPECT_FLOAT_EQ(screen.safeArea().xMin(), 0.0f) << "an inverted area is refused";
    // One for each refused call: the zero width, the negative density and the inverted area.
    // Trimming the area that stuck out on the left adds none.
    EXPECT_EQ(log.warnings, 3);

    // Heights are counted from the bottom, so 100 from the top becomes 2400 - 100 = 2300.
    EXPECT_EQ(screen.FromTopLeft({10, 100}), glm::vec2(10, 2300));
}

TEST(Application, OnlyPlainHttpsAddressesAreOpenedAndTheRunnerTakesEachOnce) {
    Scene scene;
    Application& application = scene.AddService<Application>(scene);
    QuietLog log;
    std::vector<std::string> opened;
    application.SetUrlOpener([&opened](std::string_view url) { opened.emplace_back(url); });
    for (const char* url : {"https://store.example/app?id=1", "http://store.example/", "file:///etc/passwd", "https://",
                            "-https://x", "https://a b", "https://a\nb", "https://a'b", "https://\xc3\xa9", "javascript:alert(1)"}) {
        application.OpenURL(url);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app?id=1"}));
    // Ten addresses are tried and one is accepted, so each of the other nine gives one warning.
    EXPECT_EQ(log.warnings, 9);
    // Taking the list also empties it, so the address opened next comes back alone.
    EXPECT_EQ(application.TakeRecentUrls(), opened);
    EXPECT_TRUE(application.TakeRecentUrls().empty());
    application.OpenURL("https://store.example/again");
    EXPECT_EQ(application.TakeRecentUrls(), (std::vector<std::string>{"https://store.example/again"}));
    // The prefix adds 8 characters to a run that already has the full permitted length.
    EXPECT_FALSE(IsOpenableWebAddress(std::string("https://") + std::string(MAX_WEB_ADDRESS_LENGTH, 'a')));
}
