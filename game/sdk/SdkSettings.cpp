/*
 * Builds the settings of the simulated SDKs in layers: the struct's defaults, then the values of
 * the settings file, then the runner's options. Load finds and reads the file, Parse checks that
 * it is a JSON object, and a SectionReader for each section copies the usable members over the
 * defaults. A value that cannot be used leaves its field untouched and gives a warning, so one
 * mistake does not cost the other settings. Parse and Load return usable settings whatever the
 * file holds.
 */
#include "sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

namespace {
using Json = nlohmann::json;

// Reads the members of one section, warning about each value it cannot use.
class SectionReader {
public:
    // Keeps a pointer into `root` and a view of `where`, so both must outlive the reader. With a
    // section that is absent or not an object, `_object` stays null and the reads leave their
    // defaults alone.
    SectionReader(const Json& root, const char* section, std::string_view where) : _where(where), _section(section) {
        const auto found = root.find(section);
        if (found == root.end()) return;
        if (found->is_object()) {
            _object = &*found;
        } else {
            Warn("", "is not an object");
        }
    }

    // Both ends of the range are allowed. `value` is written only after the checks pass, so it
    // must hold the default on entry.
    void Number(const char* key, float& value, float min, float max) {
        const Json* member = Member(key);
        if (!member) return;
        const std::optional<float> read = JsonToFloat(*member);
        if (read && std::isfinite(*read) && *read >= min && *read <= max) {
            value = *read;
        } else {
            Warn(key, "must be a number from " + Text(min) + " to " + Text(max));
        }
    }
    void Integer(const char* key, int& value) {
        const Json* member = Member(key);
        if (!member) return;
        if (const std::optional<int> read = JsonToInt(*member)) {
            value = *read;
        } else {
            Warn(key, "must be an integer");
        }
    }
    // A share 0..1; true and false stand for 1 and 0.
    void Share(const char* key, float& value) {
        const Json* member = Member(key);
        // Booleans are handled first, since Number is meant for numeric members; anything else
        // goes on to its 0 to 1 check.
        if (member && member->is_boolean()) {
            value = member->get<bool>() ? 1.0f : 0.0f;
            return;
        }
        Number(key, value, 0.0f, 1.0f);
    }
    // The pointer refers to the string inside the parsed document and lasts only as long as that
    // does. Null means absent or of another type, and only the latter warns.
    const std::string* String(const char* key) {
        const Json* member = Member(key);
        if (!member) return nullptr;
        if (const std::string* text = member->get_ptr<const std::string*>()) return text;
        Warn(key, "must be a string");
        return nullptr;
    }
    // An empty key makes the warning about the section itself: "ads is not an object" rather than
    // "ads.fill must be a number from 0 to 1".
    void Warn(std::string_view key, const std::string& problem) const {
        Log::Warn(std::string("sdk settings: ") + std::string(_where) + ": " + _section +
                  (key.empty() ? "" : "." + std::string(key)) + " " + problem + "; the default is used");
    }
    // `known` must list the keys the caller reads; a setting read but not listed would take effect
    // and still be reported as ignored.
    void WarnUnknown(std::initializer_list<const char*> known) const {
        if (!_object) return;
        for (const auto& item : _object->items()) {
            bool isKnown = false;
            for (const char* name : known) isKnown = isKnown || item.key() == name;
            if (!isKnown)
                Log::Warn(std::string("sdk settings: ") + std::string(_where) + ": unknown setting " + _section + "." +
                          item.key() + " is ignored");
        }
    }

private:
    const Json* Member(const char* key) const {
        if (!_object) return nullptr;
        const auto found = _object->find(key);
        return found == _object->end() ? nullptr : &*found;
    }
    // Streaming gives "0.1" and "3600", where std::to_string would give "0.100000" and
    // "3600.000000".
    static std::string Text(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    std::string_view _where;
    const char* _section;
    const Json* _object = nullptr;
};

// One hour, the upper limit for most durations here.
constexpr float MAX_SECONDS = 3600.0f;

void ReadAds(SectionReader reader, SdkSettings::Ads& ads) {
    reader.Share("fill", ads.fill);
    reader.Number("latency", ads.latency, 0.0f, MAX_SECONDS);
    reader.Share("failDisplay", ads.failDisplay);
    reader.Number("initSeconds", ads.initSeconds, 0.0f, MAX_SECONDS);
    // A full-screen ad runs at least a frame or two, so its close control can be reached.
    reader.Number("interstitialSeconds", ads.interstitialSeconds, 0.1f, MAX_SECONDS);
    reader.Number("rewardedSeconds", ads.rewardedSeconds, 0.1f, MAX_SECONDS);
    reader.Number("refreshSeconds", ads.refreshSeconds, 1.0f, MAX_SECONDS);
    reader.Integer("seed", ads.seed);
    reader.WarnUnknown(
        {"fill", "latency", "failDisplay", "initSeconds", "interstitialSeconds", "rewardedSeconds", "refreshSeconds", "seed"});
}

void ReadAnalytics(SectionReader reader, SdkSettings::Analytics& analytics) {
    if (const std::string* name = reader.String("dependencies")) {
        // A failed parse leaves the status alone, so the default stays as the warning says.
        if (!ParseDependencyStatus(name->c_str(), analytics.dependencies)) {
            reader.Warn("dependencies", "must name a dependency status such as Available or UnavailableMissing");
        }
    }
    reader.Number("latency", analytics.latency, 0.0f, MAX_SECONDS);
    reader.WarnUnknown({"dependencies", "latency"});
}

void ReadRemote(SectionReader reader, SdkSettings::Remote& remote) {
    if (const std::string* name = reader.String("fetch")) {
        if (!ParseFetchOutcome(*name, remote.fetch)) {
            reader.Warn("fetch", "must be success, throttled, failure or pending");
        }
    }
    reader.Number("latency", remote.latency, 0.0f, MAX_SECONDS);
    // The limit is a year: 365 days of 24 hours of 3600 seconds, or 31536000 seconds.
    reader.Number("throttleSeconds", remote.throttleSeconds, 0.0f, 365.0f * 24.0f * MAX_SECONDS);
    if (const std::string* file = reader.String("file")) {
        // An empty path counts as relative, so Load would turn it into the data directory itself.
        if (file->empty()) {
            reader.Warn("file", "must not be empty");
        } else {
            remote.file = *file;
        }
    }
    reader.WarnUnknown({"fetch", "latency", "throttleSeconds", "file"});
}
}  // namespace

const char* FetchOutcomeName(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Success: return "success";
        case FetchOutcome::Throttled: return "throttled";
        case FetchOutcome::Failure: return "failure";
        case FetchOutcome::Pending: return "pending";
    }
    return "failure";
}

