/*
 * Gives tests their folders: temporary ones with random names that are deleted with their object,
 * and the asset and source roots.
 */
#include "TestPaths.h"

#include <cstdlib>
#include <random>

namespace testsupport {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent) {
    std::random_device rd;
    path_ = parent / ("frostyard-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path BuiltAssets() {
    const char* env = std::getenv("FROSTYARD_TEST_ASSETS");
    // The fallback is relative to the current working directory.
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

std::filesystem::path SourceRoot() { return FROSTYARD_SOURCE_DIR; }

}  // namespace testsupport
