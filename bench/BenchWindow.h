#pragma once
// One hidden window, and with it one GL context, for the whole benchmark program. Closing the
// last window of a program makes the X server reset, and a benchmark that opened the next one
// meanwhile would find no display; so the window is opened once, by the first benchmark that
// needs it, and stays until the program ends.
#include "platform/desktop/DesktopWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The window, or null (the benchmark is skipped with the reason) when none can be opened.
inline DesktopWindow* BenchWindow(benchmark::State& state) {
    struct Opened {
        std::string error;
        std::unique_ptr<DesktopWindow> window;
    };
    static Opened opened = [] {
        Opened result;
        WindowOptions options;
        options.visible = false;
        options.vsync = false;
        result.window = DesktopWindow::Create(options, result.error);
        return result;
    }();
    if (!opened.window) state.SkipWithError((opened.error + " (run under xvfb-run -a)").c_str());
    return opened.window.get();
}
