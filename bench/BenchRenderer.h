#pragma once
// A renderer drawing into an offscreen picture of the given size (multisampled as the game's),
// in the benchmark program's one window's context.
#include "bench/BenchWindow.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

struct BenchRenderer {
    std::unique_ptr<Renderer> renderer;
    std::optional<RenderTarget> target;

    // False, with the benchmark skipped and the reason said, when there is no display or GL.
    bool Open(benchmark::State& state, glm::ivec2 size) {
        if (!BenchWindow(state)) return false;
        renderer = Renderer::Create();
        if (renderer) target = RenderTarget::Create(size, 4);
        if (!target) {
            state.SkipWithError("the renderer did not start");
            return false;
        }
        target->Bind();
        return true;
    }
};
