#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "game/framework/AudioClipName.h"

// Fixed folder, bundle and scene-object names and the path builders. "persistent" is the
// writable data folder, "streaming" the read-only asset folder (both without a trailing '/').
// A path builder only builds: it creates no folder and logs nothing; whoever writes a file
// creates its folder (the save file and the start-up copy do).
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
    // The cloud store's server address (empty: no server, start-up stays offline), the object id
    // of the online record, and how long a request to it may take, in milliseconds.
    static inline std::string serverURL;
    static inline std::string onlineRecordId;
    static constexpr int32_t DefaultCloudTimeoutMs = 3000;
    static inline int32_t cloudTimeoutMs = DefaultCloudTimeoutMs;

    // "pic/ui/" + panelName: the bundle of one screen's pictures.
    static std::string GetUIPicPath(std::string_view panelName);
    // "singleview/" + name for a name holding "Single", else "panelview/" + name for one
    // holding "Panel"; otherwise the name is reported (CheckPanelName) and the bare folder
    // ("") given.
    static std::string GetPanelPath(std::string_view name);
    // The check of a screen class name: one holding neither "Single" nor "Panel" (both
    // case-sensitive) is logged as an error. The screen openers run it on every open.
    static void CheckPanelName(std::string_view name);
    // "Audio/" + the clip's name.
    static std::string GetAudioPath(AudioClipName clip);

    // streaming + "/" + file
    static std::string GetFileInStreamPath(std::string_view file);
    // persistent + "/theVersion.txt" and streaming + "/theVersion.txt"
    static std::string GetVersionPersistentPath();
    static std::string GetVersionStreamPath();
    // persistent + "/AB/" + file
    static std::string GetAssetBundleFilePath(std::string_view file);
    // persistent + "/Archives/" + the save message's name (without its package):
    // Archives/SaveData for the root message SaveData.
    template <typename T>
    static std::string GetProtobufSaveDataPath() {
        return eng::Application::PersistentDataPath() + "/Archives/" + std::string(T::descriptor()->name());
    }
    // persistent + "/res/DataTable/" + the row type's table name + ".json".
    template <typename T>
    static std::string GetJsonSaveDataPath() {
        return eng::Application::PersistentDataPath() + "/res/DataTable/" + std::string(T::TableName) + ".json";
    }

private:
    // The templates folder of a screen class name; none for a name that is no screen's.
    static std::optional<std::string_view> PanelFolder(std::string_view name);
};
