/*
 * Runs one open sequence for panels and small views, whose differences sit in two Family records.
 * Open closes the recorded screen of the same kind, takes an object from the pool, checks its
 * widgets, hands the arguments to DataInit, calls OnOpenIng and records the screen if its family's
 * test accepts it. Closing comes back as events, subscribed to in the constructor, that drop the
 * record. The openers at the end pack their values into the argument array and choose a scene
 * layer as parent.
 */
#include "game/framework/PanelManager.h"

#include <fmt/ranges.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventPopupQueue.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/HintData.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/TipsPanel.h"
#include "game/framework/TipsPlacement.h"

namespace {

// The children of a node, last first, taken before any of them moves away.
std::vector<eng::Node*> ChildrenLastFirst(eng::Node* parent) {
    std::vector<eng::Node*> children;
    if (!parent) return children;
    // The test reads i before lowering it: three children give 2, 1, 0, and a node without
    // children never enters the loop, so the unsigned index is not used after wrapping.
    for (size_t i = parent->ChildCount(); i-- > 0;) children.push_back(parent->Child(i));
    return children;
}

// Whether the screen component is there and found every widget it needs (else logged).
bool Usable(const std::string& name, ScreenBase* screen) {
    if (!screen) {
        eng::Log::Error("无法打开界面{}：模板上没有界面组件", name);
        return false;
    }
    if (screen->Bind()) return true;
    eng::Log::Error("无法打开界面{}：缺少控件{}", name, fmt::join(screen->MissingFields(), "、"));
    return false;
}

// Closes every screen of family T that is a child of parent, the last child first.
template <typename T>
void CloseChildren(eng::Node* parent) {
    for (eng::Node* child : ChildrenLastFirst(parent))
        if (T* screen = child->GetComponent<T>()) screen->Closed();
}

// The maker for opening by name. It can only look for a component of the family, so a template
// without one ends in Usable's error, whereas AddComponent<T> would add the missing class.
template <typename T>
ScreenBase* FamilyComponent(eng::Node* node) {
    return node->GetComponent<T>();
}

// nullptr marks a type without a layer, which GetParentOfPanel reports. None is not such a case:
// it leads to the main camera.
const char* LayerPath(PanelType type) {
    switch (type) {
        case PanelType::None: return PathConstant::MainCamera;
        case PanelType::MainPanel: return PathConstant::MainPanel;
        case PanelType::HitPanel: return PathConstant::HitPanel;
        case PanelType::BackPanel: return PathConstant::BackPanel;
        default: return nullptr;
    }
}

}  // namespace

PanelManager& PanelManager::Instance() {
    // Built with new because the constructor is private and std::make_unique could not call it.
    // The event subscriptions start with this first use.
    static std::unique_ptr<PanelManager> instance(new PanelManager());
    return *instance;
}

const PanelManager::Family PanelManager::Panels{
    "将要打开的面板没有设定父类", PanelBundle, false, &PanelManager::openedPanelDic,
    [](const ScreenBase&) { return true; }};
// The downcast holds because the Singles family is opened only with makers that return a
// SingleViewBase.
const PanelManager::Family PanelManager::Singles{
    "将要打开的SingleView没有设定父类", SingleBundle, true, &PanelManager::openedSingleDic,
    [](const ScreenBase& view) { return !static_cast<const SingleViewBase&>(view).cannotRepeat; }};

PanelManager::PanelManager() {
    EventCenter::AddListener(EventDef::OnPanelClosed, EventCenter::Handler::Bind(this, &PanelManager::OnPanelClosed));
    EventCenter::AddListener(EventDef::OnSingleClosed, EventCenter::Handler::Bind(this, &PanelManager::OnSingleClosed));
}

PanelBase* PanelManager::OpenPanel(const std::string& name, eng::Node* parent, bool isActive, const eng::Args& args) {
    // The static_cast relies on the maker passed here, which returns a PanelBase or nullptr.
    return static_cast<PanelBase*>(Open(Panels, name, parent, isActive, args, &FamilyComponent<PanelBase>));
}

