#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Routine.h"
#include "game/framework/SingletonMono.h"

namespace eng {
class AnimatorController;
class AudioClip;
}

// What LoadResource hands out for an asset type: shared, read-only, except sound clips,
// which sources hold as they are.
template <typename T>
struct ABResource {
    using Ptr = std::shared_ptr<const T>;
};
template <>
struct ABResource<eng::AudioClip> {
    using Ptr = std::shared_ptr<eng::AudioClip>;
};

// The cache in front of the asset bundles of the writable folder: it reads the dependency
// manifest once, loads each bundle the first time one of its assets is asked for, together
// with the bundles it depends on, keeps every loaded bundle, and hands out assets by bundle
// name and asset name. A bundle or manifest that cannot be read is logged once and gives
// null results from then on.
class ABManager : public SingletonMono<ABManager> {
    ENG_COMPONENT(ABManager)
public:
    static constexpr const char* MainABName = "AB";

    // The asset resName of bundle abName, after loading the bundle and its dependencies; null
    // (logged) when it is missing. T is eng::Sprite, eng::AudioClip, nlohmann::json for a
    // screen template, or eng::AnimatorController, whose frames are pictures of the same bundle
    // (or "bundle:asset" references); a frame that does not load stays empty, with an error line.
    template <typename T>
    typename ABResource<T>::Ptr LoadResource(const std::string& abName, const std::string& resName);
    // A sound clip of the built-in resource folder by path ("Audio/Home"); null when absent.
    std::shared_ptr<eng::AudioClip> LoadResourceFolderClip(const std::string& path);

    // Loads, once each, every bundle that abPath depends on and then abPath itself.
    void LoadDependent(const std::string& abPath);
    // Reads the manifest once.
    void LoadMainAB();
    // Loads the bundle with its dependencies, then reads the asset once on a helper thread
    // (the boot screen's warm-up); an asset that is not there logs "加载资源为空".
    void LoadResourceAsync(const std::string& abName, const std::string& resName);

    // Whether the bundle (named without ".ab") is loaded.
    bool IsLoaded(const std::string& abName) const { return ABDic.contains(abName); }
    // The store underneath, made on first use over the application's folders.
    eng::AssetStore& Store();

protected:
    void Init() override {}

private:
    eng::Routine LoadResourceRoutine(std::string abName, std::string resName);
    // Loads the one bundle file under its key unless it is loaded or failed before.
    void LoadFile(const std::string& key);
    // Whether the asset can be read: the bundle loaded and the asset in it (else logged).
    bool Available(const std::string& abName, const std::string& resName, eng::AssetKind kind);

    std::map<std::string, std::shared_ptr<eng::Bundle>> ABDic;
    std::set<std::string> failed_;
    bool mainFile = false;
    const eng::BundleManifest* manifestFile = nullptr;
    std::shared_ptr<eng::AssetStore> store_;
};

template <>
std::shared_ptr<const eng::Sprite> ABManager::LoadResource<eng::Sprite>(const std::string& abName,
                                                                         const std::string& resName);
template <>
std::shared_ptr<eng::AudioClip> ABManager::LoadResource<eng::AudioClip>(const std::string& abName,
                                                                         const std::string& resName);
template <>
std::shared_ptr<const nlohmann::json> ABManager::LoadResource<nlohmann::json>(const std::string& abName,
                                                                               const std::string& resName);
template <>
std::shared_ptr<const eng::AnimatorController> ABManager::LoadResource<eng::AnimatorController>(const std::string& abName,
                                                                                                 const std::string& resName);
