/*
 * Turns a recording into JSON text and back, and holds the board hash and the step units that
 * recorder and file share. Reading starts with tests on the raw text, then parses, then checks
 * members in turn and stops with a reason at the first required one that does not fit. The small
 * readers at the top answer a wrong type or range with nothing or a fallback, so the caller
 * decides whether the file is refused. EventFrom has to accept what EventToJson makes: a change of
 * shape or range on one side needs the same on the other.
 */
#include "app/LevelRecording.h"

#include "engine/store/FileIo.h"
#include "engine/store/Json.h"

#include <cmath>
#include <cstdio>

namespace {
using Json = nlohmann::json;

// A recording needs four levels of nesting; anything deeper is not one.
constexpr int MAX_DEPTH = 8;
// The longest screen side in pixels, for the starting size and a resize event alike.
constexpr int MAX_SIDE = 16384;

// These names are part of the file format: ActionFrom reads the same four back, so a new action
// has to be added to both.
const char* ActionName(TouchAction action) {
    switch (action) {
        case TouchAction::Down: return "down";
        case TouchAction::Move: return "move";
        case TouchAction::Up: return "up";
        case TouchAction::Cancel: return "cancel";
    }
    return "cancel";
}

std::optional<TouchAction> ActionFrom(const Json& value) {
    // get_ref throws on another type, so the type is tested first.
    if (!value.is_string()) return std::nullopt;
    const std::string& name = value.get_ref<const std::string&>();
    if (name == "down") return TouchAction::Down;
    if (name == "move") return TouchAction::Move;
    if (name == "up") return TouchAction::Up;
    if (name == "cancel") return TouchAction::Cancel;
    return std::nullopt;
}

// A whole number within low and high, both included, or nothing; 3.0 is a float to the parser and
// is refused. `high` must be below the largest 64-bit value, as the next step may add 1 to it.
std::optional<std::int64_t> Integer(const Json& value, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) return std::nullopt;
    // An unsigned value past the signed range would turn negative when converted. It becomes high
    // + 1 instead, which the range test refuses: 9223372036854775808 with bounds 0 to 9 counts as
    // 10.
    const std::int64_t number =
        value.is_number_unsigned() && value.get<std::uint64_t>() > 0x7FFFFFFFFFFFFFFFull ? high + 1 : value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
}

// Takes whole numbers too, so a touch at 120 reads as well as one at 120.5.
std::optional<double> Finite(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<std::uint64_t> HashFrom(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // Sixteen hex digits fill 64 bits exactly; a seventeenth would push the first one out.
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t hash = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        // Only lower case counts, which is what HashText writes. "1f" gives 1 * 16 + 15 = 31.
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return std::nullopt;
        hash = hash * 16u + static_cast<std::uint64_t>(digit);
    }
    return hash;
}

