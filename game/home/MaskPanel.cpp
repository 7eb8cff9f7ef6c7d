/*
 * Covers the screen while an action runs, then uncovers it. An event reaches its handler, which
 * passes a kind and a hold time through Request to the routine UseMaskIEnumerator. The routine
 * locks touches, raises the panel, slides the cover in, waits, runs the action, slides out and
 * ends with Initial, which undoes what the routine changed on the cover. Initial also runs at
 * opening, after the canvas size has been read, since the cover's resting place depends on the
 * width.
 */
#include "game/home/MaskPanel.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameUpdateMgr.h"

namespace {

constexpr const char* kRaisedLayer = "Front";
constexpr int kRaisedOrder = 3;
// The strip moves only sideways: both ends share the same height.
const eng::Vec2 kDayStripStart{-830.f, 412.f};
const eng::Vec2 kDayStripEnd{0.f, 412.f};
constexpr std::string_view kSleepTintEnd = "#98C8E7";

// What a curtain kind shows and plays as it comes down.
struct CurtainLook {
    std::string_view kind;
    const char* caption;
    // The value of the animator's "Blend" parameter for this kind; at rest Initial sets it to -1.
    float blend;
    std::string_view tint;
    void (*sound)();
};

void StopMusic() {
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudio(AudioSourceType::BGM);
    audio.StopAudio(AudioSourceType::BGM2);
}

// Trips silence both music sources before their one-shot. Sleep and confinement do not stop the
// BGM source.
void PlayGoOut() {
    StopMusic();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::GoOut, 1);
}

// The result points into a static table, so the routine may keep it across its waits. An unknown
// kind gives nullptr.
const CurtainLook* LookOf(std::string_view kind) {
    static const CurtainLook looks[] = {
        {"sleep", "ZzzzZzzz", 0, "#9BA2CC", [] { AudioManager::Instance().PlayOnshootAudio(AudioClipName::Sleep, 1); }},
        {"confinement", "被关进小黑屋了...", 1, "#A6AFC3",
         [] { AudioManager::Instance().PlayAudio(AudioClipName::Confinement, AudioSourceType::BGM2, true, 1); }},
        {"toMarket", "正在去放风的路上...", 2, "#98C8E7", &PlayGoOut},
        {"toHome", "正在回牢房的路上...", 3, "#98C8E7", &PlayGoOut},
    };
    for (const CurtainLook& look : looks)
        if (look.kind == kind) return &look;
    return nullptr;
}

// A colour that cannot be parsed becomes white.
eng::Color Tint(std::string_view hex) { return eng::Color::FromHex(hex).value_or(eng::Color::White()); }

// The action in slot `index`, when there is one.
EventCenter::Callback ActionAt(const eng::Args& args, size_t index) {
    // The action is copied out of the arguments, so it stays usable after the event call has
    // returned. A missing one becomes an empty callback, which the routine tests before calling.
    const EventCenter::Callback* action = eng::ArgPtr<EventCenter::Callback>(args, index);
    return action ? *action : EventCenter::Callback{};
}

// The curtain's events and their handlers.
const std::pair<EventDef, void (MaskPanel::*)(const eng::Args&)> kRequests[] = {
    {EventDef::MaskPanelUseToSleep, &MaskPanel::Sleep},
    {EventDef::MaskPanelUseToConfinement, &MaskPanel::Confinement},
    {EventDef::MaskPanelUseToHome, &MaskPanel::ToHome},
    {EventDef::MaskPanelUseToMarket, &MaskPanel::ToMarket},
};

}  // namespace

void MaskPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    if (const eng::Node* canvas = eng::Node::FindInScene("Canvas")) {
        const eng::Vec2 size = canvas->Transform().Size();
        width = size.x;
        height = size.y;
    } else {
        eng::Log::Error("遮挡找不到Canvas");
    }
    // The cover is made exactly as large as the canvas, so moving it by one width takes it wholly
    // off the screen.
    maskContent->Transform().SetSizeDelta({width, height});
    Initial();
    for (const auto& [event, handler] : kRequests) EventCenter::AddListener(event, EventCenter::Handler::Bind(this, handler));
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &MaskPanel::ScrollerBackGround),
                                         GameUpdateMgr::UpdaterType::Update);
}

void MaskPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // Bound from the same table as in OnOpenIng, so an event added to the table is both registered
    // and removed.
    for (const auto& [event, handler] : kRequests) EventCenter::RemoveListener(event, EventCenter::Handler::Bind(this, handler));
    GameUpdateMgr::Instance().RemoveUpdater(GameUpdateMgr::Updater::Bind(this, &MaskPanel::ScrollerBackGround),
                                            GameUpdateMgr::UpdaterType::Update);
}

void MaskPanel::Sleep(const eng::Args& args) { Request("sleep", SleepTime, args); }
void MaskPanel::Confinement(const eng::Args& args) { Request("confinement", ConfinementTime, args); }
void MaskPanel::ToMarket(const eng::Args& args) { Request("toMarket", TripTime, args); }
void MaskPanel::ToHome(const eng::Args& args) { Request("toHome", TripTime, args); }

