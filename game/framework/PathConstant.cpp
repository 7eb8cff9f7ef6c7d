#include "game/framework/PathConstant.h"

#include <filesystem>

#include "engine/core/Log.h"

std::string PathConstant::GetUIPicPath(std::string_view panelName) {
    return std::string(UIPicPath) + "/" + std::string(panelName);
}

std::string PathConstant::GetPanelPath(std::string_view name) {
    if (name.find("Single") != std::string_view::npos) return "singleview/" + std::string(name);
    if (name.find("Panel") != std::string_view::npos) return "panelview/" + std::string(name);
    eng::Log::Error("面板预制体名字设定有误");
    return "";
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

std::string PathConstant::EnsureFolder(std::string_view folder) {
    const std::string path = eng::Application::PersistentDataPath() + std::string(folder);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) eng::Log::Error("无法创建文件夹{}：{}", path, ec.message());
    return path;
}
