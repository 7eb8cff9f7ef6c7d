#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Future.h"
#include "engine/render/Sprite.h"

namespace eng {

class Renderer;

struct AssetFolders {
    std::string bundles;    // holds the manifest bundle "AB" and every "<name>.ab"
    std::string resources;  // the built-in fallback folder ("Resources" in the asset folder)
    std::string data;       // the writable folder (pictures saved at run time)

    // The application's: bundles in the writable folder's "AB" (where start-up copies them),
    // the fallback folder "Resources" of the read-only asset folder.
    static AssetFolders OfApplication();
};

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
using SpritePtr = std::shared_ptr<const Sprite>;
using JsonPtr = std::shared_ptr<const nlohmann::json>;

// The bundle store: opens the manifest once, loads each bundle with everything it depends on
// the first time it is needed, keeps every loaded bundle, and hands out typed assets by bundle
// name and asset name (without extension). Main thread only; the asynchronous read works on a
// helper thread and completes on the main thread.
//
// Bad input never crashes: a bundle, manifest, picture or template that does not read gives
// one error line naming the file and a null result; names that are not safe relative paths
// are refused before they reach a file or an archive.
class AssetStore {
public:
    static constexpr const char* kManifestBundle = "AB";
    static constexpr const char* kManifestEntry = "AssetBundleManifest";

    // Pictures are uploaded to `renderer`, or to the engine's renderer when it is null. A bundle's
    // pictures are decoded and uploaded when first drawn (deferred textures), so loading one costs
    // only reading its bytes; pictures of the fallback and writable folders are decoded at once.
    explicit AssetStore(AssetFolders folders, Renderer* renderer = nullptr);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const AssetFolders& Folders() const { return folders_; }

    // The manifest, read on first use; null (logged once) when it is missing or does not read.
    const BundleManifest* Manifest();
    // Every bundle that `bundle` needs, direct and indirect, deepest first, named with ".ab"
    // as the manifest writes them.
    std::vector<std::string> Dependencies(const std::string& bundle);

    bool IsLoaded(const std::string& bundle) const { return bundles_.count(bundle) > 0; }
    // Opens the one bundle file unless it is loaded already, and keeps it. A bundle that does
    // not open is reported once; later requests for it give null quietly.
    std::shared_ptr<Bundle> LoadBundleFile(const std::string& bundle);
    // Loads what the bundle depends on, then the bundle itself.
    std::shared_ptr<Bundle> LoadBundle(const std::string& bundle);
    // How many bundle files have been opened so far (the manifest bundle included).
    int BundleFilesOpened() const { return filesOpened_; }

    // Whether the bundle holds the asset (loading the bundle if needed); logs nothing.
    bool HasAsset(const std::string& bundle, const std::string& asset, AssetKind kind);
    // The typed assets; a missing one gives one error line naming the bundle and the asset.
    SpritePtr LoadSprite(const std::string& bundle, const std::string& asset);
    Bytes LoadSound(const std::string& bundle, const std::string& asset);
    JsonPtr LoadTemplate(const std::string& bundle, const std::string& asset);
    std::optional<std::string> LoadAnimatorController(const std::string& bundle, const std::string& asset);
    std::optional<std::string> LoadParticlePreset(const std::string& bundle, const std::string& asset);
    // A JSON list of pictures, each an asset name of the same bundle or "bundle:asset";
    // entries that do not load are null.
    std::vector<SpritePtr> LoadSpriteSet(const std::string& bundle, const std::string& asset);
    // A picture named "bundle:asset"; null with an error line when the reference is malformed.
    SpritePtr LoadSpriteReference(std::string_view reference);

    // Loads the bundle (synchronously, with its dependencies), then reads the asset's bytes on
    // a helper thread; the future completes on the main thread, with null when it is missing.
    Future<Bytes> ReadAsync(const std::string& bundle, const std::string& asset, AssetKind kind);
    Future<SpritePtr> LoadSpriteAsync(const std::string& bundle, const std::string& asset);

    // The fallback folder, by relative path without extension ("Audio/Home"). A file that is
    // not there gives null quietly (callers fall back further); one that does not read logs.
    SpritePtr LoadResourceSprite(const std::string& path);
    Bytes LoadResourceSound(const std::string& path);
    std::optional<std::string> LoadResourceText(const std::string& path);
    // A PNG file of the writable folder, by relative path with its extension.
    SpritePtr LoadDataSprite(const std::string& relativePath);

private:
    std::optional<std::string> FindEntry(Bundle& bundle, const std::string& asset, AssetKind kind) const;
    std::optional<std::string> ReadEntry(const std::string& bundle, const std::string& asset, AssetKind kind,
                                         std::shared_ptr<Bundle>* from);
    std::optional<std::string> ReadJsonText(const std::string& bundle, const std::string& asset, AssetKind kind);
    SpritePtr DecodeSprite(const std::string& name, const std::string& source, const std::vector<uint8_t>& png,
                           const std::optional<std::string>& side);
    // A picture of a loaded bundle from its bytes, decoded at its first draw, and cached.
    SpritePtr BundleSprite(const std::string& bundle, const std::string& asset, Bytes png);
    // The renderer pictures go to; null with an error line naming `source` when there is none.
    Renderer* TargetFor(const std::string& source) const;
    std::optional<std::string> ResourceFile(const std::string& path, AssetKind kind) const;
    Renderer* Target() const;
    void WatchPending();
    void CompletePending();

    AssetFolders folders_;
    Renderer* renderer_;
    std::optional<BundleManifest> manifest_;
    bool manifestTried_ = false;
    std::map<std::string, std::shared_ptr<Bundle>> bundles_;
    std::set<std::string> failedBundles_;
    std::map<std::string, SpritePtr> sprites_;  // "bundle:asset" -> picture
    std::map<std::string, JsonPtr> templates_;
    int filesOpened_ = 0;

    struct PendingRead {
        std::future<std::optional<std::vector<uint8_t>>> work;
        Promise<Bytes> promise;
    };
    std::vector<PendingRead> pending_;
    std::vector<uint64_t> engineHooks_;
    const void* hookedEngine_ = nullptr;
};

}  // namespace eng
