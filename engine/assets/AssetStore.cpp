/*
 * Turns bundle and asset names into decoded or raw assets, with maps of loaded bundles, pictures
 * and parsed templates shared by the loaders. A typed load goes through ReadEntry, which loads the
 * bundle after its dependencies and picks the entry name, and then reads that entry. Asynchronous
 * reads fetch the bytes on a helper thread, wait in a pending list and are completed from an
 * engine hook at the input phase, or at once when no engine exists. Files of the fallback and data
 * folders skip the bundles and the caches, so each call reads them again.
 */
#include "engine/assets/AssetStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetPath.h"
#include "engine/assets/SpriteDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::string WithExtension(const std::string& bundle) { return bundle + std::string(BundleManifest::kExtension); }

// The manifest writes names with the extension while the bundle map is keyed without it, so
// "pic/ui.ab" has to become "pic/ui" before a lookup. A name that lacks the extension comes back
// unchanged.
std::string WithoutExtension(const std::string& bundle) {
    return bundle.ends_with(BundleManifest::kExtension) ? bundle.substr(0, bundle.size() - BundleManifest::kExtension.size())
                                                        : bundle;
}

// An empty file gives an empty vector; nullopt means that the file did not open or read.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

AssetFolders AssetFolders::OfApplication() {
    return {Application::PersistentDataPath() + "/AB", Application::StreamingAssetsPath() + "/Resources",
            Application::PersistentDataPath()};
}

AssetStore::AssetStore(AssetFolders folders, Renderer* renderer) : folders_(std::move(folders)), renderer_(renderer) {}

AssetStore::~AssetStore() {
    // The hooks capture this store, so they must not outlive it. They are removed only from the
    // engine they were last added to, since their ids mean nothing to another one.
    if (Engine::Exists() && hookedEngine_ == &Engine::Get())
        for (uint64_t hook : engineHooks_) Engine::Get().RemoveHook(hook);
    // Pending reads join their helper threads as their futures go.
}

const BundleManifest* AssetStore::Manifest() {
    // The flag is set before the attempt, so a manifest that fails is not tried or logged again.
    // LoadBundleFile is used rather than LoadBundle because the latter asks this method for the
    // dependencies first.
    if (!manifestTried_) {
        manifestTried_ = true;
        if (auto bundle = LoadBundleFile(kManifestBundle)) {
            if (auto text = bundle->ReadText(kManifestEntry))
                manifest_ = BundleManifest::Parse(*text, bundle->Path());
            else
                Log::Error("the bundle manifest {} has no entry {}", bundle->Path(), kManifestEntry);
        }
    }
    return manifest_ ? &*manifest_ : nullptr;
}

std::vector<std::string> AssetStore::Dependencies(const std::string& bundle) {
    const BundleManifest* manifest = Manifest();
    // Without a manifest the list is empty, so a bundle is still opened, just with nothing loaded
    // ahead of it.
    return manifest ? manifest->AllDependencies(WithExtension(bundle)) : std::vector<std::string>{};
}

std::shared_ptr<Bundle> AssetStore::LoadBundleFile(const std::string& bundle) {
    if (auto found = bundles_.find(bundle); found != bundles_.end()) return found->second;
    // A failure is remembered for the life of the store: a bundle file that appears later is not
    // picked up by this instance.
    if (failedBundles_.count(bundle)) return nullptr;
    if (!AssetPath::IsBundleName(bundle)) {
        Log::Error("\"{}\" is not a bundle name", bundle);
        return nullptr;
    }
    // The manifest bundle is the one file without the extension: "AB" opens "<bundles>/AB", while
    // "pic/ui" opens "<bundles>/pic/ui.ab".
    const std::string file = bundle == kManifestBundle ? bundle : WithExtension(bundle);
    // Counts attempts, so a file that does not open is included; names answered from the map,
    // known failures and refused names are not.
    ++filesOpened_;
    auto opened = Bundle::Open(folders_.bundles + "/" + file, bundle);
    if (opened) bundles_[bundle] = opened;
    else failedBundles_.insert(bundle);
    return opened;
}

