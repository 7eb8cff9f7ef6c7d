/*
 * Runs the boot screen from its first frame to the handover to the main scene. Progress travels as
 * an event: LoadScene raises it through RaiseProgress and OnProcess, listening since OnOpenIng,
 * writes it to the bar and the texts. Two pieces of shared state link the loading routine to the
 * per-frame step ToTheScene: `operation`, the held scene load, and `allowToTheScene`, set when the
 * count has reached 100. DataInit has to run before OnOpenIng, which reads `quickLoad`, and
 * OpenStartCoroutine comes after both, since progress raised without a listener would not show.
 */
#include "game/data/SceneLoadingPanel.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/TapLoginManager.h"
#include "game/data/GameScenes.h"
#include "game/data/SDKManager.h"
#include "game/framework/ABManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/PanelManager.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr float kHeldProgress = 0.9f;  // a scene load stops there while its activation is held
// The screens the boot screen opens once the main scene is active; their templates are warmed up first.
constexpr const char* kStartPanel = "StartPanel";
constexpr const char* kMaskPanel = "MaskPanel";
constexpr const char* kAchieveCompletePanel = "AchieveCompletePanel";

using Updater = GameUpdateMgr::Updater;

}  // namespace

// Each row ties a template node and a template value to the two members that hold them, so binding
// and scrolling share one loop. A new layer needs its two members, a row here and the array size
// raised in the header as well.
const std::array<SceneLoadingPanel::Layer, 10> SceneLoadingPanel::kLayers = {{
    {"img_bg", &SceneLoadingPanel::img_bg, "bg_off_x", &SceneLoadingPanel::bg_off_x},
    {"img_tree1", &SceneLoadingPanel::img_tree1, "tree1_off_x", &SceneLoadingPanel::tree1_off_x},
    {"img_tree2", &SceneLoadingPanel::img_tree2, "tree2_off_x", &SceneLoadingPanel::tree2_off_x},
    {"img_cloud1", &SceneLoadingPanel::img_cloud1, "cloud1_off_x", &SceneLoadingPanel::cloud1_off_x},
    {"img_cloud2", &SceneLoadingPanel::img_cloud2, "cloud2_off_x", &SceneLoadingPanel::cloud2_off_x},
    {"img_cloud3", &SceneLoadingPanel::img_cloud3, "cloud3_off_x", &SceneLoadingPanel::cloud3_off_x},
    {"img_cloud4", &SceneLoadingPanel::img_cloud4, "cloud4_off_x", &SceneLoadingPanel::cloud4_off_x},
    {"img_cloud5", &SceneLoadingPanel::img_cloud5, "cloud5_off_x", &SceneLoadingPanel::cloud5_off_x},
    {"img_cloud6", &SceneLoadingPanel::img_cloud6, "cloud6_off_x", &SceneLoadingPanel::cloud6_off_x},
    {"img_cloud7", &SceneLoadingPanel::img_cloud7, "cloud7_off_x", &SceneLoadingPanel::cloud7_off_x},
}};

void SceneLoadingPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    titleTxt = binder.Required<eng::Text>("titleTxt");
    fillTxt = binder.Required<eng::Text>("fillTxt");
    progress = binder.Required<eng::Slider>("progress");
    content = binder.RequiredNode("content");
    // The names in the table must match the template's, since both the image and its speed are
    // looked up by them.
    for (const Layer& layer : kLayers) {
        this->*layer.image = binder.Required<eng::RawImage>(layer.name);
        binder.Value(layer.speedName, this->*layer.speed);
    }
}

eng::Args SceneLoadingPanel::MakeArgs(bool anykeyNeeded, bool quickLoad) { return {anykeyNeeded, quickLoad}; }

// Reads the flags by position, so the order has to stay that of MakeArgs. The reset of
// `allowToTheScene` keeps ToTheScene waiting until this run's count is complete.
void SceneLoadingPanel::DataInit(const eng::Args& args) {
    PanelBase::DataInit(args);
    anykeyNeeded = eng::Arg<bool>(args, 0, "SceneLoadingPanel");
    quickLoad = eng::Arg<bool>(args, 1, "SceneLoadingPanel");
    allowToTheScene = false;
    if (progress) progress->SetValue(0, false);
    speed = 0;
}

void SceneLoadingPanel::OnOpenIng() {
    OpenedByItsScene();
    // Only the offset goes back to zero; the width and height are kept because they set how much
    // of the texture is shown.
    if (img_bg) img_bg->SetUvRect({0, 0, img_bg->UvRect().w, img_bg->UvRect().h});
    // OnCloseIng removes this updater and both listeners by binding the same object and method
    // again, so a change to one of these registrations needs the same change there.
    GameUpdateMgr::Instance().AddUpdater(Updater::Bind(this, &SceneLoadingPanel::ScrollerBackGround),
                                         GameUpdateMgr::UpdaterType::Update);
    PanelBase::OnOpenIng();
    if (content) content->SetActive(!quickLoad);
    EventCenter::AddListener(EventDef::CloseSceneLoadingPanel, EventCenter::Handler::Bind(this, &SceneLoadingPanel::OnClosed));
    EventCenter::AddListener(EventDef::SceneLoadingProcess, EventCenter::Handler::Bind(this, &SceneLoadingPanel::OnProcess));
}

