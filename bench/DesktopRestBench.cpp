// What the window costs the machine while the player does nothing, beside a bare GLFW window
// that waits for events: the CPU time of the whole process (every thread, the software
// rasteriser's and the sound mixer's too) over 20 s of wall time, as a share of one core. Each run
// is a process of its own (this program started again with --child), so nothing of one run is
// counted in another.
//
// Three places a player leaves the game lying: the main menu, a paused level (level 80) and a
// level in play waiting for a tap (level 80). Each is measured twice in one run: the 20 s right
// after the last touch (decor_pct: only the decorative motion is left on the screen) and, once
// the window has then run no frame for a second, 20 s more (rest_pct: the decoration has rested
// too). bare_pct is the bare window;
// rest_ratio is rest_pct over bare_pct (with bare_pct at least 0.0001 % of a core, 20 us, so an
// idle reference of zero does not divide). decor_frames and rest_frames count the frames the
// window ran in each phase (at rest: the wakes for the game's timers, such as the banner's
// refresh every 30 s). The game's sound plays on OpenAL Soft's null driver unless ALSOFT_CONF
// says otherwise: a device that mixes in real time as a sound card's does, so a device left
// running at rest would show. Needs a display (xvfb-run -a).
//
// Measured on the shared 15-core machine under a load of 55-80, each phase 20 s (% of a core):
//                 bare     decor (frames)   rest (frames)
//   menu          0.0005   50 (154)         0.0030 (3: the banner's refresh)
//   paused        0.0006   87 (116)         0.0030 (3)
//   play          0.0007   128 (110)        0.0033 (3)
//   menu, banner still  0.0005-0.0010       0.00022 (0)
//   play, banner still  0.0006              0.00024 (0)
// A banner refresh costs about 0.6 ms of the main thread (its three frames draw nothing: the
// picture is the same). The decoration's figures grow with the machine's load (the software
// rasteriser's threads); on a quiet machine the menu's was 15 %. Before the game rested (every
// frame drawn): menu 192-202 %, paused 183-273 %, play 296-398 %.
#include "app/DesktopApp.h"
#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "play/PillarLevel.h"
#include "tests/engine/ScratchDirectory.h"

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {
constexpr double PHASE_SECONDS = 20.0;
constexpr double SETTLE_SECONDS = 1.0;       // without a frame, between the two phases
constexpr double MAX_SETTLE_SECONDS = 10.0;  // at most
constexpr float FRAME = 1.0f / 60.0f;
constexpr double MIN_BARE_PERCENT = 0.0001;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

bool Command(Game& game, std::string_view name, const std::vector<std::string_view>& args) {
    const auto answer = ExecuteGameCommand(game, name, args);
    if (answer && answer->value("ok", false)) return true;
    std::fprintf(stderr, "DesktopRestBench: %s failed: %s\n", std::string(name).c_str(),
                 answer ? answer->dump().c_str() : "no such command");
    return false;
}

void Frames(Game& game, int count) {
    for (int i = 0; i < count; ++i) game.Frame(FRAME);
}

// A touch on an empty spot at the screen's left edge: the last touch before the player rests.
bool Touch(Game& game) {
    if (!Command(game, "touch", {"0", "down", "4", "700"})) return false;
    game.Frame(FRAME);
    return Command(game, "touch", {"0", "up", "4", "700"});
}

// Brings the game to the place measured, as a player would get there.
bool Prepare(Game& game, std::string_view place) {
    Frames(game, 60);
    if (place == "menu") return Touch(game);
    if (!Command(game, "press", {"Play"})) return false;
    Frames(game, 30);
    if (!Command(game, "play", {"80"})) return false;
    const PillarLevel* level = game.scene().FindObjectOfType<PillarLevel>();
    for (int i = 0; i < 900 && level && level->State != LevelStates::OnPlay; ++i) Frames(game, 1);
    if (!level || level->State != LevelStates::OnPlay) return false;
    if (place == "paused") {
        if (!Command(game, "press", {"PauseButton"})) return false;
    } else if (!Touch(game)) {
        return false;
    }
    Frames(game, 30);
    return true;
}

// The child: the game's window at `place`, its two phases measured; prints "decor rest
// decor_frames rest_frames". A clock beside the window takes the marks (the process's CPU time
// counts every thread), so measuring wakes the resting window only once, at the end.
int RunGameChild(const std::string& place, const std::string& dataDir) {
    std::atomic<bool> prepared = false;
    std::atomic<bool> finished = false;
    std::atomic<long> frames = 0;
    std::array<double, 4> cpu{};  // at the phases' starts and ends
    std::array<long, 4> frameAt{};
    std::thread marks;
    WindowRunHooks hooks;
    hooks.prepare = [&](Game& game) { prepared = Prepare(game, place); };
    hooks.keepGoing = [&](Game&) {
        if (!prepared) return false;
        ++frames;
        if (!marks.joinable()) {
            marks = std::thread([&] {
                using Clock = std::chrono::steady_clock;
                const auto seconds = [](double s) {
                    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
                };
                const auto mark = [&](std::size_t i) {
                    cpu[i] = CpuSeconds();
                    frameAt[i] = frames;
                };
                const auto begin = Clock::now();
                mark(0);
                std::this_thread::sleep_until(begin + seconds(PHASE_SECONDS));
                mark(1);
                // The rest phase starts once the window has run no frame for a while: on a busy
                // machine the start's slow frames put the game's clock (and the decoration's
                // rest) behind the wall clock.
                const auto settleEnd = Clock::now() + seconds(MAX_SETTLE_SECONDS);
                long seen = frames;
                auto still = Clock::now();
                while (Clock::now() < settleEnd && Clock::now() - still < seconds(SETTLE_SECONDS)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    if (frames != seen) {
                        seen = frames;
                        still = Clock::now();
                    }
                }
                const auto restStart = Clock::now();
                mark(2);
                std::this_thread::sleep_until(restStart + seconds(PHASE_SECONDS));
                mark(3);
                finished = true;
                glfwPostEmptyEvent();
            });
        }
        return !finished;
    };
    std::vector<std::string> args = {"--data-dir", dataDir};
    const int status = RunDesktopWindow(args, hooks);
    if (marks.joinable()) marks.join();
    if (status != 0 || !prepared || !finished) return 1;
    std::printf("%f %f %ld %ld\n", 100.0 * (cpu[1] - cpu[0]) / PHASE_SECONDS, 100.0 * (cpu[3] - cpu[2]) / PHASE_SECONDS,
                frameAt[1] - frameAt[0], frameAt[3] - frameAt[2]);
    return 0;
}

// The child: a bare GLFW window (the game's size and context) that draws once and then only
// waits for events; prints its share of a core over the phase.
int RunBareChild() {
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* window = glfwCreateWindow(540, 960, "bare", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glClearColor(0.1f, 0.12f, 0.18f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfwSwapBuffers(window);
    const double start = WallSeconds();
    const double cpu = CpuSeconds();
    for (double left = PHASE_SECONDS; left > 0.0; left = PHASE_SECONDS - (WallSeconds() - start)) {
        glfwWaitEventsTimeout(left);
    }
    std::printf("%f\n", 100.0 * (CpuSeconds() - cpu) / PHASE_SECONDS);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}

std::string SelfPath() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Runs this program again as a child and reads the numbers it prints; empty when it failed.
std::vector<double> RunChild(const std::string& arguments) {
    const std::string command = "'" + SelfPath() + "' --child " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<double> values;
    double value = 0.0;
    while (std::fscanf(pipe, "%lf", &value) == 1) values.push_back(value);
    return pclose(pipe) == 0 ? values : std::vector<double>{};
}

// `refresh`: the banner reloads every 30 s as the ad network's own timer has it (the game's one
// timer at rest); false gives it an hour (sdk.json), to show what the game costs without it.
void BM_WindowAtRest(benchmark::State& state, const char* place, bool refresh) {
    const ScratchDirectory scratch;
    if (!std::getenv("ALSOFT_CONF")) {
        const std::filesystem::path conf = scratch.Path() / "openal-null.conf";
        std::ofstream(conf) << "[general]\ndrivers = null\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
    }
    const std::filesystem::path data = scratch.Path() / place;
    std::filesystem::create_directories(data);
    if (!refresh) std::ofstream(data / "sdk.json") << R"({"ads": {"refreshSeconds": 3600}})";
    for (auto _ : state) {
        const std::vector<double> bare = RunChild("bare");
        const std::vector<double> game = RunChild(std::string(place) + " '" + data.string() + "'");
        if (bare.size() != 1 || game.size() != 4) {
            state.SkipWithError("a run failed (run under xvfb-run -a)");
            return;
        }
        state.counters["bare_pct"] = bare[0];
        state.counters["decor_pct"] = game[0];
        state.counters["rest_pct"] = game[1];
        state.counters["rest_ratio"] = game[1] / std::max(bare[0], MIN_BARE_PERCENT);
        state.counters["decor_frames"] = game[2];
        state.counters["rest_frames"] = game[3];
    }
}
BENCHMARK_CAPTURE(BM_WindowAtRest, menu, "menu", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowAtRest, paused, "paused", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowAtRest, play, "play", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowAtRest, menu_banner_still, "menu", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowAtRest, play_banner_still, "play", false)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "bare") == 0) return RunBareChild();
        return argc >= 4 ? RunGameChild(argv[2], argv[3]) : 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