SingleViewBase* PanelManager::OpenSingleView(const std::string& name, eng::Node* parent, bool isActive,
                                             const eng::Args& args) {
    return static_cast<SingleViewBase*>(Open(Singles, name, parent, isActive, args, &FamilyComponent<SingleViewBase>));
}

PoolType PanelManager::KindOf(const std::string& name) {
    PathConstant::CheckPanelName(name);
    return EnumFromName<PoolType>(name).value_or(PoolType::None);
}

eng::Node* PanelManager::TakeObject(PoolType kind, const char* bundle, const std::string& name, eng::Node* parent,
                                    bool isActive) {
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    // Screens are always requested from the permanent set, whether active or hidden.
    eng::Node* obj = isActive ? pool.GetObject(kind, bundle, name, false) : pool.GetObjectForHidden(kind, bundle, name, false);
    if (!obj) {
        eng::Log::Error("无法打开界面{}：找不到它的模板", name);
        return nullptr;
    }
    obj->SetParent(parent, false);
    // The name matters later: ReturnToPool reads the kind from it when it is given None.
    obj->SetName(name);
    return obj;
}

ScreenBase* PanelManager::Open(const Family& family, const std::string& name, eng::Node* parent, bool isActive,
                               const eng::Args& args, ScreenMaker make) {
    if (recordingOpens) openRequests.push_back({name, args});
    if (!parent) {
        eng::Log::Error("{}", family.noParentError);
        return nullptr;
    }
    OpenedDic& opened = this->*family.opened;
    const PoolType kind = KindOf(name);
    // The recorded screen closes before a new object is taken. From here on a failure returns
    // nullptr with that earlier screen already closed.
    if (ScreenBase* open = OpenedOf(opened, kind)) open->Closed();
    // The closed event normally drops the record through Forget; this also clears one whose screen
    // was destroyed or already closed, for which OpenedOf gives nullptr.
    opened.erase(kind);

    eng::Node* obj = TakeObject(kind, family.bundle, name, parent, isActive);
    if (!obj) return nullptr;
    ScreenBase* screen = make(obj);
    if (!Usable(name, screen)) {
        // The object already hangs under parent, so it is handed back instead of being left there
        // half set up.
        ReturnToPool(kind, obj, false);
        return nullptr;
    }
    screen->opened_ = true;
    if (family.kindBeforeDataInit) screen->ObjectType = kind;
    screen->DataInit(args);
    // The kind must be set by the time OnOpenIng runs: if the screen closes from there, Forget
    // looks up its record by ObjectType.
    if (!family.kindBeforeDataInit) screen->ObjectType = kind;
    screen->OnOpenIng();
    // DataInit or OnOpenIng may have closed the screen again. Recording it then would keep a
    // closed screen as the open one of its kind; the caller still gets the pointer.
    if (screen->IsOpen() && family.recorded(*screen)) opened[kind] = screen;
    return screen;
}

void PanelManager::RecordOpenRequests(bool on) {
    recordingOpens = on;
    // Turning recording off clears the list too, so the requests have to be read before that.
    openRequests.clear();
}

ScreenBase* PanelManager::OpenedOf(const OpenedDic& opened, PoolType kind) {
    const auto it = opened.find(kind);
    ScreenBase* screen = it == opened.end() ? nullptr : it->second.Get();
    // A record alone proves nothing, since its screen may have been destroyed or closed in the
    // meantime.
    return screen && screen->IsOpen() ? screen : nullptr;
}

PanelBase* PanelManager::OpenedPanel(PoolType kind) const {
    // Only Open with the Panels family fills this map, and its makers return PanelBase objects, so
    // the cast holds.
    return static_cast<PanelBase*>(OpenedOf(openedPanelDic, kind));
}

SingleViewBase* PanelManager::OpenedSingle(PoolType kind) const {
    return static_cast<SingleViewBase*>(OpenedOf(openedSingleDic, kind));
}