// The listeners go with the screen: it never opens again, and a closed screen has nothing to show.
void SceneLoadingPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    GameUpdateMgr::Instance().RemoveUpdater(Updater::Bind(this, &SceneLoadingPanel::ScrollerBackGround),
                                            GameUpdateMgr::UpdaterType::Update);
    EventCenter::RemoveListener(EventDef::CloseSceneLoadingPanel, EventCenter::Handler::Bind(this, &SceneLoadingPanel::OnClosed));
    EventCenter::RemoveListener(EventDef::SceneLoadingProcess, EventCenter::Handler::Bind(this, &SceneLoadingPanel::OnProcess));
}

void SceneLoadingPanel::Clear() { PanelBase::Clear(); }

// Moves by elapsed time rather than by frame, so the speed does not depend on the frame rate: at
// 0.5 widths per second a frame of 0.02 s shifts the texture by 0.01. The offset is left to grow
// and is not wrapped here.
void SceneLoadingPanel::ScrollerBackGround() {
    const float dt = eng::Time::DeltaTime();
    for (const Layer& layer : kLayers) {
        eng::RawImage* image = this->*layer.image;
        if (!image) continue;
        eng::Rect uv = image->UvRect();
        uv.x += this->*layer.speed * dt;
        image->SetUvRect(uv);
    }
}

void SceneLoadingPanel::OnProcess(const eng::Args& args) {
    const float value = eng::Arg<float>(args, 0, "SceneLoadingPanel");
    if (fillTxt) fillTxt->SetText(fmt::format("{:.1f}%", value));
    // The event carries a percentage and the slider takes a fraction: 42 gives the text "42.0%"
    // and the value 0.42.
    if (progress) progress->SetValue(value / 100, false);
    if (const auto* caption = eng::ArgPtr<std::string>(args, 1); caption && titleTxt) titleTxt->SetText(*caption);
    // Comes after the event's own caption so that it wins at the end. The exact comparison holds
    // because LoadScene counts in whole numbers, which a float represents exactly up to 100.
    if (anykeyNeeded && value == 100 && titleTxt) titleTxt->SetText(kAnyKeyCaption);
}

void SceneLoadingPanel::OnClosed(const eng::Args&) { Closed(); }

void SceneLoadingPanel::OpenStartCoroutine() { StartRoutine(WaitForOnlineRecord()); }

eng::Routine SceneLoadingPanel::WaitForOnlineRecord() {
    // Awaited by name: a temporary in a co_await is destroyed twice (GCC 12) when the routine is
    // dropped while it waits.
    const eng::Future<bool> record = DataManager::Instance().OnlineInfoInitialAsync();
    // The wait is for completion only; the bool that the future delivers is not looked at.
    co_await record;
    StartRoutine(LoadScene());
    // The step can be registered straight away although LoadScene has not created `operation` yet:
    // ToTheScene returns before touching it while `allowToTheScene` is false.
    GameUpdateMgr::Instance().AddUpdater(Updater::Bind(this, &SceneLoadingPanel::ToTheScene), GameUpdateMgr::UpdaterType::Update);
}

void SceneLoadingPanel::RaiseProgress(float percent, const char* caption) {
    // The second argument is present even without a caption, as an empty value, so the event has
    // the same length in both cases.
    EventCenter::Call(EventDef::SceneLoadingProcess, caption ? eng::Args{percent, std::string(caption)} : eng::Args{percent, {}});
}

