/*
 * Shows the result of a card draw and applies what follows from it. OnOpenIng picks the cards
 * first, then starts the routine that deals them, so the outcome is fixed before a card is seen.
 * The draw member is the shared state: the glow, the dealing, the doubling and the closing totals
 * all read it. Fate is paid when the dealing ends, while the sanity change is computed at the
 * opening, kept in sanChangeValue and sent out only in OnCloseIng.
 */
#include "game/story/DrawCardPanel.h"

#include <string>

#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/PanelManager.h"
#include "game/market/DrawCardSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// Needs a loaded save. The reference leads into the save itself, so a setter called on it changes
// the stored setting.
ProtoBuf::SettingData& Settings() { return *DataManager::Instance().saveData()->mutable_playermodel()->mutable_gamesetting(); }

}  // namespace

eng::Args DrawCardPanel::MakeArgs(int32_t count) { return {count}; }

void DrawCardPanel::DataInit(const eng::Args& args) { count = eng::Arg<int32_t>(args, 0, "DrawCardPanel"); }

void DrawCardPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::StartDraw, 1);
    // Read once and passed on by value: flipping the switch during a deal is stored for the next
    // draw and leaves this one as it began.
    const bool skip = Settings().isoverdrawanimation();
    isOverDrawAnimation->SetIsOn(skip, false);
    isOverDrawAnimation->onValueChanged.AddUnique(eng::Signal<bool>::Handler::Bind(this, &DrawCardPanel::OnSkipChanged));
    AddBtnListener(btn_control, [this] { Closed(); });

    // A single card goes to the second row (index 1); a larger draw fills from the top row.
    row = count == 1 ? 1 : 0;
    currentCount = 0;
    sanChangeValue = 0;
    isDoubled = false;
    CardDrawer::CountDraw(count);
    // Loops of -1 never end by themselves, so the handles are kept for OnCloseIng to kill.
    spin1 = eng::Tweens::LocalRotate(rotation1, -360.f, SpinSeconds).SetRelative().SetEase(eng::Ease::Linear).SetLoops(-1);
    spin2 = eng::Tweens::LocalRotate(rotation2, 360.f, SpinSeconds).SetRelative().SetEase(eng::Ease::Linear).SetLoops(-1);
    // Must come before the routine, the achievements and the sanity effect, which all use the draw
    // it fills.
    StartDrawCard();
    StartRoutine(Animation(skip));
    CardDrawer::DrawAchievements(count, draw.SSRCount());
    sanChangeValue = CardDrawer::SanityEffect(count, draw);

    AddBtnListener(btn_adDouble, [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::DoubleCard, std::nullopt, this); });
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &DrawCardPanel::OnAdReward));
}

void DrawCardPanel::StartDrawCard() {
    // Set at each opening, which also brings the button back after OnAdReward hid it for an
    // earlier draw.
    btn_adDouble->GetNode()->SetActive(count == CardDrawer::TenDraw);
    draw = CardDrawer::StartDrawCard(count);
}

// With skip set no wait is reached and all cards are dealt in one go; otherwise ten cards take 10
// x 0.2 = 2 seconds. The close button is locked meanwhile, so it cannot end the screen before the
// fate below is paid.
eng::Routine DrawCardPanel::Animation(bool skip) {
    ShowGlow();
    btn_control->SetInteractable(false);
    curSingleCardList.clear();
    for (int32_t id : draw.cardList) {
        DealCard(id, skip);
        if (!skip) co_await eng::WaitSeconds{DealSeconds};
    }
    btn_control->SetInteractable(true);
    if (draw.SSRCount() > 0) {
        fateContent->SetActive(true);
        txt_fateCount->SetText("+" + CommonUtil::ToText(draw.fateCount));
        DataManager::PlayerProxy->ChangeFate(draw.fateCount);
    }
}

void DrawCardPanel::ShowGlow() {
    // An SSR card outranks the cheat: a draw with both gets the SSR glow.
    const char* kind = draw.isSSR ? "ssr" : draw.isCheatSuceess ? "cheat" : "r";
    if (draw.isSSR) ps_light->Play();
    const auto& sets = DataManager::DymanicProxy->DrawUIDic;
    const auto set = sets.find(kind);
    if (set == sets.end()) return;
    const DymanicProxy::DrawPanelGuangUI& glow = set->second;
    const std::pair<eng::Image*, const DymanicProxy::SpritePtr*> parts[] = {
        {img_guang1, &glow.guang1}, {img_guang2, &glow.guang2}, {img_guang3, &glow.guang3},
        {img_rotate1, &glow.rotate1}, {img_rotate2, &glow.rotate2}};
    // A set may lack some sprites; those images keep the picture they have.
    for (const auto& [image, sprite] : parts)
        if (*sprite) image->SetSprite(**sprite);
}