eng::Node* PanelManager::GetParentOfPanel(PanelType type) {
    const char* path = LayerPath(type);
    if (!path) {
        eng::Log::Error("试图寻找未定义的父物体类型");
        return nullptr;
    }
    // The first request for a type creates an empty reference here. A failed search leaves it as
    // it was, so the next call searches again, as it does once a cached layer has been destroyed.
    eng::NodeRef& cached = panelParentDic[type];
    if (!cached.Alive()) {
        eng::Node* found = eng::Node::FindInScene(path);
        if (!found) {
            eng::Log::Error("当前场景找不到该父物体{}", path);
            return nullptr;
        }
        cached = found->Ref();
    }
    return cached.Get();
}

void PanelManager::CloseAllPanel(eng::Node* parent) { CloseChildren<PanelBase>(parent); }

void PanelManager::CloseAllSingleViewFromSelf(eng::Node* parent) { CloseChildren<SingleViewBase>(parent); }

void PanelManager::Forget(OpenedDic& opened, const ScreenBase* closing) {
    if (!closing) return;
    const auto it = opened.find(closing->ObjectType);
    // If another live screen has since been recorded for the kind, its record stays; only a dead
    // one or that of the closing screen goes.
    if (it != opened.end() && (!it->second.Get() || it->second.Get() == closing)) opened.erase(it);
}

void PanelManager::OnPanelClosed(const eng::Args& args) {
    PanelBase* panel = eng::Arg<PanelBase*>(args, 0, "OnPanelClosed");
    Forget(openedPanelDic, panel);
    // The event popup is tracked apart from the map. Letting go of it here makes the next event
    // open a new popup instead of joining a queue.
    if (panel && eventHappenPanel.Get() == panel) CloseEventPanel();
}

void PanelManager::OnSingleClosed(const eng::Args& args) {
    Forget(openedSingleDic, eng::Arg<SingleViewBase*>(args, 0, "OnSingleClosed"));
}

// Blocks are counted, not flagged: two blocking screens give 2 and the first release leaves 1, so
// each call with true needs one with false.
void PanelManager::BlockTimeFlow(const std::string& screenName, bool block) {
    if (block) {
        eng::Log::Info("{}调用时停", screenName);
        AddblockTimeFlowPage();
    } else {
        eng::Log::Info("{}取消时停", screenName);
        RemoveblockTimeFlowPage();
    }
}

void PanelManager::ReturnToPool(PoolType kind, eng::Node* node, bool isTemp) {
    // Falls back on the node's name, which TakeObject set to the class name. A null node keeps
    // None.
    if (kind == PoolType::None && node) kind = EnumFromName<PoolType>(node->Name()).value_or(PoolType::None);
    ObjectPoolManager::Instance().SaveObject(kind, node, isTemp);
}

template <typename Dialog>
void PanelManager::OpenHintDialog(std::string title, std::string content, std::function<void()> confirmHandle,
                                  std::function<void()> cancelHandle, std::string confirm, std::string cancel) {
    // The values follow HintData's order, handlers first, not the order of the parameters. Swapped
    // strings would still compile, so change both sides together.
    HintData hint{std::move(confirmHandle), std::move(cancelHandle), std::move(title), std::move(content),
                  std::move(confirm), std::move(cancel)};
    // Without a main layer the parent is nullptr: Open logs it, no dialog appears and neither
    // handler is called.
    OpenPanel<Dialog>(GetParentOfPanel(PanelType::MainPanel), true, Dialog::MakeArgs(std::move(hint)));
}

void PanelManager::OpenConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle,
                                    std::function<void()> cancelHandle, std::string confirm, std::string cancel) {
    OpenHintDialog<ConfirmPanel>(std::move(title), std::move(content), std::move(confirmHandle), std::move(cancelHandle),
                                 std::move(confirm), std::move(cancel));
}

void PanelManager::OpenADConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle,
                                      std::function<void()> cancelHandle, std::string confirm, std::string cancel) {
    OpenHintDialog<ADConfirmPanel>(std::move(title), std::move(content), std::move(confirmHandle),
                                   std::move(cancelHandle), std::move(confirm), std::move(cancel));
}

void PanelManager::OpenFloatWindow(std::string content) {
    OpenSingleView<NoticeSingleView>(GetParentOfPanel(PanelType::HitPanel), true,
                                     NoticeSingleView::MakeArgs(std::move(content)));
}

