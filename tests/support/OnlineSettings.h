#pragma once

namespace testsupport {

// The settings the online record replaces, back at their defaults.
void ResetOnlineSettings();
// The cloud account's settings emptied (no server) and the time-out at its default.
void ResetCloudAccount();

}  // namespace testsupport
