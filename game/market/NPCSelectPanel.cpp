/*
 * Runs the menu shown for one character of the yard. DataInit looks up the character's proxy, and
 * OnOpenIng wires the buttons, fills in the pictures and favour, and starts a routine that types
 * the greeting. dialogInfo carries the greeting from the parser to that routine and on to closing,
 * while rolling_ holds the routine's handle, with 0 meaning that none is running. The buttons open
 * their follow-up first and then call Closed.
 */
#include "game/market/NPCSelectPanel.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/render/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/home/NpcLikeSingle.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/model/WorldProxy.h"
#include "game/story/PlotPanel.h"

namespace {

eng::Node* MainLayer() { return PanelManager::Instance().GetParentOfPanel(PanelType::MainPanel); }

}  // namespace

eng::Args NPCSelectPanel::MakeArgs(NPCType type) { return {type}; }

void NPCSelectPanel::DataInit(const eng::Args& args) {
    type = eng::Arg<NPCType>(args, 0, "NPCSelectPanel");
    // A missing character is logged but doesn't stop the opening, so code reached from the buttons
    // has to cope with a null npcProxy.
    npcProxy = DataManager::WorldProxy->GetNpc(type);
    if (!npcProxy) eng::Log::Error("人物菜单：没有人物 {}", CommonUtil::ToInt32(type));
}

void NPCSelectPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_talk, [this] { Talk(); });
    AddBtnListener(btn_npcFun, [this] { OpenFun(); });
    AddBtnListener(btn_npcWork, [this] { OpenWork(); });
    dialogInfo = {};
    txt_content->SetText("");
    // Everything below dereferences npcProxy, including ShowLike, OpenShot and
    // ButtonContentActive, which don't check it themselves. The buttons are wired by now, so the
    // menu can still be left.
    if (!npcProxy) return;
    if (const auto& name = npcProxy->img_name()) {
        npcName->SetSprite(*name);
        npcName->SetNativeSize();
    }
    if (const auto& animator = npcProxy->animatorController()) npcAnimator->SetController(animator);
    OpenShot();
    ButtonContentActive();
    ShowLike();
}

// The typing routine is stopped before the text is cleared, otherwise it could write into the
// closed menu. The negated status is sent here as well because a stopped routine never reaches its
// own reset. The lock is released last, after the base class has closed.
void NPCSelectPanel::OnCloseIng() {
    if (rolling_ != 0) StopRoutine(std::exchange(rolling_, 0));
    txt_content->SetText("");
    SetStatus(static_cast<float>(-dialogInfo.emojiIconIndex));
    PanelBase::OnCloseIng();
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
}

void NPCSelectPanel::ShowLike() { NpcLikeSingle::ShowLike(*likeContent, npcProxy->Like()); }

void NPCSelectPanel::OpenShot() {
    const NpcShotSetting* shot = npcProxy->GetShot(NpcShotType::Shot);
    if (!shot || !AnalyzeDialogContent(shot->content.value_or(""))) return;
    ShowCurDialogByInfo({});
}

// "3:Wait: now" gives expression 3 and the text "Wait"; whatever follows the second colon is
// dropped. On failure dialogInfo is left as it was.
bool NPCSelectPanel::AnalyzeDialogContent(const std::string& content) {
    const std::vector<std::string_view> fields = GrammarText::Split(content, ':');
    if (fields.size() < 2) {
        eng::Log::Warn("人物问候缺少内容：{}", content);
        return false;
    }
    dialogInfo.iconId = CommonUtil::ToInt32(type);
    dialogInfo.emojiIconIndex = CommonUtil::ToInt32(fields[0]);
    dialogInfo._dialogContent = std::string(fields[1]);
    return true;
}

void NPCSelectPanel::ShowCurDialogByInfo(std::function<void()> callback) {
    txt_content->SetText("");
    // Two routines must not type into the same text, so the old one is stopped first; exchange
    // zeroes the handle in the same step.
    if (rolling_ != 0) StopRoutine(std::exchange(rolling_, 0));
    rolling_ = StartRoutine(RollingText(std::move(callback)));
}