// One event of the file, or nothing when it is not one the recorder writes.
std::optional<ReplayEvent> EventFrom(const Json& value) {
    ReplayEvent event;
    if (value.is_array()) {
        if (value.size() != 2 && value.size() != 3) return std::nullopt;
        const auto count = Integer(value[0], 1, 1'000'000'000);
        const auto dt = Integer(value[1], 0, LevelRecording::MAX_STEP_MICROS);
        // Two members mean that both clocks took the same step: [60, 16667] reads as 60 frames
        // with dt and real at 16667.
        const auto real = value.size() == 3 ? Integer(value[2], 0, LevelRecording::MAX_STEP_MICROS) : dt;
        // These test whether a value was read, not whether it is zero, so a step of 0 passes. A
        // count of 0 was already refused by its lower bound of 1.
        if (!count || !dt || !real) return std::nullopt;
        event.kind = ReplayEvent::Kind::Frames;
        event.count = static_cast<int>(*count);
        event.dtMicros = *dt;
        event.realMicros = *real;
        return event;
    }
    // An event object has exactly one member, its key naming the kind, so begin() below is valid
    // and nothing extra goes unnoticed.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    const auto member = value.begin();
    const std::string& key = member.key();
    const Json& body = member.value();
    if (key == "touch") {
        if (!body.is_array() || body.size() != 5) return std::nullopt;
        const auto finger = Integer(body[0], 0, 9);
        const auto action = ActionFrom(body[1]);
        const auto x = Finite(body[2]);
        const auto y = Finite(body[3]);
        // The bound is far outside any screen side allowed here, yet keeps the coordinates well
        // within what a float holds. Negative positions pass, as a finger may leave the window.
        if (!finger || !action || !x || !y || std::abs(*x) > 1e6 || std::abs(*y) > 1e6) return std::nullopt;
        event.kind = ReplayEvent::Kind::Touch;
        event.finger = static_cast<int>(*finger);
        event.action = *action;
        event.position = {static_cast<float>(*x), static_cast<float>(*y)};
        // Null means the platform gave no time, and `seconds` stays empty; anything else must be a
        // finite number.
        if (!body[4].is_null()) {
            const auto seconds = Finite(body[4]);
            if (!seconds) return std::nullopt;
            event.seconds = *seconds;
        }
        return event;
    }
    if (key == "check") {
        if (!body.is_array() || body.size() != 4) return std::nullopt;
        // Moves and coins may be negative in a file, the boxes left may not. The ranges match
        // those of the "end" object in RecordingFromText.
        const auto moves = Integer(body[0], -1'000'000, 1'000'000);
        const auto remain = Integer(body[1], 0, 1'000'000);
        const auto coins = Integer(body[2], -2'000'000'000, 2'000'000'000);
        const auto board = HashFrom(body[3]);
        if (!moves || !remain || !coins || !board) return std::nullopt;
        event.kind = ReplayEvent::Kind::Check;
        event.check = {static_cast<int>(*moves), static_cast<int>(*remain), static_cast<int>(*coins), *board};
        return event;
    }
    if (key == "focus" || key == "pause") {
        if (!body.is_boolean()) return std::nullopt;
        event.kind = key == "focus" ? ReplayEvent::Kind::Focus : ReplayEvent::Kind::Pause;
        event.on = body.get<bool>();
        return event;
    }
    if (key == "resize") {
        if (!body.is_array() || body.size() != 2) return std::nullopt;
        const auto w = Integer(body[0], 1, MAX_SIDE);
        const auto h = Integer(body[1], 1, MAX_SIDE);
        if (!w || !h) return std::nullopt;
        event.kind = ReplayEvent::Kind::Resize;
        event.width = static_cast<int>(*w);
        event.height = static_cast<int>(*h);
        return event;
    }
    return std::nullopt;
}

// A missing, wrong or out-of-range setting gives the fallback and is not clamped: a latency of
// 5000 with a high of 3600 reads as 0, its fallback. So these settings never make a file
// unreadable.
float Share(const Json& object, const char* key, float fallback, float high) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    const auto value = Finite(*found);
    if (!value || *value < 0.0 || *value > high) return fallback;
    return static_cast<float>(*value);
}
}  // namespace

std::uint64_t BoardHash(std::string_view cells) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : cells) {
        // The XOR comes before the multiplication, as FNV-1a demands, and the unsigned cast keeps
        // a char above 127 from spreading its sign bit. Files hold these hashes, so another result
        // would make old checks disagree.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the closing zero. The padding gives a fixed length: 31 becomes
    // "000000000000001f".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::int64_t StepMicros(float seconds) {
    // Written as a negated test so that NaN gives 0 as well as zero and negative steps.
    if (!(seconds > 0.0f)) return 0;
    const std::int64_t micros = std::llround(static_cast<double>(seconds) * 1e6);
    // The cap is the reader's own bound, so a long stall still makes a readable event: 12 seconds
    // count as 10000000.
    return std::min(micros, LevelRecording::MAX_STEP_MICROS);
}