void DrawCardPanel::DealCard(int32_t id, bool skip) {
    // The count is raised before the test, so the fifth card makes it 5, moves to the next row and
    // counts as 1 there. Ten cards fill the rows as 4, 4 and 2.
    if (++currentCount > RowLength) {
        ++row;
        currentCount = 1;
    }
    // A card beyond the last row gets no face but stays in the draw.
    if (row >= static_cast<int32_t>(rowContentList.size())) return;
    PanelManager& manager = PanelManager::Instance();
    DrawCardSingle* card = manager.OpenSingleView<DrawCardSingle>(rowContentList[static_cast<size_t>(row)], true,
                                                                  DrawCardSingle::MakeArgs(DataManager::DymanicProxy->Item(id)));
    if (!card) return;
    if (!skip) {
        AudioManager::Instance().PlayOnshootAudio(AudioClipName::CardSlep, 1);
        // Starts at double size and shrinks over the same 0.2 seconds the routine waits, so one
        // card settles as the next is dealt.
        card->Transform().SetLocalScale({DealScale, DealScale});
        eng::Tweens::Scale(card->GetNode(), 1.f, DealSeconds);
    }
    curSingleCardList.push_back(card);
}

void DrawCardPanel::OnAdReward(const eng::Args& args) {
    // The event carries the rewards of other videos too, so the type is checked. isDoubled keeps a
    // repeated reward from doubling the draw again.
    if (isDoubled || SDKManager::Reward(args).type != ADRewardType::DoubleCard) return;
    isDoubled = true;
    CardDrawer::DoubleCards(draw);
    btn_adDouble->GetNode()->SetActive(false);
    for (DrawCardSingle* card : curSingleCardList) card->ShowDouble();
}

void DrawCardPanel::OnSkipChanged(bool on) { Settings().set_isoverdrawanimation(on); }

void DrawCardPanel::OnCloseIng() {
    // Searches the rows themselves, so the cards to close do not depend on curSingleCardList;
    // those already closed are passed over.
    for (eng::Node* rowContent : rowContentList)
        for (DrawCardSingle* card : rowContent->GetComponentsInChildren<DrawCardSingle>())
            if (card->IsOpen()) card->Closed();
    curSingleCardList.clear();
    spin1.Kill();
    spin2.Kill();
    ps_light->Stop(true);
    fateContent->SetActive(false);

    const int32_t ssrCount = draw.SSRCount();
    CardDrawer::CountTotals(count, ssrCount);
    DataManager::Instance().CheckMouseRewardStatus();
    PanelManager& manager = PanelManager::Instance();
    manager.OpenDialogPanel(DrawDialogue, nullptr);
    if (CardDrawer::IsExtraCardDue(count)) manager.OpenEventHappenPanel(ExtraCardText, std::string(ExtraCardEffect), std::nullopt);
    CardDrawer::RollFreeTenDraw(count);
    // The sanity change worked out at the opening takes effect here, ahead of the two refresh
    // events.
    EventCenter::Call(EventDef::ItemEffect, eng::Args{ItemUseEffectType::San, sanChangeValue});
    EventCenter::Call(EventDef::RoleBagDataChange);
    EventCenter::Call(EventDef::RoleDataChange);
    // The removals name the same object and method as the bindings in OnOpenIng; the two must be
    // kept in step.
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &DrawCardPanel::OnAdReward));
    isOverDrawAnimation->onValueChanged.Remove(eng::Signal<bool>::Handler::Bind(this, &DrawCardPanel::OnSkipChanged));
    // Saved after the totals, the perk roll and the events, so that what they changed is included.
    DataManager::Instance().SaveData();
    PanelBase::OnCloseIng();
}

void DrawCardPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_control = binder.Required<eng::Button>("btn_control");
    btn_adDouble = binder.Required<eng::Button>("btn_adDouble");
    rotationContent = binder.RequiredNode("rotationContent");
    rotation1 = binder.RequiredNode("rotation1");
    rotation2 = binder.RequiredNode("rotation2");
    img_guang1 = binder.Required<eng::Image>("img_guang1");
    img_guang2 = binder.Required<eng::Image>("img_guang2");
    img_guang3 = binder.Required<eng::Image>("img_guang3");
    img_rotate1 = binder.Required<eng::Image>("img_rotate1");
    img_rotate2 = binder.Required<eng::Image>("img_rotate2");
    fateContent = binder.RequiredNode("fateContent");
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
    ps_light = binder.Required<eng::ParticleEmitter>("ps_light");
    isOverDrawAnimation = binder.Required<eng::Toggle>("isOverDrawAnimation");
    // Emptied first, so binding again does not list the rows twice. Child order in the template is
    // the row order DealCard counts by.
    rowContentList.clear();
    if (eng::Node* rows = binder.RequiredNode("rowContentList"))
        for (size_t i = 0; i < rows->ChildCount(); ++i) rowContentList.push_back(rows->Child(i));
}