// Starts the scene load and the data set-up, then shows a count that follows the real progress but
// climbs by at most one per frame. The bar therefore never jumps, and even an instant load takes
// about a hundred frames to reach 100.
eng::Routine SceneLoadingPanel::LoadScene() {
    co_await eng::EndOfFrame{};
    co_await eng::WaitSeconds{1};
    operation = eng::Engine::Get().Scenes().LoadSceneAsync(GameScenes::kMain);
    DataManager::Instance().InitialData();
    SDKManager::Instance().InitSdk();
    // Has to follow InitialData, because it edits the player record taken from the data hub; with
    // no record there is nothing to clear.
    if (const GameManager* start = GameManager::Instance(); start && start->isTestShareGame)
        if (ProtoBuf::PlayerModel* player = DataManager::GetPlayerModel()) {
            player->clear_sharegametaptapid();
            player->clear_alreadysharegameid();
        }
    for (const char* name : {kStartPanel, kMaskPanel, kAchieveCompletePanel})
        ABManager::Instance().LoadResourceAsync(PanelManager::PanelBundle, name);

    float nowProgress = 0, endProgress = 0;
    // There is no await between the start of the load and this line, so the routine does not give
    // up a frame before the activation is held.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < kHeldProgress) {
        endProgress = operation->Progress() * 100;
        bool stepped = false;
        // The count stops at the first whole number not below the target. With the load at 0.255
        // the target is 25.5 and the count ends at 26, so it can be slightly ahead and then waits
        // for the load to catch up.
        for (; nowProgress < endProgress; stepped = true) {
            RaiseProgress(++nowProgress);
            co_await eng::EndOfFrame{};
        }
        // When the load has not moved past the count, the inner loop awaits nothing; without this
        // wait the outer loop would spin inside one frame and the load could not advance.
        if (!stepped) co_await eng::EndOfFrame{};
    }
    endProgress = 100;
    // The held load reports no more than 0.9, so the remaining steps are counted without asking
    // it. A count at 50 here needs fifty more frames.
    while (nowProgress < endProgress) {
        RaiseProgress(++nowProgress, kLoadingCaption);
        co_await eng::EndOfFrame{};
    }
    allowToTheScene = true;
    co_await eng::NextFrame{};
}

// Closes the screen once, when the main scene is active: raising the close every frame until
// then would hand the closed screen back to the pool again and again.
void SceneLoadingPanel::ToTheScene() {
    if (!allowToTheScene) return;
    // Allowing the activation does not finish it at once, so the step returns and asks again on
    // later frames until the operation is done.
    operation->SetAllowSceneActivation(true);
    if (!operation->IsDone()) return;
    GameUpdateMgr::Instance().RemoveUpdater(Updater::Bind(this, &SceneLoadingPanel::ToTheScene), GameUpdateMgr::UpdaterType::Update);
    StopAllRoutines();
    // Read before the close event, as closing may take the node away from its parent. The canvas
    // is destroyed below only if no other child is left on it.
    eng::Node* canvas = GetNode()->Parent();
    EventCenter::Call(EventDef::CloseSceneLoadingPanel, eng::Args{});
    if (canvas && canvas->ChildCount() == 0) eng::Node::Destroy(canvas);
    eng::Log::Info("进入游戏场景");
    OpenFirstScreens();
    GameManager* start = GameManager::Instance();
    if (start) start->ScreenAdaptation();
    if (start && start->isOpenTapTapLogin) TapLoginManager::Instance().Initial();
}

void SceneLoadingPanel::OpenFirstScreens() {
    PanelManager& panels = PanelManager::Instance();
    ProtoBuf::RoleModel* roleModel = DataManager::GetRoleModel();
    // `mutable_role` creates an empty role when none is set, so the start menu gets a null pointer
    // only when there is no role model at all.
    ProtoBuf::RoleData* role = roleModel ? roleModel->mutable_role() : nullptr;  // the record the role model works on
    panels.OpenPanel(kStartPanel, panels.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{role});
    eng::Node* hitLayer = panels.GetParentOfPanel(PanelType::HitPanel);
    panels.OpenPanel(kMaskPanel, hitLayer, true, {});
    // The toasts share their parent with the curtain and are moved to the end of its children, so
    // they draw above it.
    if (PanelBase* toasts = panels.OpenPanel(kAchieveCompletePanel, hitLayer, true, {})) toasts->GetNode()->SetAsLastSibling();
}

// Uses an asset store of its own, limited to the folders listed here, and builds the node directly
// instead of through PanelManager. The caller still has to run DataInit and OnOpenIng.
SceneLoadingPanel* SceneLoadingPanel::CreateFromShippedBundles(eng::Node* parent) {
    const std::string shipped = eng::Application::StreamingAssetsPath();
    eng::AssetStore store({shipped + "/AB", shipped + "/Resources", eng::Application::PersistentDataPath()});
    const auto tpl = store.LoadTemplate(PanelManager::PanelBundle, "SceneLoadingPanel");
    eng::Node* node = tpl ? eng::TemplateBuilder(eng::ComponentRegistry::Shared(), &store)
                                .Instantiate(*tpl, parent, std::string(PanelManager::PanelBundle) + ":SceneLoadingPanel")
                          : nullptr;
    SceneLoadingPanel* panel = node ? node->GetComponent<SceneLoadingPanel>() : nullptr;
    if (!panel) {
        eng::Log::Error("无法建立启动加载界面");
        // A node that was built but lacks the panel component is removed at once, so a failure
        // leaves nothing under `parent`.
        if (node) eng::Node::DestroyImmediate(node);
        return nullptr;
    }
    node->SetActive(true);
    return panel;
}