// The division is done in double and rounded to float once. A step of 1/60 second becomes 16667
// microseconds and comes back as 0.016667, slightly longer than it was.
float StepSeconds(std::int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

Json EventToJson(const ReplayEvent& event) {
    switch (event.kind) {
        case ReplayEvent::Kind::Frames:
            // The short form is used only when both clocks agree, and EventFrom copies dt to real
            // for it.
            if (event.realMicros == event.dtMicros) return Json::array({event.count, event.dtMicros});
            return Json::array({event.count, event.dtMicros, event.realMicros});
        case ReplayEvent::Kind::Touch:
            return Json{{"touch", Json::array({event.finger, ActionName(event.action), event.position.x, event.position.y,
                                               event.seconds ? Json(*event.seconds) : Json()})}};
        case ReplayEvent::Kind::Check:
            return Json{
                {"check", Json::array({event.check.moves, event.check.remain, event.check.coins, HashText(event.check.board)})}};
        case ReplayEvent::Kind::Focus: return Json{{"focus", event.on}};
        case ReplayEvent::Kind::Pause: return Json{{"pause", event.on}};
        case ReplayEvent::Kind::Resize: return Json{{"resize", Json::array({event.width, event.height})}};
    }
    // Reached only by a kind outside the enum; EventFrom refuses the null it gives.
    return Json();
}

std::string RecordingToText(const LevelRecording& recording) {
    // The ordered type keeps members as they are set here, where the plain one would sort them by
    // name.
    nlohmann::ordered_json out;
    out["replay"] = LevelRecording::VERSION;
    out["level"] = recording.level;
    out["line"] = recording.line;
    out["playerData"] = recording.playerData;
    out["seed"] = recording.seed ? nlohmann::ordered_json(*recording.seed) : nlohmann::ordered_json();
    out["screen"] = {recording.screenWidth, recording.screenHeight};
    out["scale"] = recording.pixelsPerPoint;
    out["utc"] = recording.utc;
    out["random"] = recording.random;
    // A recording without simulated ads holds a null here. It is written as an empty object, so
    // the member keeps one type.
    out["ads"] = recording.ads.is_null() ? Json::object() : recording.ads;
    out["adSettings"] = {{"fill", recording.adsFill}, {"latency", recording.adsLatency}, {"failDisplay", recording.adsFailDisplay}};
    // One event a line, so the file reads (and differs) line by line.
    std::string events = "[";
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        // The comma goes before each event but the first, so none trails the last. No events give
        // "[", a line break and "]", which is still valid JSON.
        events += i == 0 ? "\n" : ",\n";
        events += DumpJson(EventToJson(recording.events[i]));
    }
    events += "\n]";
    // Holds the place of the list, so that DumpJson does not lay out the events itself; the
    // finished text is put in below.
    out["events"] = "@EVENTS@";
    out["cut"] = recording.cut;
    out["finished"] = recording.finished;
    // The board's hash is left out, since the reader computes it from the cells.
    out["end"] = {{"state", recording.endState},
                  {"moves", recording.end.moves},
                  {"remain", recording.end.remain},
                  {"coins", recording.end.coins},
                  {"cells", recording.endCells}};
    std::string text = DumpJson(out);
    const std::string mark = "\"@EVENTS@\"";
    // The mark includes the quotes, so the whole string gives way to a list. The same words quoted
    // inside a longer string cannot match, as their quotes are escaped there.
    text.replace(text.find(mark), mark.size(), events);
    text += '\n';
    return text;
}

