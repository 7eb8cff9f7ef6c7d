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
    for (size_t i = parent->ChildCount(); i-- > 0;) children.push_back(parent->Child(i));
    return children;
}

// Whether the screen component is there and found every widget it needs (else logged).
template <typename Screen>
bool Usable(const std::string& name, Screen* screen) {
    if (!screen) {
        eng::Log::Error("无法打开界面{}：模板上没有界面组件", name);
        return false;
    }
    if (screen->Bind()) return true;
    eng::Log::Error("无法打开界面{}：缺少控件{}", name, fmt::join(screen->MissingFields(), "、"));
    return false;
}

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
    static std::unique_ptr<PanelManager> instance(new PanelManager());
    return *instance;
}

PanelManager::PanelManager() {
    RegisterScreens(eng::ComponentRegistry::Shared());
    EventCenter::AddListener(EventDef::OnPanelClosed, EventCenter::Handler::Bind(this, &PanelManager::OnPanelClosed));
    EventCenter::AddListener(EventDef::OnSingleClosed, EventCenter::Handler::Bind(this, &PanelManager::OnSingleClosed));
}

void PanelManager::RegisterScreens(eng::ComponentRegistry& registry) {
    registry.Register<ConfirmPanel>();
    registry.Register<ADConfirmPanel>();
    registry.Register<DesInfoPanel>();
    registry.Register<TipsPanel>();
    registry.Register<NoticeSingleView>();
}

PanelBase* PanelManager::OpenPanel(const std::string& name, eng::Node* parent, bool isActive, const eng::Args& args) {
    return OpenPanel(name, parent, isActive, args, [](eng::Node* node) { return node->GetComponent<PanelBase>(); });
}

SingleViewBase* PanelManager::OpenSingleView(const std::string& name, eng::Node* parent, bool isActive,
                                             const eng::Args& args) {
    return OpenSingleView(name, parent, isActive, args,
                          [](eng::Node* node) { return node->GetComponent<SingleViewBase>(); });
}

PoolType PanelManager::KindOf(const std::string& name) {
    PathConstant::CheckPanelName(name);
    return EnumFromName<PoolType>(name).value_or(PoolType::None);
}

eng::Node* PanelManager::TakeObject(PoolType kind, const char* bundle, const std::string& name, eng::Node* parent,
                                    bool isActive) {
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    eng::Node* obj = isActive ? pool.GetObject(kind, bundle, name, false) : pool.GetObjectForHidden(kind, bundle, name, false);
    if (!obj) {
        eng::Log::Error("无法打开界面{}：找不到它的模板", name);
        return nullptr;
    }
    obj->SetParent(parent, false);
    obj->SetName(name);
    return obj;
}

PanelBase* PanelManager::OpenPanel(const std::string& name, eng::Node* parent, bool isActive, const eng::Args& args,
                                   PanelMaker make) {
    if (!parent) {
        eng::Log::Error("将要打开的面板没有设定父类");
        return nullptr;
    }
    const PoolType kind = KindOf(name);
    if (PanelBase* open = OpenedPanel(kind)) open->Closed();
    openedPanelDic.erase(kind);

    eng::Node* obj = TakeObject(kind, PanelBundle, name, parent, isActive);
    if (!obj) return nullptr;
    PanelBase* panel = make(obj);
    if (!Usable(name, panel)) {
        ReturnToPool(kind, obj, false);
        return nullptr;
    }
    panel->opened_ = true;
    panel->DataInit(args);
    panel->ObjectType = kind;
    panel->OnOpenIng();
    if (panel->IsOpen()) openedPanelDic[kind] = panel;
    return panel;
}

SingleViewBase* PanelManager::OpenSingleView(const std::string& name, eng::Node* parent, bool isActive,
                                             const eng::Args& args, SingleMaker make) {
    if (!parent) {
        eng::Log::Error("将要打开的SingleView没有设定父类");
        return nullptr;
    }
    const PoolType kind = KindOf(name);
    if (SingleViewBase* open = OpenedSingle(kind)) open->Closed();
    openedSingleDic.erase(kind);

    eng::Node* obj = TakeObject(kind, SingleBundle, name, parent, isActive);
    if (!obj) return nullptr;
    SingleViewBase* view = make(obj);
    if (!Usable(name, view)) {
        ReturnToPool(kind, obj, false);
        return nullptr;
    }
    view->opened_ = true;
    view->ObjectType = kind;
    view->DataInit(args);
    view->OnOpenIng();
    if (view->IsOpen() && !view->cannotRepeat) openedSingleDic[kind] = view;
    return view;
}

PanelBase* PanelManager::OpenedPanel(PoolType kind) const {
    const auto it = openedPanelDic.find(kind);
    PanelBase* panel = it == openedPanelDic.end() ? nullptr : it->second.Get();
    return panel && panel->IsOpen() ? panel : nullptr;
}

SingleViewBase* PanelManager::OpenedSingle(PoolType kind) const {
    const auto it = openedSingleDic.find(kind);
    SingleViewBase* view = it == openedSingleDic.end() ? nullptr : it->second.Get();
    return view && view->IsOpen() ? view : nullptr;
}

