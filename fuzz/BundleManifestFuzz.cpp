// The bundle manifest: a manifest that reads walks every bundle's dependencies (never listing
// the bundle itself) and writes back to a text that reads again.
#include <algorithm>

#include "FuzzInput.h"
#include "engine/assets/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto manifest = eng::BundleManifest::Parse(AsText(data, size), "fuzz");
    if (!manifest) return 0;
    for (const std::string& bundle : manifest->Bundles()) {
        const std::vector<std::string> all = manifest->AllDependencies(bundle);
        Require(std::find(all.begin(), all.end(), bundle) == all.end());
    }
    Require(eng::BundleManifest::Parse(manifest->ToJson(), "again").has_value());
    return 0;
}
