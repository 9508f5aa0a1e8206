#pragma once
// A fixture with a hidden window and its OpenGL ES context. Without a display the test is skipped
// and says how to run it; with one, a window that does not open is a failure.
#include "platform/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

class GlContext : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run -a (ctest does)";
        std::string error;
        WindowOptions options;
        options.visible = false;
        window = DesktopWindow::Create(options, error);
        ASSERT_TRUE(window) << error;
    }
    std::unique_ptr<DesktopWindow> window;
};