std::shared_ptr<Bundle> AssetStore::LoadBundle(const std::string& bundle) {
    if (auto found = bundles_.find(bundle); found != bundles_.end()) return found->second;
    // The list already holds the indirect dependencies, so each one needs only its own file opened
    // and no recursion. A dependency that fails does not stop the bundle itself from loading.
    for (const std::string& dependency : Dependencies(bundle)) LoadBundleFile(WithoutExtension(dependency));
    return LoadBundleFile(bundle);
}

std::optional<std::string> AssetStore::FindEntry(Bundle& bundle, const std::string& asset, AssetKind kind) const {
    if (!AssetPath::IsSafeRelative(asset)) return std::nullopt;
    // The first extension present wins, so a sound stored as both ".wav" and ".ogg" resolves to
    // the ".wav" entry.
    for (std::string_view extension : AssetExtensions(kind)) {
        std::string entry = asset + std::string(extension);
        if (bundle.Has(entry)) return entry;
    }
    return std::nullopt;
}

bool AssetStore::HasAsset(const std::string& bundle, const std::string& asset, AssetKind kind) {
    auto loaded = LoadBundle(bundle);
    return loaded && FindEntry(*loaded, asset, kind).has_value();
}

// Gives the entry's full name, not its bytes, and hands the bundle out through `from` so that the
// caller can read from it. `from` is written only on success, so it must not be used when the
// result is empty.
std::optional<std::string> AssetStore::ReadEntry(const std::string& bundle, const std::string& asset, AssetKind kind,
                                                 std::shared_ptr<Bundle>* from) {
    auto loaded = LoadBundle(bundle);
    if (!loaded) return std::nullopt;
    const auto entry = FindEntry(*loaded, asset, kind);
    if (!entry) {
        Log::Error("the bundle {} has no {} \"{}\"", bundle, AssetKindName(kind), asset);
        return std::nullopt;
    }
    if (from) *from = loaded;
    return entry;
}

Renderer* AssetStore::Target() const {
    if (renderer_) return renderer_;
    // Looked up at each call instead of being stored, so a store may be built before the engine
    // exists.
    return Engine::Exists() ? &Engine::Get().GetRenderer() : nullptr;
}

Renderer* AssetStore::TargetFor(const std::string& source) const {
    Renderer* target = Target();
    if (!target) Log::Error("the picture {} cannot be loaded without a renderer", source);
    return target;
}

SpritePtr AssetStore::DecodeSprite(const std::string& name, const std::string& source, const std::vector<uint8_t>& png,
                                   const std::optional<std::string>& side) {
    Renderer* target = TargetFor(source);
    return target ? SpriteDecoder::Decode(*target, name, source, png, side) : nullptr;
}

SpritePtr AssetStore::BundleSprite(const std::string& bundle, const std::string& asset, Bytes png) {
    // The bundle must already be loaded, as at() throws for an unknown key. Both callers get here
    // only after ReadEntry succeeded, and loaded bundles are never dropped from the map.
    const auto& from = bundles_.at(bundle);
    const std::string source = from->Path() + ":" + asset;
    Renderer* target = TargetFor(source);
    if (!target) return nullptr;
    auto sprite = SpriteDecoder::DecodeDeferred(*target, asset, source, std::move(png),
                                                from->ReadText(asset + std::string(kSpriteSideExtension)));
    // Only a picture that was created is cached, so a failed one is attempted again at the next
    // request.
    if (sprite) sprites_.try_emplace(bundle + ":" + asset, sprite);
    return sprite;
}

SpritePtr AssetStore::LoadSprite(const std::string& bundle, const std::string& asset) {
    if (auto cached = sprites_.find(bundle + ":" + asset); cached != sprites_.end()) return cached->second;
    std::shared_ptr<Bundle> from;
    const auto entry = ReadEntry(bundle, asset, AssetKind::Sprite, &from);
    if (!entry) return nullptr;
    auto png = from->Read(*entry);
    if (!png) return nullptr;
    return BundleSprite(bundle, asset, std::make_shared<const std::vector<uint8_t>>(std::move(*png)));
}

Bytes AssetStore::LoadSound(const std::string& bundle, const std::string& asset) {
    std::shared_ptr<Bundle> from;
    const auto entry = ReadEntry(bundle, asset, AssetKind::Sound, &from);
    if (!entry) return nullptr;
    auto bytes = from->Read(*entry);
    return bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nullptr;
}

