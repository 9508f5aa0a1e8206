#pragma once
// One remote-configuration value. A remote value is text, read as the type asked for; a text
// that is not of that type reads as nothing, and so does a key the server does not define.
#include <optional>
#include <string>

// Where a value comes from: the server, or nowhere (the key is not defined).
enum class ConfigValueSource { RemoteValue, StaticValue };

struct ConfigValue {
    ConfigValueSource Source = ConfigValueSource::StaticValue;
    std::string Text;

    // "true", "1", "yes", "on" and "false", "0", "no", "off", in any case.
    std::optional<bool> BooleanValue() const;
    // A finite decimal number.
    std::optional<double> DoubleValue() const;
};
