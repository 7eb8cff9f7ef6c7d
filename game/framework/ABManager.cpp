/*
 * Serves assets out of bundles that are loaded on demand. A typed LoadResource call goes through
 * Available, which loads the bundle and its dependencies and checks for the asset, and then reads
 * it from the store. ABDic keeps the loaded bundles and failed_ the keys that could not be loaded,
 * so neither kind is read again. Sounds of the built-in resource folder bypass the bundles.
 */
#include "game/framework/ABManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/motion/AnimatorController.h"

eng::AssetStore& ABManager::Store() {
    if (!store_) store_ = std::make_shared<eng::AssetStore>(eng::AssetFolders::OfApplication());
    return *store_;
}

void ABManager::LoadMainAB() {
    if (mainFile) return;
    mainFile = true;  // read once: a missing manifest is reported by the store this one time
    // A borrowed pointer, null when there is no manifest; it is used together with store_, which
    // is kept once made.
    manifestFile = Store().Manifest();
}

// Dependencies are loaded before the bundle itself. Without a manifest that step is skipped and
// the bundle is still tried.
void ABManager::LoadDependent(const std::string& abPath) {
    LoadMainAB();
    if (manifestFile) {
        for (const std::string& dependency : manifestFile->AllDependencies(abPath + ".ab")) {
            // Manifest names carry an extension while the dictionaries use bare names: "ui.ab"
            // becomes "ui". The cut is at the first dot, and a name without a dot stays whole.
            const std::string key = dependency.substr(0, dependency.find('.'));
            if (ABDic.contains(key) || failed_.contains(key)) continue;
            eng::Log::Warn("尚未加载{}", dependency);
            LoadFile(key);
        }
    }
    if (ABDic.contains(abPath) || failed_.contains(abPath)) return;
    eng::Log::Info("加载{}中", abPath);
    LoadFile(abPath);
}

// Does not check for an earlier attempt itself; LoadDependent tests ABDic and failed_ before each
// call.
void ABManager::LoadFile(const std::string& key) {
    if (auto bundle = Store().LoadBundleFile(key)) ABDic[key] = std::move(bundle);
    else failed_.insert(key);  // the store logged it; later requests stay quiet
}

bool ABManager::Available(const std::string& abName, const std::string& resName, eng::AssetKind kind) {
    LoadDependent(abName);
    // A bundle that failed gives false with no further message here, whereas a missing asset in a
    // loaded bundle is logged on every request.
    if (!ABDic.contains(abName)) return false;
    if (Store().HasAsset(abName, resName, kind)) return true;
    eng::Log::Error("在{}ab包中找不到物体：{}", abName, resName);
    return false;
}

template <>
std::shared_ptr<const eng::Sprite> ABManager::LoadResource<eng::Sprite>(const std::string& abName,
                                                                         const std::string& resName) {
    return Available(abName, resName, eng::AssetKind::Sprite) ? Store().LoadSprite(abName, resName) : nullptr;
}

template <>
std::shared_ptr<const nlohmann::json> ABManager::LoadResource<nlohmann::json>(const std::string& abName,
                                                                               const std::string& resName) {
    return Available(abName, resName, eng::AssetKind::Template) ? Store().LoadTemplate(abName, resName) : nullptr;
}

namespace {

// A frame name of a controller: a picture of its own bundle, or "bundle:asset".
eng::SpriteResolver FramesOf(eng::AssetStore& store, const std::string& abName) {
    // The store is captured by reference and must outlive the resolver; the bundle name is copied.
    // For example, "walk1" is looked up in abName, while "icons:walk1" goes through the reference
    // lookup.
    return [&store, abName](const std::string& name) -> std::optional<eng::Sprite> {
        const auto sprite = name.find(':') != std::string::npos ? store.LoadSpriteReference(name) : store.LoadSprite(abName, name);
        return sprite ? std::optional<eng::Sprite>(*sprite) : std::nullopt;
    };
}

std::shared_ptr<eng::AudioClip> Decoded(const std::string& name, const eng::Bytes& bytes) {
    if (!bytes) return nullptr;
    // The view borrows the buffer without copying it; bytes keeps that buffer alive for the
    // duration of the call.
    return eng::AudioClip::FromBytes(name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

template <>
std::shared_ptr<eng::AudioClip> ABManager::LoadResource<eng::AudioClip>(const std::string& abName,
                                                                         const std::string& resName) {
    return Available(abName, resName, eng::AssetKind::Sound) ? Decoded(resName, Store().LoadSound(abName, resName)) : nullptr;
}

template <>
std::shared_ptr<const eng::AnimatorController> ABManager::LoadResource<eng::AnimatorController>(const std::string& abName,
                                                                                                 const std::string& resName) {
    if (!Available(abName, resName, eng::AssetKind::AnimatorController)) return nullptr;
    // The read can still come back empty after Available has said yes, so the text is tested
    // before parsing.
    const std::optional<std::string> text = Store().LoadAnimatorController(abName, resName);
    return text ? eng::AnimatorController::Parse(resName, *text, FramesOf(Store(), abName)) : nullptr;
}

std::shared_ptr<eng::AudioClip> ABManager::LoadResourceFolderClip(const std::string& path) {
    // The clip is named after the last path part: "Audio/Home" gives "Home". Without a slash, npos
    // + 1 wraps to 0 and the whole path is the name.
    return Decoded(path.substr(path.rfind('/') + 1), Store().LoadResourceSound(path));
}

void ABManager::LoadResourceAsync(const std::string& abName, const std::string& resName) {
    StartRoutine(LoadResourceRoutine(abName, resName));
}

// The names are taken by value because the routine suspends at co_await, when references to the
// caller's strings could already dangle.
eng::Routine ABManager::LoadResourceRoutine(std::string abName, std::string resName) {
    LoadDependent(abName);
    // The bytes are only tested for presence and are dropped when the routine ends; callers get no
    // result.
    eng::Bytes read = co_await Store().ReadAsync(abName, resName, eng::AssetKind::Template);
    if (!read) eng::Log::Error("加载资源为空");
}
