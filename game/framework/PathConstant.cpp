/*
 * Joins fixed folder names, the engine's data folders and a caller's file or screen name into
 * paths, with '/' between the parts. Screen names go through PanelFolder, which both the path
 * builder and the name check ask, so the two agree on what counts as a screen name.
 */
#include "game/framework/PathConstant.h"

#include "engine/core/Log.h"

std::string PathConstant::GetUIPicPath(std::string_view panelName) {
    return std::string(UIPicPath) + "/" + std::string(panelName);
}

std::optional<std::string_view> PathConstant::PanelFolder(std::string_view name) {
    // "Single" is tested first because a name may hold both words: ThiefPanelSingle gives
    // "singleview" although it also contains "Panel".
    if (name.find("Single") != std::string_view::npos) return "singleview";
    if (name.find("Panel") != std::string_view::npos) return "panelview";
    return std::nullopt;
}

std::string PathConstant::GetPanelPath(std::string_view name) {
    CheckPanelName(name);
    const auto folder = PanelFolder(name);
    return folder ? std::string(*folder) + "/" + std::string(name) : std::string();
}

void PathConstant::CheckPanelName(std::string_view name) {
    if (!PanelFolder(name)) eng::Log::Error("面板预制体名字设定有误");
}

std::string PathConstant::GetAudioPath(AudioClipName clip) {
    return std::string(AudioClipPath) + "/" + EnumName(clip);
}

std::string PathConstant::GetFileInStreamPath(std::string_view file) {
    return eng::Application::StreamingAssetsPath() + "/" + std::string(file);
}

std::string PathConstant::GetVersionPersistentPath() { return eng::Application::PersistentDataPath() + "/theVersion.txt"; }

std::string PathConstant::GetVersionStreamPath() { return GetFileInStreamPath("theVersion.txt"); }

std::string PathConstant::GetAssetBundleFilePath(std::string_view file) {
    return eng::Application::PersistentDataPath() + "/AB/" + std::string(file);
}
