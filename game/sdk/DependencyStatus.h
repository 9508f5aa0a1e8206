#pragma once
// What the analytics SDK's dependency check reports.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The value's name, as written here ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);
// The status of that name; false when the text names none.
bool ParseDependencyStatus(const char* name, DependencyStatus& status);
