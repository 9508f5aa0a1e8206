/*
 * Turns the description text into a bank of groups with rendered clips. ReadSoundDescription cuts
 * the text into numbered lines and feeds them in order to one Reader, which keeps the open group,
 * the open clip and that clip's tones between lines. Nothing in the text closes a clip or a group:
 * the next clip or group line does, or Finish at the end. Closing a clip renders its tones, and
 * closing a group moves it into the bank. Problems are added to the caller's list and reading goes
 * on.
 */
#include "platform/sound/SoundDescription.h"

#include "engine/core/TextParsing.h"
#include "platform/sound/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float MAX_TONE_START = 10.0f;  // seconds
constexpr float MAX_TONE_LENGTH = 5.0f;  // seconds
constexpr int MAX_GROUP_VOICES = 16;

// One "key=value" field; false when the word has no '=' or an empty side.
bool SplitField(std::string_view word, std::string_view& key, std::string_view& value) {
    const std::size_t equals = word.find('=');
    // Refuses "hz", "=5" and "hz=" alike; a second '=' stays in the value.
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size()) return false;
    key = word.substr(0, equals);
    value = word.substr(equals + 1);
    return true;
}

// The value may already hold an out-of-range number when this returns false, so callers drop the
// whole group or tone. NaN fails the comparisons and is refused too.
bool Within(std::string_view text, float min, float max, float& value) {
    return ParseFloat(text, value) && value >= min && value <= max;
}

// A small state machine. _inClip is set only inside an open group, and _skipping only while no
// group is open, so the lines of a refused group pass without a report each.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : _problems(problems) {}

    void Line(std::size_t number, std::string_view line) {
        _number = number;
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty() || words[0].front() == '#') return;
        const std::vector<std::string_view> fields(words.begin() + 1, words.end());
        if (words[0] == "group") {
            Group(fields);
        } else if (words[0] == "clip") {
            Clip(fields);
        } else if (words[0] == "tone") {
            AddTone(fields);
        } else {
            Problem("unknown line '" + std::string(words[0]) + "'");
        }
    }

    SoundBank Finish() {
        // The last group has no later line to close it, so without this it would be lost.
        EndGroup();
        return std::move(_bank);
    }

