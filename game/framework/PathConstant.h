#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/AudioClipName.h"

// Fixed folder, bundle and scene-object names and the path builders. "persistent" is the
// writable data folder, "streaming" the read-only asset folder (both without a trailing '/').
class PathConstant {
public:
    PathConstant() = delete;

    static constexpr const char* UIPicPath = "pic/ui";
    static constexpr const char* CommonUIPicPath = "pic/ui/commonui";
    static constexpr const char* ItemIconPath = "icon/item";
    static constexpr const char* HaxIconPath = "icon/hax";
    static constexpr const char* AudioClipPath = "Audio";
    static constexpr const char* MainCamera = "Main Camera";
    static constexpr const char* MainPanel = "Canvas/MainPanel";
    static constexpr const char* HitPanel = "Canvas/HitPanel";
    static constexpr const char* BackPanel = "Canvas/BackPanel";
    static constexpr const char* TexturePath = "Texture/UI";
    static constexpr const char* PicPath = "pic";
    static constexpr const char* CharacterIconPath = "icon/characters";

    // The cloud account's client id and token: deployment settings, filled in at start.
    static inline std::string clientID;
    static inline std::string tokenID;

    // "pic/ui/" + panelName: the bundle of one screen's pictures.
    static std::string GetUIPicPath(std::string_view panelName);
    // "singleview/" + name for a name holding "Single", else "panelview/" + name for one
    // holding "Panel"; otherwise logs an error and gives the bare folder ("").
    static std::string GetPanelPath(std::string_view name);
    // "Audio/" + the clip's name.
    static std::string GetAudioPath(AudioClipName clip);

    // streaming + "/" + file
    static std::string GetFileInStreamPath(std::string_view file);
    // persistent + "/theVersion.txt" and streaming + "/theVersion.txt"
    static std::string GetVersionPersistentPath();
    static std::string GetVersionStreamPath();
    // persistent + "/AB/" + file
    static std::string GetAssetBundleFilePath(std::string_view file);
    // persistent + "/Archives/" + the save message's name (without its package), the folder
    // created when missing: Archives/SaveData for the root message SaveData.
    template <typename T>
    static std::string GetProtobufSaveDataPath() {
        return EnsureFolder("/Archives") + "/" + std::string(T::descriptor()->name());
    }
    // persistent + "/res/DataTable/" + the row type's table name + ".json", the folder created
    // when missing; logs the name.
    template <typename T>
    static std::string GetJsonSaveDataPath() {
        eng::Log::Info("{}", T::TableName);
        return EnsureFolder("/res/DataTable") + "/" + std::string(T::TableName) + ".json";
    }

private:
    // persistent + `folder`, created when missing.
    static std::string EnsureFolder(std::string_view folder);
};
