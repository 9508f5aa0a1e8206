/*
 * Turns dependency statuses into their names and back. Parsing compares the text with the name of
 * each listed status, so the switch is the one place where the spellings are kept.
 */
#include "sdk/DependencyStatus.h"

#include <cstring>

namespace {
// A status missing from this list still has a name but cannot be parsed, so a new one goes both
// here and in the switch.
constexpr DependencyStatus ALL[] = {
    DependencyStatus::Available,           DependencyStatus::UnavailableDisabled,   DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,  DependencyStatus::UnavailablePermission, DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableOther,
};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

// The match is exact, case included. On false `status` keeps its value, so a caller can preload a
// default.
bool ParseDependencyStatus(const char* name, DependencyStatus& status) {
    for (const DependencyStatus candidate : ALL) {
        if (std::strcmp(DependencyStatusName(candidate), name) == 0) {
            status = candidate;
            return true;
        }
    }
    return false;
}