std::optional<LevelRecording> RecordingFromText(std::string_view text, std::string& error) {
    if (text.size() > LevelRecording::MAX_BYTES) {
        error = "larger than " + std::to_string(LevelRecording::MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    // Tested on the text before parsing, so a file of endless brackets is refused before a tree is
    // built from it.
    if (JsonNestsDeeperThan(text, MAX_DEPTH)) {
        error = "nests deeper than a recording does";
        return std::nullopt;
    }
    const std::optional<Json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const Json& root = *parsed;
    const auto member = [&root](const char* key) -> const Json* {
        const auto found = root.find(key);
        return found == root.end() ? nullptr : &*found;
    };
    // Sets the reason and gives the empty result in one step, so a refusal fits in one return.
    const auto bad = [&error](const std::string& what) {
        error = what;
        return std::nullopt;
    };
    const Json* version = member("replay");
    if (!version || !version->is_number_integer()) return bad("not a recording (no \"replay\" version)");
    // Checked before the other members, so a file of another version is reported as that and not
    // as one with a member missing.
    if (version->get<std::int64_t>() != LevelRecording::VERSION) {
        return bad("a recording of version " + std::to_string(version->get<std::int64_t>()) + "; this game reads version " +
                   std::to_string(LevelRecording::VERSION));
    }
    LevelRecording recording;
    const Json* level = member("level");
    const auto levelNumber = level ? Integer(*level, 1, 1'000'000) : std::nullopt;
    if (!levelNumber) return bad("\"level\" is not a level number");
    recording.level = static_cast<int>(*levelNumber);
    const Json* line = member("line");
    // Not required: a missing or wrong "line" leaves it empty, while the profile below must be
    // there.
    if (line && line->is_string()) recording.line = line->get<std::string>();
    const Json* profile = member("playerData");
    if (!profile || !profile->is_string() || profile->get_ref<const std::string&>().empty()) {
        return bad("\"playerData\" is not the profile's text");
    }
    recording.playerData = profile->get<std::string>();
    // Missing and null both mean that no seed was set; any other value must fit an int.
    if (const Json* seed = member("seed"); seed && !seed->is_null()) {
        const auto value = Integer(*seed, INT32_MIN, INT32_MAX);
        if (!value) return bad("\"seed\" is not an integer");
        recording.seed = static_cast<int>(*value);
    }
    const Json* screen = member("screen");
    if (!screen || !screen->is_array() || screen->size() != 2 || !Integer((*screen)[0], 1, MAX_SIDE) ||
        !Integer((*screen)[1], 1, MAX_SIDE)) {
        return bad("\"screen\" is not [W, H] in pixels");
    }
    recording.screenWidth = static_cast<int>(*Integer((*screen)[0], 1, MAX_SIDE));
    recording.screenHeight = static_cast<int>(*Integer((*screen)[1], 1, MAX_SIDE));
    // May be missing, and then stays at 1. A scale that is present but out of range refuses the
    // file.
    if (const Json* scale = member("scale")) {
        const std::optional<double> value = Finite(*scale);
        if (!value || *value < 0.25 || *value > 16.0) return bad("\"scale\" is not a screen's pixels per point");
        recording.pixelsPerPoint = static_cast<float>(*value);
    }
    // Anything but a finite number counts as 0 and does not refuse the file.
    if (const Json* utc = member("utc")) recording.utc = Finite(*utc).value_or(0.0);
    const Json* random = member("random");
    if (!random || !random->is_array() || random->size() != 4) return bad("\"random\" is not four words");
    for (std::size_t i = 0; i < 4; ++i) {
        // The bound is the largest 32-bit value, so the cast below loses nothing.
        const auto word = Integer((*random)[i], 0, 0xFFFFFFFFll);
        if (!word) return bad("\"random\" is not four words");
        recording.random[i] = static_cast<std::uint32_t>(*word);
    }
    if (const Json* ads = member("ads"); ads && ads->is_object()) recording.ads = *ads;
    if (const Json* settings = member("adSettings"); settings && settings->is_object()) {
        recording.adsFill = Share(*settings, "fill", 1.0f, 1.0f);
        recording.adsLatency = Share(*settings, "latency", 0.0f, 3600.0f);
        recording.adsFailDisplay = Share(*settings, "failDisplay", 0.0f, 1.0f);
    }
    const Json* events = member("events");
    if (!events || !events->is_array()) return bad("\"events\" is not a list");
    recording.events.reserve(events->size());
    for (std::size_t i = 0; i < events->size(); ++i) {
        std::optional<ReplayEvent> event = EventFrom((*events)[i]);
        // One bad event refuses the whole recording, as skipping it would shift everything played
        // after it. The number in the message counts from 0.
        if (!event) return bad("event " + std::to_string(i) + " is not one a recording holds: " + JsonPreview((*events)[i]));
        recording.events.push_back(*event);
    }
    if (const Json* cut = member("cut"); cut && cut->is_boolean()) recording.cut = cut->get<bool>();
    if (const Json* finished = member("finished"); finished && finished->is_boolean()) recording.finished = finished->get<bool>();
    const Json* end = member("end");
    if (!end || !end->is_object()) return bad("\"end\" is not the level's end");
    // On a const object, [] needs the key to exist, so contains comes first.
    const auto endMoves = end->contains("moves") ? Integer((*end)["moves"], -1'000'000, 1'000'000) : std::nullopt;
    const auto endRemain = end->contains("remain") ? Integer((*end)["remain"], 0, 1'000'000) : std::nullopt;
    const auto endCoins = end->contains("coins") ? Integer((*end)["coins"], -2'000'000'000, 2'000'000'000) : std::nullopt;
    const auto cells = end->find("cells");
    const auto state = end->find("state");
    // The numbers are tested for having been read, so 0 moves or 0 boxes pass. The two find
    // results are compared with end() before they are used.
    if (!endMoves || !endRemain || !endCoins || cells == end->end() || !cells->is_string() || state == end->end() ||
        !state->is_string()) {
        return bad("\"end\" lacks the moves, boxes, coins, state or board it ended with");
    }
    recording.endCells = cells->get<std::string>();
    recording.endState = state->get<std::string>();
    // The board's hash is taken from the cells just read, so the two agree.
    recording.end = {static_cast<int>(*endMoves), static_cast<int>(*endRemain), static_cast<int>(*endCoins),
                     BoardHash(recording.endCells)};
    return recording;
}

std::optional<LevelRecording> ReadRecording(const std::string& path, std::string& error) {
    std::string why;
    const std::optional<std::string> text = ReadFile(path, LevelRecording::MAX_BYTES, why);
    if (!text) {
        error = "cannot read the recording '" + path + "': " + why;
        return std::nullopt;
    }
    std::optional<LevelRecording> recording = RecordingFromText(*text, why);
    // `why` holds the bare reason and `error` adds the path. On success `error` is left as the
    // caller passed it, so the result tells success, not the text.
    if (!recording) error = "the recording '" + path + "' is damaged: " + why;
    return recording;
}