void MaskPanel::UseMask(const eng::Args& args) {
    eng::Log::Error("使用遮挡");
    const std::string* kind = eng::ArgPtr<std::string>(args, 0);
    const float* waitTime = eng::ArgPtr<float>(args, 1);
    // A missing kind becomes an empty string, which matches no look: the cover still slides, with
    // the caption and tint it had before.
    StartRoutine(UseMaskIEnumerator(kind ? *kind : std::string(), waitTime ? *waitTime : 1.f, ActionAt(args, 2)));
}

void MaskPanel::Request(const char* kind, float waitTime, const eng::Args& args) {
    StartRoutine(UseMaskIEnumerator(kind, waitTime, ActionAt(args, 0)));
}

// The kind and the callback are taken by value because the routine goes on after its caller has
// returned; references could dangle after the first wait.
eng::Routine MaskPanel::UseMaskIEnumerator(std::string kind, float waitTime, EventCenter::Callback callback) {
    // Touches are blocked before the cover moves and stay blocked through the slide out, until
    // Initial releases them.
    img_lock->raycastTarget = true;
    RaiseAbove();
    const CurtainLook* look = LookOf(kind);
    if (look) {
        txt_content->SetText(look->caption);
        animator->SetFloat("Blend", look->blend);
        dayContent->SetActive(kind == "sleep");
        look->sound();
        bg->SetColor(Tint(look->tint));
    }
    txt_tips->SetText(DataManager::Instance().ReturnTipsContent().value_or(""));
    // The tween runs on its own; the wait of the same length is what keeps the routine in step
    // with it.
    eng::Tweens::AnchorPos(maskContent, {0, 0}, SlideTime);
    co_await eng::WaitSeconds{SlideTime};
    if (kind == "sleep") {
        eng::Tweens::AnchorPos(dayContent, kDayStripEnd, waitTime);
        eng::Tweens::ColorTo(bg, Tint(kSleepTintEnd), waitTime).SetEase(eng::Ease::InSine);
        // An extra wait for sleep only. The strip and the tint take waitTime (1 s) while the
        // routine waits 0.25 + 1 s, so both have finished 0.25 s before the action runs.
        co_await eng::WaitSeconds{SlideTime};
    }
    co_await eng::WaitSeconds{waitTime};
    // The cover is at rest over the whole canvas here, so whatever the action changes on screen
    // happens out of sight.
    if (callback) callback();
    eng::Tweens::AnchorPos(maskContent, {width, 0}, SlideTime);
    // Ends the looping confinement sound. It comes after the action, so it also stops anything the
    // action started on this source.
    AudioManager::Instance().StopAudio(AudioSourceType::BGM2);
    co_await eng::WaitSeconds{SlideTime};
    Initial();
}

void MaskPanel::RaiseAbove() {
    // With a canvas already enabled on the node, nothing is added and its sorting is left alone;
    // this is also the case for a second request while the curtain is down.
    if (eng::EnabledOn<eng::Canvas>(*GetNode())) return;
    // Initial only disables the added canvas, so later curtains reuse it instead of adding
    // another.
    eng::Canvas* canvas = addedCanvas ? addedCanvas.Get() : GetNode()->AddComponent<eng::Canvas>();
    canvas->SetEnabled(true);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kRaisedLayer);
    canvas->SetSortingOrder(kRaisedOrder);
    addedCanvas = canvas;
    eng::GraphicRaycaster* raycaster = addedRaycaster ? addedRaycaster.Get() : GetNode()->AddComponent<eng::GraphicRaycaster>();
    raycaster->SetEnabled(true);
    addedRaycaster = raycaster;
}

void MaskPanel::Initial() {
    // A slide still running would carry the cover on after it is placed.
    eng::Tweens::Kill(maskContent);
    eng::Tweens::Kill(dayContent);
    eng::Tweens::Kill(bg->GetNode());
    img_lock->raycastTarget = false;
    animator->SetFloat("Blend", -1);
    dayContent->SetActive(false);
    dayContent->Transform().SetAnchoredPosition(kDayStripStart);
    // A disabled canvas and raycaster count as removed; the next curtain enables them again.
    if (addedRaycaster) addedRaycaster->SetEnabled(false);
    if (addedCanvas) addedCanvas->SetEnabled(false);
    // The cover travels from -width through 0 to +width and then jumps back to the left, so each
    // curtain enters from the same side. With a width of 1920 that is -1920, 0, 1920.
    maskContent->Transform().SetAnchoredPosition({-width, 0});
}

void MaskPanel::ScrollerBackGround() {
    eng::Rect uv = img_bg->UvRect();
    const float dt = eng::Time::DeltaTime();
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.1 per second
    // over a 0.02 s frame moves the texture by 0.002. It runs as long as the panel is open, also
    // while the cover is at rest.
    uv.x += bg_off_x * dt;
    uv.y += bg_off_y * dt;
    img_bg->SetUvRect(uv);
}

void MaskPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    maskContent = binder.RequiredNode("maskContent");
    txt_content = binder.Required<eng::Text>("txt_content");
    txt_tips = binder.Required<eng::Text>("txt_tips");
    img_lock = binder.Required<eng::Image>("img_lock");
    animator = binder.Required<eng::Animator>("animator");
    dayContent = binder.RequiredNode("dayContent");
    bg = binder.Required<eng::Image>("bg");
    img_bg = binder.Required<eng::RawImage>("img_bg");
    binder.Value("bg_off_x", bg_off_x);
    binder.Value("bg_off_y", bg_off_y);
}