private:
    void Problem(const std::string& what) { Problem(_number, what); }
    void Problem(std::size_t line, const std::string& what) { _problems.push_back("line " + std::to_string(line) + ": " + what); }

    void Group(const std::vector<std::string_view>& fields) {
        // The group before is closed first, so that it is in the bank when the new name is
        // compared. A group dropped for having no clips never gets there, and its name can be used
        // again.
        EndGroup();
        _skipping = true;  // until the group turns out usable: its clips and tones go with it
        // A first field with '=' is a setting, which means that the name was forgotten.
        if (fields.empty() || fields[0].find('=') != std::string_view::npos) {
            Problem("a group needs a name");
            return;
        }
        SoundGroup group;
        group.name = std::string(fields[0]);
        const auto known = [&group](const SoundGroup& other) { return other.name == group.name; };
        if (std::any_of(_bank.begin(), _bank.end(), known)) {
            Problem("a second group " + group.name + " is left out");
            return;
        }
        for (std::size_t i = 1; i < fields.size(); ++i) {
            std::string_view key;
            std::string_view value;
            float number = 0.0f;
            bool fine = SplitField(fields[i], key, value);
            if (fine && key == "volume") {
                fine = Within(value, 0.0f, 1.0f, group.volume);
            } else if (fine && key == "pitch") {
                fine = Within(value, 0.05f, 8.0f, group.pitch);
            } else if (fine && key == "voices") {
                // The comparison with floor refuses fractions: 2.5 is in range but is no count of
                // voices.
                fine = Within(value, 1.0f, static_cast<float>(MAX_GROUP_VOICES), number) && number == std::floor(number);
                group.voices = static_cast<int>(number);
            } else {
                fine = false;
            }
            if (!fine) {
                Problem("group " + group.name + ": cannot use '" + std::string(fields[i]) + "'; the group is left out");
                return;
            }
        }
        // The group was built in a local and becomes the open one only after every field passed,
        // so a refused line leaves no half-set group behind.
        _group = std::move(group);
        _groupLine = _number;
        _inGroup = true;
        _skipping = false;
    }

    void Clip(const std::vector<std::string_view>& fields) {
        EndClip();
        if (_skipping) return;
        if (!_inGroup) {
            Problem("a clip outside a group");
            return;
        }
        // Extra words are reported, but the clip still opens and takes the tones that follow.
        if (!fields.empty()) Problem("a clip line takes nothing more");
        _inClip = true;
        // Missing tones are noticed only when the clip closes, lines later, so the report needs
        // the line kept here.
        _clipLine = _number;
    }

    void AddTone(const std::vector<std::string_view>& fields) {
        if (_skipping) return;
        if (!_inClip) {
            Problem(_inGroup ? "a tone before the group's first clip" : "a tone outside a group");
            return;
        }
        Tone tone;
        bool hasLength = false;
        bool hasTo = false;
        for (const std::string_view field : fields) {
            std::string_view key;
            std::string_view value;
            bool fine = SplitField(field, key, value);
            // Half the sample rate, 11025 Hz, is the highest frequency that the samples can carry.
            const float nyquist = static_cast<float>(ClipSynth::SAMPLE_RATE) / 2.0f;
            if (!fine) {
                // reported below
            } else if (key == "at") {
                fine = Within(value, 0.0f, MAX_TONE_START, tone.at);
            } else if (key == "length") {
                // The lower limit also keeps Render from dividing by a zero length; 0.001 s is
                // still 22 samples.
                fine = hasLength = Within(value, 0.001f, MAX_TONE_LENGTH, tone.length);
            } else if (key == "hz") {
                fine = Within(value, 1.0f, nyquist, tone.hz);
            } else if (key == "to") {
                fine = hasTo = Within(value, 1.0f, nyquist, tone.toHz);
            } else if (key == "gain") {
                fine = Within(value, 0.0f, 1.0f, tone.gain);
            } else if (key == "attack") {
                fine = Within(value, 0.0f, MAX_TONE_LENGTH, tone.attack);
            } else if (key == "decay") {
                fine = Within(value, 0.0f, 60.0f, tone.decay);
            } else if (key == "wave") {
                fine = ParseWave(value, tone.wave);
            } else {
                fine = false;
            }
            if (!fine) {
                Problem("cannot use '" + std::string(field) + "'; the tone is left out");
                // One bad field costs only this tone. The clip stays open, and is left out in
                // EndClip if no other tone makes it.
                return;
            }
        }
        if (!hasLength) {
            Problem("a tone needs a length; the tone is left out");
            return;
        }
        // Without this a steady hz=760 would glide to the 440 that Tone starts with.
        if (!hasTo) tone.toHz = tone.hz;
        _tones.push_back(tone);
    }

    static bool ParseWave(std::string_view name, Wave& wave) {
        if (name == "sine") {
            wave = Wave::Sine;
        } else if (name == "triangle") {
            wave = Wave::Triangle;
        } else if (name == "noise") {
            wave = Wave::Noise;
        } else {
            return false;
        }
        return true;
    }

    // Does nothing when no clip is open, so every clip and group line can call it first. The tones
    // are cleared even when the clip is dropped, or they would sound in the next one.
    void EndClip() {
        if (!_inClip) return;
        if (_tones.empty()) {
            Problem(_clipLine, "a clip of " + _group.name + " without tones is left out");
        } else {
            _group.clips.push_back(ClipSynth::Render(_tones));
        }
        _tones.clear();
        _inClip = false;
    }

    void EndGroup() {
        // The open clip must be rendered into the group before the group is checked for clips;
        // otherwise a group with a single clip would count as empty.
        EndClip();
        if (!_inGroup) return;
        if (_group.clips.empty()) {
            Problem(_groupLine, "group " + _group.name + " has no clips and is left out");
        } else {
            _bank.push_back(std::move(_group));
        }
        _group = SoundGroup();
        _inGroup = false;
    }

    // Belongs to the caller and must outlive the reader.
    std::vector<std::string>& _problems;
    std::size_t _number = 0;
    std::size_t _groupLine = 0;
    std::size_t _clipLine = 0;
    SoundBank _bank;
    SoundGroup _group;
    std::vector<Tone> _tones;
    bool _inGroup = false;
    bool _inClip = false;
    bool _skipping = false;  // the lines of a group that was left out
};
}  // namespace

SoundBank ReadSoundDescription(std::string_view text, std::vector<std::string>& problems) {
    Reader reader(problems);
    std::size_t number = 0;
    std::size_t start = 0;
    // For "a\nb", of size 3, the lines start at 0 and 2, and start = 4 ends the loop. A text
    // ending in a newline gives one more, empty line, which Line ignores.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        reader.Line(++number, text.substr(start, end - start));
        start = end + 1;
    }
    return reader.Finish();
}