std::optional<std::string> AssetStore::ReadJsonText(const std::string& bundle, const std::string& asset, AssetKind kind) {
    std::shared_ptr<Bundle> from;
    const auto entry = ReadEntry(bundle, asset, kind, &from);
    return entry ? from->ReadText(*entry) : std::nullopt;
}

JsonPtr AssetStore::LoadTemplate(const std::string& bundle, const std::string& asset) {
    const std::string key = bundle + ":" + asset;
    if (auto cached = templates_.find(key); cached != templates_.end()) return cached->second;
    const auto text = ReadJsonText(bundle, asset, AssetKind::Template);
    if (!text) return nullptr;
    // Covers text that parses but holds something other than an object, such as a list, where the
    // parser has no error to report.
    std::string why = "not a JSON object";
    auto doc = JsonReader::Parse(*text, &why);
    if (!doc || !doc->is_object()) {
        Log::Error("the template {} of the bundle {} does not read: {}", asset, bundle, why);
        return nullptr;
    }
    auto parsed = std::make_shared<const nlohmann::json>(std::move(*doc));
    // Later calls share this one const document. Failures are not stored, so a broken template is
    // read and logged again at each request.
    templates_[key] = parsed;
    return parsed;
}

std::optional<std::string> AssetStore::LoadAnimatorController(const std::string& bundle, const std::string& asset) {
    return ReadJsonText(bundle, asset, AssetKind::AnimatorController);
}

std::optional<std::string> AssetStore::LoadParticlePreset(const std::string& bundle, const std::string& asset) {
    return ReadJsonText(bundle, asset, AssetKind::ParticlePreset);
}

std::vector<SpritePtr> AssetStore::LoadSpriteSet(const std::string& bundle, const std::string& asset) {
    std::vector<SpritePtr> sprites;
    const auto text = ReadJsonText(bundle, asset, AssetKind::SpriteSet);
    if (!text) return sprites;
    std::string why = "not a JSON list";
    const auto doc = JsonReader::Parse(*text, &why);
    if (!doc || !doc->is_array()) {
        Log::Error("the sprite set {} of the bundle {} does not read: {}", asset, bundle, why);
        return sprites;
    }
    // Every list item adds exactly one element, so a picture that does not load leaves a null at
    // its index and the later ones keep their positions.
    for (const auto& item : *doc) {
        const std::string name = item.is_string() ? item.get<std::string>() : "";
        // An item with a colon may name a picture of another bundle; a plain name is looked up in
        // the set's own bundle.
        sprites.push_back(name.find(':') != std::string::npos ? LoadSpriteReference(name) : LoadSprite(bundle, name));
    }
    return sprites;
}

SpritePtr AssetStore::LoadSpriteReference(std::string_view reference) {
    const auto ref = AssetPath::ParseReference(reference);
    if (!ref) {
        Log::Error("\"{}\" is not a picture reference (bundle:asset)", reference);
        return nullptr;
    }
    return LoadSprite(ref->bundle, ref->asset);
}

Future<Bytes> AssetStore::ReadAsync(const std::string& bundle, const std::string& asset, AssetKind kind) {
    Promise<Bytes> promise;
    auto future = promise.GetFuture();
    std::shared_ptr<Bundle> from;
    const auto entry = ReadEntry(bundle, asset, kind, &from);
    if (!entry) {
        promise.SetValue(nullptr);
        return future;
    }
    // The task holds the bundle by shared pointer and its own copy of the entry name, so neither
    // depends on this call's locals. The promise stored beside it is the one CompletePending
    // fulfils.
    pending_.push_back({std::async(std::launch::async, [from, name = *entry] { return from->Read(name); }), promise});
    WatchPending();
    return future;
}