eng::Routine NPCSelectPanel::RollingText(std::function<void()> callback) {
    // Typing runs over a local copy, so a change to dialogInfo between two waits can't shift the
    // text under the loop.
    const std::string text = dialogInfo._dialogContent;
    SetStatus(static_cast<float>(dialogInfo.emojiIconIndex));
    for (size_t end = 0; end < text.size();) {
        // Next moves end past one whole UTF-8 character, so a multi-byte character is never shown
        // half. "é!" is three bytes but takes two steps, with end at 2 and then 3; at the default
        // speeds the line lasts about 0.3 seconds, closing pause included.
        eng::Utf8::Next(text, end);
        txt_content->SetText(text.substr(0, std::min(end, text.size())));
        co_await eng::WaitSeconds{speed};
        // The box is laid out again after each character because its text has just grown.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(npcRectTransform->Transform());
    }
    co_await eng::WaitSeconds{waitSecond};
    // Cleared before the callback, so that a callback starting another line doesn't stop the
    // routine it is being called from.
    rolling_ = 0;
    // The expression ends with its own negative: a line that set status 3 finishes by setting -3.
    SetStatus(static_cast<float>(-dialogInfo.emojiIconIndex));
    if (callback) callback();
}

void NPCSelectPanel::SetStatus(float status) { npcAnimator->SetFloat("status", status); }

// The gangs and business characters keep their trade button in any state. The boss in state 1
// loses it, although TradeScreen names a screen for him, and a character without a trade screen
// never gets it. The layout is rebuilt last, once both buttons have their final visibility.
void NPCSelectPanel::ButtonContentActive() {
    const bool always = type == NPCType::Gangs || type == NPCType::Business;
    const bool idle = npcProxy->CurrentStatus() == 0;
    obj_funButton->SetActive(always || (TradeScreen(type) && idle));
    obj_workingButton->SetActive(npcProxy->IsHaveWorkingEvt() == OffersWork);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(buttonRectTransform->Transform());
}

void NPCSelectPanel::Talk() {
    const PlotSetting* talk = npcProxy ? npcProxy->GetTalk() : nullptr;
    // A null talk is passed on as it is; the plot panel is opened either way.
    PanelManager::Instance().OpenPanel<PlotPanel>(MainLayer(), true, PlotPanel::MakeArgs(PlotData{talk, {}, {}, {}}));
    Closed();
}

void NPCSelectPanel::OpenFun() { NpcFunction(); }

// Doubles as the test for whether a character trades at all, so nullptr both hides the button and
// makes NpcFunction skip the opening.
const char* NPCSelectPanel::TradeScreen(NPCType type) {
    switch (type) {
        case NPCType::Gangs: return "GangsPanel";
        case NPCType::Business: return "BusinessPanel";
        case NPCType::Boss: return "BossPanel";
        case NPCType::Gambler: return "GamblerPanel";
        case NPCType::Thief: return "ThiefPanel";
        default: return nullptr;
    }
}

void NPCSelectPanel::NpcFunction() {
    if (const char* screen = TradeScreen(type))
        PanelManager::Instance().OpenPanel(screen, MainLayer(), true, eng::Args{type});
    Closed();
}

void NPCSelectPanel::OpenWork() {
    if (npcProxy) SpecialEventManager::Instance().OpenWorkingEvt(npcProxy->WorkingEvtId());
    Closed();
}

void NPCSelectPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    npcName = binder.Required<eng::Image>("npcName");
    npcAnimator = binder.Required<eng::Animator>("npcAnimator");
    txt_content = binder.Required<eng::Text>("txt_content");
    npcRectTransform = binder.RequiredNode("npcRectTransform");
    likeContent = binder.Required<eng::Image>("likeContent");
    obj_funButton = binder.RequiredNode("obj_funButton");
    btn_npcFun = binder.Required<eng::Button>("btn_npcFun");
    obj_workingButton = binder.RequiredNode("obj_workingButton");
    btn_npcWork = binder.Required<eng::Button>("btn_npcWork");
    btn_talk = binder.Required<eng::Button>("btn_talk");
    buttonRectTransform = binder.RequiredNode("buttonRectTransform");
    binder.Value("speed", speed);
    binder.Value("waitSecond", waitSecond);
}
