#pragma once
// A level as it was played: what decided it at its start, every finger and frame after, and how
// it ended. The recorder (LevelRecorder) writes one file of it per level under replays/ in the
// data folder; a replay (LevelReplay) plays it from its start and compares.
//
// The file is one JSON object:
//   {"replay": 1, "level": N, "line": "depth|width|height|cells", "playerData": "<profile text>",
//    "seed": N or null, "screen": [W, H], "scale": PIXELS PER POINT, "utc": S, "random": [4 words], "ads": {...},
//    "adSettings": {"fill": F, "latency": S, "failDisplay": F},
//    "events": [...], "cut": bool, "finished": bool,
//    "end": {"state": NAME, "moves": N, "remain": N, "coins": N, "cells": "digits"}}
// The profile text holds the board at the level's start (its saved level in progress) and every
// value the level reads (coins, rank, skins, the tutorial's progress). Events, in order:
//   [N, DT]            N frames of DT microseconds on both clocks ([N, DT, REAL] when the real
//                      clock's step differs)
//   {"touch": [ID, "down"|"move"|"up"|"cancel", X, Y, SECONDS or null]}   a finger event as the
//                      platform queued it (pixels from the lower left, its own clock)
//   {"check": [MOVES, REMAIN, COINS, "HASH"]}   what the level showed after the frame before,
//                      recorded each time it changed (HASH: the board's digits, FNV-1a 64 in hex)
//   {"focus": bool} / {"pause": bool} / {"resize": [W, H]}   the platform's reports
// A file is outside input: it is read with a size bound and a nesting bound, and every member
// is checked before it is used.
#include "engine/input/Input.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a level shows: compared after every change and at the end.
struct ReplayCheck {
    int moves = 0;
    int remain = 0;
    int coins = 0;
    std::uint64_t board = 0;  // BoardHash of the cells
    friend bool operator==(const ReplayCheck&, const ReplayCheck&) = default;
};

struct ReplayEvent {
    enum class Kind { Frames, Touch, Check, Focus, Pause, Resize };
    Kind kind = Kind::Frames;
    // Frames
    int count = 0;
    std::int64_t dtMicros = 0;
    std::int64_t realMicros = 0;
    // Touch
    int finger = 0;
    TouchAction action = TouchAction::Down;
    glm::vec2 position{0.0f};
    std::optional<double> seconds;
    // Check
    ReplayCheck check;
    // Focus, Pause
    bool on = false;
    // Resize
    int width = 0;
    int height = 0;
};

struct LevelRecording {
    static constexpr int VERSION = 1;
    // The largest file the game writes or reads; a recording that would grow past it is cut.
    static constexpr std::size_t MAX_BYTES = 2u * 1024u * 1024u;
    // The events a recording keeps before it is cut; the rest of the file is far smaller.
    static constexpr std::size_t MAX_EVENT_BYTES = 1536u * 1024u;
    // The longest step of either clock a file may hold (the game's frames are shorter).
    static constexpr std::int64_t MAX_STEP_MICROS = 10'000'000;

    int level = 0;
    std::string line;
    std::string playerData;
    std::optional<int> seed;
    int screenWidth = 0;
    int screenHeight = 0;
    float pixelsPerPoint = 1.0f;  // the screen's, on which the fingers' gestures count
    double utc = 0.0;
    std::array<std::uint32_t, 4> random{};
    nlohmann::json ads;  // the ad mediation's state (SimulatedAdMediation::SaveState)
    float adsFill = 1.0f;
    float adsLatency = 0.0f;
    float adsFailDisplay = 0.0f;
    std::vector<ReplayEvent> events;
    bool cut = false;       // the events stop at the size bound
    bool finished = false;  // the level was won or lost
    std::string endState;   // the LevelStates name at the end
    ReplayCheck end;
    std::string endCells;
};

// FNV-1a, 64 bits, of the board's digits.
std::uint64_t BoardHash(std::string_view cells);
std::string HashText(std::uint64_t hash);

// Microseconds a frame step counts in a recording, and the step it stands for: the game runs on
// the second, so a replay takes exactly the steps the game took.
std::int64_t StepMicros(float seconds);
float StepSeconds(std::int64_t micros);

nlohmann::json EventToJson(const ReplayEvent& event);
std::string RecordingToText(const LevelRecording& recording);
// The recording in a file's text, or nothing with `error` saying what is wrong with it.
std::optional<LevelRecording> RecordingFromText(std::string_view text, std::string& error);
// Reads a recording file (at most MAX_BYTES), or nothing with `error` naming the file and why.
std::optional<LevelRecording> ReadRecording(const std::string& path, std::string& error);