void PanelManager::OpenTipsPanel(PivotPos pivot, eng::Node* target, std::string info) {
    if (!target) {
        eng::Log::Error("提示框没有目标，未打开");
        return;
    }
    const eng::RectTransform& rect = target->Transform();
    // Worked out once, from the target's corners at this moment. The panel receives the point and
    // not the target, so it has nothing to follow if the target moves.
    const eng::Vec3 anchor = TipsPlacement::Anchor(pivot, rect.WorldCorners(), rect.Position());
    OpenPanel<TipsPanel>(GetParentOfPanel(PanelType::HitPanel), true, TipsPanel::MakeArgs(pivot, anchor, std::move(info)));
}

void PanelManager::OpenGameDesInfoPanel(GameDesInfoType type) {
    OpenPanel<DesInfoPanel>(GetParentOfPanel(PanelType::HitPanel), true, DesInfoPanel::MakeArgs(type));
}

// The screens below belong to later subsystems, which this folder cannot include: their
// openers build the slots the screen reads, [type, isDieWayAdd], [EventData] and
// [dialogue row, callback].
void PanelManager::OpenGameOverPanel(GameOverType type, bool isDieWayAdd) {
    OpenPanel(EnumName(PoolType::GameOverPanel), GetParentOfPanel(PanelType::HitPanel), true, eng::Args{type, isDieWayAdd});
}

void PanelManager::OpenEventHappenPanel(std::string content, std::optional<std::string> effectDes,
                                        std::optional<std::string> title) {
    OpenEventHappenPanelWithAction(std::move(content), std::move(effectDes), std::move(title), {});
}

void PanelManager::OpenEventHappenPanelWithAction(std::string content, std::optional<std::string> effectDes,
                                                  std::optional<std::string> title, std::function<void()> callback) {
    EventData data = EventData::Make(std::move(content), std::move(title));
    if (effectDes) data.ParseEffectDes(*effectDes);
    data.callback = std::move(callback);
    // Opening the panel again would close the popup on screen, as Open replaces the recorded panel
    // of a kind. A further event therefore joins the open popup's queue.
    if (PanelBase* popup = eventHappenPanel.Get(); popup && popup->IsOpen()) {
        if (auto* queue = dynamic_cast<EventPopupQueue*>(popup)) queue->AddNextEvent(std::move(data));
        else eng::Log::Error("事件面板无法排队新的事件");
        return;
    }
    PanelBase* popup = OpenPanel(EnumName(PoolType::EventHappenPanel), GetParentOfPanel(PanelType::MainPanel), true,
                                 eng::Args{std::move(data)});
    // A failed opening stores nullptr, so the next event tries to open again. Should the popup
    // have closed while opening, the IsOpen() test above catches it.
    eventHappenPanel = popup;
    if (popup) popup->GetNode()->SetAsLastSibling();
}

bool PanelManager::OpenDialogPanel(int settingId, std::function<void()> callback) {
    GameDataSource& data = GameDataSource::Get();
    const std::optional<int> status = data.DialogueStatus(settingId);
    // A missing status is unequal to 2 and passes on, so an absent row is reported before an
    // absent save record.
    if (status == 2) return false;
    const DialogueSetting* row = data.DialogueRow(settingId);
    if (!row) {
        eng::Log::Error("找不到对话配置{}", settingId);
        return false;
    }
    // A save without the dialogue's record cannot keep its progress: it would play at every opener.
    if (!status) {
        eng::Log::Error("存档中没有对话{}的记录", settingId);
        return false;
    }
    // An ongoing dialogue opens again without the start check and without being marked a second
    // time.
    if (status == 1) {
        eng::Log::Info("进行中");
    } else if (data.CheckDiaologue(settingId)) {
        // Marked before the panel opens, so the mark is made even if the opening below then fails.
        data.PutDialogueOngoing(settingId);
    } else {
        return false;
    }
    // The row travels as a pointer, not a copy, so it has to stay valid for as long as the panel
    // reads it.
    return OpenPanel(EnumName(PoolType::DialoguePanel), GetParentOfPanel(PanelType::HitPanel), true,
                     eng::Args{row, std::move(callback)}) != nullptr;
}
