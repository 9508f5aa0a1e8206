// The desktop window and its frame loop on a real (virtual) display.
#include "render/GlContext.h"

#include "platform/desktop/FrameLoop.h"

#include <GLES3/gl3.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
TEST_F(GlContext, WindowIsPortraitWithAnEs3Context) {
    const glm::ivec2 size = window->framebufferSize();
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, size.x);  // upright like a phone
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // rfind with position 0 can match only at the very start, so this is a prefix test: "OpenGL ES
    // 3.2" gives 0, "4.6" gives npos.
    EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
}

TEST_F(GlContext, FrameLoopRunsUntilTheCallbackStops) {
    FrameLoop loop(*window);
    std::vector<float> realSteps;
    bool cappedEveryStep = true;
    loop.Run([&](float dt, float realDt) {
        realSteps.push_back(realDt);
        cappedEveryStep = cappedEveryStep && dt <= loop.maxDeltaTime && dt <= realDt;
        // The third call sees size 3, returns false and ends the loop; that last frame still
        // counts, hence frameCount 3.
        return realSteps.size() < 3;
    });
    EXPECT_EQ(loop.frameCount(), 3);
    ASSERT_EQ(realSteps.size(), 3u);
    EXPECT_EQ(realSteps[0], 0.0f);  // the first frame has no previous one
    EXPECT_TRUE(cappedEveryStep);
}

TEST_F(GlContext, LoopEndsWhenTheWindowIsClosed) {
    FrameLoop loop(*window);
    loop.Run([&](float, float) {
        window->SetShouldClose(true);
        // Returning true asks for another frame, so only the close flag set above can end the
        // loop.
        return true;
    });
    EXPECT_EQ(loop.frameCount(), 1);
}
}  // namespace

TEST(Desktop, NoDisplayIsReportedNotCrashed) {
    if (std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a Wayland display is set";
    const char* display = std::getenv("DISPLAY");
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    std::string error;
    auto window = DesktopWindow::Create({}, error);
    // Put back before the checks, so later tests in this process find the display even if these
    // fail.
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}