// Compares with the names from FetchOutcomeName, case included, so a new outcome must be added to
// this list as well as to that switch. `outcome` is unchanged on false.
bool ParseFetchOutcome(std::string_view name, FetchOutcome& outcome) {
    for (const FetchOutcome candidate :
         {FetchOutcome::Success, FetchOutcome::Throttled, FetchOutcome::Failure, FetchOutcome::Pending}) {
        if (name == FetchOutcomeName(candidate)) {
            outcome = candidate;
            return true;
        }
    }
    return false;
}

// Works on text alone and does not touch the disk, so a relative remote file stays relative here;
// Load resolves it.
SdkSettings SdkSettings::Parse(std::string_view text, std::string_view where) {
    SdkSettings settings;
    const std::optional<Json> root = ParseJson(text);
    if (!root || !root->is_object()) {
        Log::Warn(std::string("sdk settings: ") + std::string(where) +
                  " is not a JSON object; the default settings are used and the file is left as it is");
        return settings;
    }
    // Each reader points into `root`, which lives until the function returns; the settings receive
    // copies.
    ReadAds(SectionReader(*root, "ads", where), settings.ads);
    ReadAnalytics(SectionReader(*root, "analytics", where), settings.analytics);
    ReadRemote(SectionReader(*root, "remote", where), settings.remote);
    for (const auto& item : root->items()) {
        if (item.key() != "ads" && item.key() != "analytics" && item.key() != "remote") {
            Log::Warn(std::string("sdk settings: ") + std::string(where) + ": unknown section " + item.key() + " is ignored");
        }
    }
    return settings;
}

// An empty `dataDir` skips the file and gives the plain defaults, with the remote file left
// relative.
SdkSettings SdkSettings::Load(const std::filesystem::path& dataDir, UnreadableFiles* unreadable) {
    SdkSettings settings;
    if (!dataDir.empty()) {
        const std::filesystem::path path = dataDir / FILE_NAME;
        std::error_code ec;
        // A file that is simply missing returns false without setting `ec`, which separates it
        // from a failed check.
        const bool there = std::filesystem::exists(path, ec);
        std::string error;
        std::optional<std::string> text;
        if (ec) {
            // Not even its presence can be told (a data folder the game may not enter).
            error = ec.message();
            if (unreadable) unreadable->Report(UnreadableFiles::Kind::Settings, FILE_NAME, error);
        } else if (there) {
            text = UnreadableFiles::Read(unreadable, UnreadableFiles::Kind::Settings, path, MAX_FILE_BYTES, error);
        }
        if (text) {
            // A missing file gets no warning, since running without one is normal; only a failed
            // check or a failed read is logged.
            settings = Parse(*text, FILE_NAME);
        } else if (there || ec) {
            Log::Warn(std::string("sdk settings: cannot read ") + FILE_NAME + " (" + error +
                      "); the default settings are used and the file is left as it is");
        }
    }
    // Done last so that it covers both the default name and one from the file: "remote.json"
    // becomes `dataDir`/remote.json, while an absolute path stays as it is.
    if (settings.remote.file.is_relative() && !dataDir.empty()) settings.remote.file = dataDir / settings.remote.file;
    return settings;
}

// Only the options that were given replace a setting, so this must follow Load or Parse, whose
// results would otherwise overwrite them.
void SdkOptions::ApplyTo(SdkSettings& settings) const {
    if (adsFill) settings.ads.fill = *adsFill;
    if (adsLatency) settings.ads.latency = *adsLatency;
    // The flag can only force the failures: true sets the share to 1, and false keeps the share
    // from the file.
    if (adsFailDisplay) settings.ads.failDisplay = 1.0f;
    // The path is taken as given and, when applied after Load, is not joined to the data
    // directory.
    if (remoteFile) settings.remote.file = *remoteFile;
    if (fetch) settings.remote.fetch = *fetch;
}