Future<SpritePtr> AssetStore::LoadSpriteAsync(const std::string& bundle, const std::string& asset) {
    Promise<SpritePtr> promise;
    auto future = promise.GetFuture();
    const std::string key = bundle + ":" + asset;
    if (auto cached = sprites_.find(key); cached != sprites_.end()) {
        promise.SetValue(cached->second);
        return future;
    }
    // Two requests made before either finishes both read the bytes. The first to complete caches
    // its picture, and the second then finds it in the map and returns the same object.
    ReadAsync(bundle, asset, AssetKind::Sprite).Then([this, promise, bundle, asset, key](const Bytes& png) {
        // A read that raced with LoadSprite keeps the picture that one cached.
        if (auto cached = sprites_.find(key); cached != sprites_.end()) promise.SetValue(cached->second);
        else promise.SetValue(png ? BundleSprite(bundle, asset, png) : nullptr);
    });
    return future;
}

void AssetStore::WatchPending() {
    if (!Engine::Exists()) {
        CompletePending();  // no frames to wait for: finish now
        return;
    }
    // One pair of hooks serves all reads on an engine; without this check every read would
    // register another pair.
    if (hookedEngine_ == &Engine::Get()) return;
    hookedEngine_ = &Engine::Get();
    engineHooks_.push_back(Engine::Get().AddHook(FramePhase::Input, [this] { CompletePending(); }));
    // Reports the engine as busy for as long as a read is still in the list.
    engineHooks_.push_back(Engine::Get().AddBusyQuery([this] { return !pending_.empty(); }));
}

void AssetStore::CompletePending() {
    const bool wait = !Engine::Exists();
    std::vector<PendingRead> done;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A wait of zero seconds only polls, so a slow read stays listed for a later frame and
        // does not stall this one. With no engine every read is taken, and get() below blocks
        // until it ends.
        if (wait || it->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Continuations may start new reads, so they run after the list is settled.
    for (PendingRead& read : done) {
        auto bytes = read.work.get();
        read.promise.SetValue(bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nullptr);
    }
}

std::optional<std::string> AssetStore::ResourceFile(const std::string& path, AssetKind kind) const {
    for (std::string_view extension : AssetExtensions(kind)) {
        // The path is checked again for each candidate, and one that leaves the folder is passed
        // over without a log line, just like a missing file.
        const auto file = AssetPath::JoinInside(folders_.resources, path + std::string(extension));
        std::error_code ec;
        if (file && fs::is_regular_file(*file, ec)) return file;
    }
    return std::nullopt;
}

SpritePtr AssetStore::LoadResourceSprite(const std::string& path) {
    const auto file = ResourceFile(path, AssetKind::Sprite);
    if (!file) return nullptr;
    const auto png = ReadFile(*file);
    if (!png) {
        Log::Error("the picture {} does not read", *file);
        return nullptr;
    }
    // Swaps the picture's extension for the side file's: "ui/heart.png" loses its last four
    // characters and becomes "ui/heart.sprite.json". A missing side file simply reaches the
    // decoder as nullopt.
    const std::string side = file->substr(0, file->size() - AssetExtensions(AssetKind::Sprite)[0].size()) +
                             std::string(kSpriteSideExtension);
    return DecodeSprite(fs::path(path).filename().string(), *file, *png, ReadTextFile(side));
}

Bytes AssetStore::LoadResourceSound(const std::string& path) {
    const auto file = ResourceFile(path, AssetKind::Sound);
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    if (!bytes) Log::Error("the sound clip {} does not read", *file);
    return bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nullptr;
}

std::optional<std::string> AssetStore::LoadResourceText(const std::string& path) {
    // The template kind is used here only for its ".json" extension; the text is returned without
    // being parsed.
    const auto file = ResourceFile(path, AssetKind::Template);
    return file ? ReadTextFile(*file) : std::nullopt;
}

SpritePtr AssetStore::LoadDataSprite(const std::string& relativePath) {
    const auto file = AssetPath::JoinInside(folders_.data, relativePath);
    if (!file) {
        Log::Error("\"{}\" is not a path inside the data folder", relativePath);
        return nullptr;
    }
    // Unlike the fallback folder, there is no earlier check that the file exists, so a missing
    // picture is logged as one that does not read.
    const auto png = ReadFile(*file);
    if (!png) {
        Log::Error("the picture {} does not read", *file);
        return nullptr;
    }
    // The sprite is named after the file without folder or extension, "shots/day3.png" giving
    // "day3", and no side file is looked for.
    return DecodeSprite(fs::path(*file).stem().string(), *file, *png, std::nullopt);
}

}  // namespace eng