eng::Node* PanelManager::GetParentOfPanel(PanelType type) {
    const char* path = LayerPath(type);
    if (!path) {
        eng::Log::Error("试图寻找未定义的父物体类型");
        return nullptr;
    }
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

void PanelManager::CloseAllPanel(eng::Node* parent) {
    for (eng::Node* child : ChildrenLastFirst(parent))
        if (PanelBase* panel = child->GetComponent<PanelBase>()) panel->Closed();
}

void PanelManager::CloseAllSingleViewFromSelf(eng::Node* parent) {
    for (eng::Node* child : ChildrenLastFirst(parent))
        if (SingleViewBase* view = child->GetComponent<SingleViewBase>()) view->Closed();
}

void PanelManager::OnPanelClosed(const eng::Args& args) {
    PanelBase* panel = eng::Arg<PanelBase*>(args, 0, "OnPanelClosed");
    if (!panel) return;
    const auto it = openedPanelDic.find(panel->ObjectType);
    if (it != openedPanelDic.end() && (!it->second.Get() || it->second.Get() == panel)) openedPanelDic.erase(it);
    if (eventHappenPanel.Get() == panel) CloseEventPanel();
}

void PanelManager::OnSingleClosed(const eng::Args& args) {
    SingleViewBase* view = eng::Arg<SingleViewBase*>(args, 0, "OnSingleClosed");
    if (!view) return;
    const auto it = openedSingleDic.find(view->ObjectType);
    if (it != openedSingleDic.end() && (!it->second.Get() || it->second.Get() == view)) openedSingleDic.erase(it);
}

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
    if (kind == PoolType::None && node) kind = EnumFromName<PoolType>(node->Name()).value_or(PoolType::None);
    ObjectPoolManager::Instance().SaveObject(kind, node, isTemp);
}

void PanelManager::OpenConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle,
                                    std::function<void()> cancelHandle, std::string confirm, std::string cancel) {
    HintData hint{std::move(confirmHandle), std::move(cancelHandle), std::move(title), std::move(content),
                  std::move(confirm), std::move(cancel)};
    OpenPanel<ConfirmPanel>(GetParentOfPanel(PanelType::MainPanel), true, eng::Args{std::move(hint), false});
}

void PanelManager::OpenADConfirmPanel(std::string title, std::string content, std::function<void()> confirmHandle,
                                      std::function<void()> cancelHandle, std::string confirm, std::string cancel) {
    HintData hint{std::move(confirmHandle), std::move(cancelHandle), std::move(title), std::move(content),
                  std::move(confirm), std::move(cancel)};
    OpenPanel<ADConfirmPanel>(GetParentOfPanel(PanelType::MainPanel), true, eng::Args{std::move(hint), false});
}

void PanelManager::OpenFloatWindow(std::string content) {
    OpenSingleView<NoticeSingleView>(GetParentOfPanel(PanelType::HitPanel), true, eng::Args{std::move(content)});
}

void PanelManager::OpenTipsPanel(PivotPos pivot, eng::Node* target, std::string info) {
    if (!target) {
        eng::Log::Error("提示框没有目标，未打开");
        return;
    }
    const eng::RectTransform& rect = target->Transform();
    const eng::Vec3 anchor = TipsPlacement::Anchor(pivot, rect.WorldCorners(), rect.Position());
    OpenPanel<TipsPanel>(GetParentOfPanel(PanelType::HitPanel), true, eng::Args{pivot, anchor, std::move(info)});
}

void PanelManager::OpenGameDesInfoPanel(GameDesInfoType type) {
    OpenPanel<DesInfoPanel>(GetParentOfPanel(PanelType::HitPanel), true, eng::Args{type});
}

void PanelManager::OpenGameOverPanel(GameOverType type, bool isDieWayAdd) {
    OpenPanel(EnumName(PoolType::GameOverPanel), GetParentOfPanel(PanelType::HitPanel), true, eng::Args{type, isDieWayAdd});
}

void PanelManager::OpenEventHappenPanel(std::string content, std::optional<std::string> effectDes,
                                        std::optional<std::string> title) {
    EventData data = EventData::Make(std::move(content), std::move(title));
    if (effectDes) data.ParseEffectDes(*effectDes);
    OpenEvent(std::move(data));
}

void PanelManager::OpenEventHappenPanelWithAction(std::string content, std::optional<std::string> effectDes,
                                                  std::optional<std::string> title, std::function<void()> callback) {
    EventData data = EventData::Make(std::move(content), std::move(title));
    if (effectDes) data.ParseEffectDes(*effectDes);
    data.callback = std::move(callback);
    OpenEvent(std::move(data));
}

void PanelManager::OpenEvent(EventData data) {
    if (PanelBase* popup = eventHappenPanel.Get(); popup && popup->IsOpen()) {
        if (auto* queue = dynamic_cast<EventPopupQueue*>(popup)) queue->AddNextEvent(std::move(data));
        else eng::Log::Error("事件面板无法排队新的事件");
        return;
    }
    PanelBase* popup = OpenPanel(EnumName(PoolType::EventHappenPanel), GetParentOfPanel(PanelType::MainPanel), true,
                                 eng::Args{std::move(data)});
    eventHappenPanel = popup;
    if (popup) popup->GetNode()->SetAsLastSibling();
}

bool PanelManager::OpenDialogPanel(int settingId, std::function<void()> callback) {
    GameDataSource& data = GameDataSource::Get();
    const int status = data.DialogueStatus(settingId);
    if (status == 2) return false;
    std::any row = data.DialogueRow(settingId);
    if (!row.has_value()) {
        eng::Log::Error("找不到对话配置{}", settingId);
        return false;
    }
    if (status == 1) {
        eng::Log::Info("进行中");
    } else if (data.CheckDiaologue(settingId)) {
        data.PutDialogueOngoing(settingId);
    } else {
        return false;
    }
    return OpenPanel(EnumName(PoolType::DialoguePanel), GetParentOfPanel(PanelType::HitPanel), true,
                     eng::Args{std::move(row), std::move(callback)}) != nullptr;
}
