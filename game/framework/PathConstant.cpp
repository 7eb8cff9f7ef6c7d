#include "game/framework/PathConstant.h"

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
