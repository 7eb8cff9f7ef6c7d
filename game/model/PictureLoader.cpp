/*
 * Fetches sprites and animator controllers through ABManager, or returns null when Wanted says no.
 * Wanted is asked at the start of each load, so ABManager is not touched without a running engine.
 */
#include "game/model/PictureLoader.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/framework/ABManager.h"

#include <filesystem>

bool PictureLoader::Wanted() { return enabled_ && eng::Engine::Exists(); }

PictureLoader::SpritePtr PictureLoader::FromBundle(const std::string& bundle, const std::string& name) {
    if (!Wanted()) return nullptr;
    return ABManager::Instance().LoadResource<eng::Sprite>(bundle, name);
}

std::shared_ptr<const eng::AnimatorController> PictureLoader::AnimatorFromBundle(const std::string& bundle,
                                                                                 const std::string& name) {
    if (!Wanted()) return nullptr;
    return ABManager::Instance().LoadResource<eng::AnimatorController>(bundle, name);
}

PictureLoader::SpritePtr PictureLoader::FromDataFile(const std::string& relativePath) {
    if (!Wanted()) return nullptr;
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing, so a path
    // that cannot be examined counts as a missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::path(eng::Application::PersistentDataPath()) / relativePath, ec))
        return nullptr;
    return ABManager::Instance().Store().LoadDataSprite(relativePath);
}
