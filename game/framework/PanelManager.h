#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Node.h"
#include "game/framework/EventData.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/GameOverType.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PanelType.h"
#include "game/framework/PivotPos.h"
#include "game/framework/PoolType.h"
#include "game/framework/SingleViewBase.h"

// Opens every screen by kind with an argument array, keeps at most one open panel of each
// kind, finds the scene layers and offers the openers of the generic dialogs, the notice,
// the tooltip, the help text, the event popup, the game-over screen and the tutorial
// dialogue. A screen's class name is its template's name and its PoolType member.
class PanelManager {
public:
    static constexpr const char* PanelBundle = "prefabs/panelview";
    static constexpr const char* SingleBundle = "prefabs/singleview";

    static PanelManager& Instance();

    // The open sequence; nullptr when there is no parent or the template is missing.
    template <typename T>
    T* OpenPanel(eng::Node* parent, bool isActive, const eng::Args& args) {
        static_assert(std::is_base_of_v<PanelBase, T>, "OpenPanel opens panels; small views open with OpenSingleView");
        return dynamic_cast<T*>(Open(Panels, eng::ComponentName<T>(), parent, isActive, args, &AddComponent<T>));
    }
    template <typename T>
    T* OpenSingleView(eng::Node* parent, bool isActive, const eng::Args& args) {
        static_assert(std::is_base_of_v<SingleViewBase, T>, "OpenSingleView opens small views; panels open with OpenPanel");
        return dynamic_cast<T*>(Open(Singles, eng::ComponentName<T>(), parent, isActive, args, &AddComponent<T>));
    }
    // By class name, for screens whose class the opener cannot include: the template must
    // carry the screen's component.
    PanelBase* OpenPanel(const std::string& name, eng::Node* parent, bool isActive, const eng::Args& args);
    SingleViewBase* OpenSingleView(const std::string& name, eng::Node* parent, bool isActive, const eng::Args& args);

    // The layer's object in the scene; nullptr (logged) when the type has no path or the
    // scene lacks it.
    eng::Node* GetParentOfPanel(PanelType type);
    // Closes every panel (or small view) that is a child of parent, the last child first.
    void CloseAllPanel(eng::Node* parent);
    void CloseAllSingleViewFromSelf(eng::Node* parent);

    void OnPanelClosed(const eng::Args& args);
    void OnSingleClosed(const eng::Args& args);
    void CloseEventPanel() { eventHappenPanel = {}; }

    // The open panel (or small view of a kind that cannot repeat) of a kind, or nullptr.
    PanelBase* OpenedPanel(PoolType kind) const;
    SingleViewBase* OpenedSingle(PoolType kind) const;

    void AddblockTimeFlowPage() { ++blockTimeFlowPageCount; }
    void RemoveblockTimeFlowPage() { --blockTimeFlowPageCount; }
    bool isTimeFLow() const { return blockTimeFlowPageCount > 0; }
    // Counts a screen that stops the game clock (or no longer does), with its log line.
    void BlockTimeFlow(const std::string& screenName, bool block);

    // ---- Openers.
    void OpenConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle = {},
                          std::function<void()> cancelHandle = {}, std::string confirm = "确定",
                          std::string cancel = "取消");
    void OpenADConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle = {},
                            std::function<void()> cancelHandle = {}, std::string confirm = "确定",
                            std::string cancel = "取消");
    void OpenFloatWindow(std::string content);
    void OpenTipsPanel(PivotPos pivot, eng::Node* target, std::string info);
    void OpenGameDesInfoPanel(GameDesInfoType type);
    void OpenGameOverPanel(GameOverType type, bool isDieWayAdd);
    void OpenEventHappenPanel(std::string content, std::optional<std::string> effectDes,
                              std::optional<std::string> title);
    void OpenEventHappenPanelWithAction(std::string content, std::optional<std::string> effectDes,
                                        std::optional<std::string> title, std::function<void()> callback);
    // Opens the tutorial dialogue unless it is finished or may not start; true when it opened.
    bool OpenDialogPanel(int settingId, std::function<void()> callback);

    // Stores a closed screen's object in the pool as its kind (or the kind named like it).
    static void ReturnToPool(PoolType kind, eng::Node* node, bool isTemp);

    // Every open request (screen class and arguments), recorded while recording is on, whether
    // or not a screen opened: the rules' tests read what the model asked to show, also where no
    // scene or template exists. Turning recording on clears the record.
    struct OpenRequest {
        std::string name;
        eng::Args args;
    };
    void RecordOpenRequests(bool on);
    const std::vector<OpenRequest>& OpenRequests() const { return openRequests; }

private:
    using OpenedDic = std::map<PoolType, eng::CompRef<ScreenBase>>;
    using ScreenMaker = ScreenBase* (*)(eng::Node*);
    // What the open sequences of panels and of small views do differently.
    struct Family {
        const char* noParentError;
        const char* bundle;
        // Small views have their kind during DataInit; panels are given it after.
        bool kindBeforeDataInit;
        OpenedDic PanelManager::*opened;
        // Whether an opened screen is recorded as the open one of its kind.
        bool (*recorded)(const ScreenBase& screen);
    };
    static const Family Panels;
    static const Family Singles;

    PanelManager();
    // The screen's T component, added when the template lacks it.
    template <typename T>
    static ScreenBase* AddComponent(eng::Node* node) {
        if (T* existing = node->GetComponent<T>()) return existing;
        return node->AddComponent<T>();
    }
    ScreenBase* Open(const Family& family, const std::string& name, eng::Node* parent, bool isActive,
                     const eng::Args& args, ScreenMaker make);
    // The recorded screen of a kind while it is open, else nullptr.
    static ScreenBase* OpenedOf(const OpenedDic& opened, PoolType kind);
    // Drops the record of the closing screen's kind (a record of another object stays).
    static void Forget(OpenedDic& opened, const ScreenBase* closing);
    // The kind of a screen class, after the name check; None when no kind has that name.
    static PoolType KindOf(const std::string& name);
    // The screen's object from the pool under parent, named name; nullptr when missing.
    static eng::Node* TakeObject(PoolType kind, const char* bundle, const std::string& name, eng::Node* parent,
                                 bool isActive);
    // The confirm dialogs' one body: the record of the six values, opened on the main layer.
    template <typename Dialog>
    void OpenHintDialog(std::string title, std::string content, std::function<void()> confirmHandle,
                        std::function<void()> cancelHandle, std::string confirm, std::string cancel);

    int blockTimeFlowPageCount = 0;
    OpenedDic openedPanelDic;
    OpenedDic openedSingleDic;
    std::map<PanelType, eng::NodeRef> panelParentDic;
    eng::CompRef<PanelBase> eventHappenPanel;
    bool recordingOpens = false;
    std::vector<OpenRequest> openRequests;
};
