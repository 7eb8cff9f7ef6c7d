// Start-up cost of the bundle store: reading the manifest, and loading the picture bundle that
// every screen shares (opening it and decoding each of its pictures into a texture).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

// The packed bundles of the build tree (FROSTYARD_TEST_ASSETS overrides).
std::string BundleFolder() {
    if (const char* env = std::getenv("FROSTYARD_TEST_ASSETS")) return std::string(env) + "/AB";
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / "AB").string();
}

void OpenManifest(benchmark::State& state) {
    const std::string folder = BundleFolder();
    for (auto _ : state) {
        eng::AssetStore store(eng::AssetFolders{folder, "", ""});
        if (!store.Manifest()) return state.SkipWithError("no packed manifest; build the assets first");
        benchmark::DoNotOptimize(store.Dependencies("pic/ui/commonui"));
    }
}
BENCHMARK(OpenManifest)->Unit(benchmark::kMicrosecond);

void LoadCommonPictures(benchmark::State& state) {
    const std::string folder = BundleFolder();
    auto renderer = eng::Renderer::CreateOffscreen(1080, 1920);
    size_t pictures = 0;
    for (auto _ : state) {
        eng::AssetStore store(eng::AssetFolders{folder, "", ""}, renderer.get());
        auto bundle = store.LoadBundle("pic/ui/commonui");
        if (!bundle) return state.SkipWithError("no packed common picture bundle");
        pictures = 0;
        for (const std::string& entry : bundle->Entries()) {
            if (!entry.ends_with(".png")) continue;
            benchmark::DoNotOptimize(store.LoadSprite("pic/ui/commonui", entry.substr(0, entry.size() - 4)));
            ++pictures;
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures);
}
BENCHMARK(LoadCommonPictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
