#pragma once
#include <filesystem>
#include <functional>
#include <optional>

namespace testsupport {

// Runs `check` in a child process that sees `folder` as a small file system filled to the last
// byte: a full disk, set up without privileges in the child's own user and mount namespaces.
// The check's answer, or nullopt when this machine cannot set that up (the caller skips).
std::optional<bool> InFullFolder(const std::filesystem::path& folder,
                                 const std::function<bool(const std::filesystem::path&)>& check);

}  // namespace testsupport
