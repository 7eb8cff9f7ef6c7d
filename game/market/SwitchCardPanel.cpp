/*
 * Runs a card exchange with a chance trader. The player fills the table from a scratch bag kept by
 * TempDataManager, whose signals redraw the table and bag views. Confirm scores the table and
 * draws a trader with cards for that score, and routines then play the arrival. From there the
 * player deals, which is the only step that moves cards in the real bag, or sends the trader away
 * for another at the risk of infection. isReRamdon blocks the main buttons while a scene plays,
 * and closing stops the routines and puts every area back.
 */
#include "game/market/SwitchCardPanel.h"

#include <utility>

#include "engine/motion/Tweens.h"
#include "engine/render/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/setting/SwitchNPCSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/PanelManager.h"
#include "game/market/ChooseCardSingle.h"
#include "game/market/SwitchItemSingle.h"
#include "game/market/TempDataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PictureLoader.h"
#include "game/model/RoleProxy.h"
#include "game/model/SwitchTrade.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kBundle = "pic/ui/switchcardui";
constexpr const char* kMoreInfection = "感染几率增加";
constexpr const char* kNoPrayer = "img_zyjy_jixu_add";
// The areas' places: at opening, and where the arrival sends them.
constexpr eng::Vec2 kTitleOut{0, 254}, kUpAt{0, -316}, kUpOut{0, 500}, kDownAt{0, -228}, kDownOut{0, -2000};
constexpr eng::Vec2 kSwitchAt{0, -220}, kHandAt{400, 0}, kBodyAt{0, 100}, kPrayOut{618, 30}, kPrayIn{0, 30};
constexpr eng::Vec2 kInfectedAt{330, 0}, kMatOut{0, 1200}, kHome{0, 0};
constexpr float kSlide = 0.5f, kArrive = 0.8f, kFadeIn = 0.4f, kLeave = 0.4f, kPraySlide = 0.6f, kCardStep = 0.2f;

PanelManager& Manager() { return PanelManager::Instance(); }
float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }
void Place(eng::Node* node, eng::Vec2 at) {
    // A running slide is stopped first; otherwise it would go on moving the node away from the
    // place set here.
    eng::Tweens::Kill(node);
    node->Transform().SetAnchoredPosition(at);
}
std::string Text(const std::optional<std::string>& field) { return field.value_or(""); }

}  // namespace

eng::Args SwitchCardPanel::MakeArgs(ProtoBuf::RoleData* role) { return {role}; }

void SwitchCardPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    needType = ItemType::None;
    // The deal and re-roll buttons stay off until a trader has arrived, and confirm until the
    // table is full.
    btn_check->SetInteractable(false);
    btn_random->SetInteractable(false);
    btn_confirm->SetInteractable(false);
    TempDataManager& scratch = TempDataManager::Instance();
    // A table left by a visit that never closed (the program stopped) starts empty too.
    scratch.ClearSlotList();
    scratch.InitialSwithPanelTempBag();
    // The bag views pass -1 where the table views pass their place on the table.
    for (const TempItemPtr& entry : scratch.switchPanelTempBagList)
        tempBag.push_back(Manager().OpenSingleView<ChooseCardSingle>(bagContent, true, ChooseCardSingle::MakeArgs(entry, true, -1)));
    // Listening begins once the bag views exist, because UpdateBag only refreshes views already in
    // tempBag.
    Listen(true);
    AddBtnListener(btn_confirm, [this] { if (!isReRamdon) Confirm(); });
    AddBtnListener(btn_check, [this] {
        if (isReRamdon) return;
        // Both choices are switched off before the deal starts, so a second press cannot start it
        // again while the trader is talking.
        btn_random->SetInteractable(false);
        btn_check->SetInteractable(false);
        Run(Deal());
    });
    AddBtnListener(btn_random, [this] { if (!isReRamdon) ReRandom(); });
    AddBtnListener(btn_pray, [this] { Pray(); });
    AddBtnListener(btn_prayFood, [this] { NeedThisItemType(ItemType::Food); });
    AddBtnListener(btn_prayWater, [this] { NeedThisItemType(ItemType::Water); });
    AddBtnListener(btn_praySan, [this] { NeedThisItemType(ItemType::San); });
    AddBtnListener(btn_prayPill, [this] { NeedThisItemType(ItemType::Pill); });
    AddBtnListener(btn_gameStyleDesInfo, [] { Manager().OpenGameDesInfoPanel(GameDesInfoType::自由交易市场); });
}

void SwitchCardPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // No routine may resume on a closed screen, where it would open cards or popups. The running
    // text is not in this list, so CompleteTalk stops it separately.
    for (const eng::RoutineHandle routine : std::exchange(running_, {})) StopRoutine(routine);
    CompleteTalk();
    addProba = 0.f;
    if (const auto picture = PictureLoader::FromBundle(kBundle, kNoPrayer)) img_pray->SetSprite(*picture);
    // The button of the chosen prayer was hidden by NeedThisItemType and has to come back for the
    // next visit.
    if (needType != ItemType::None) SetPrayButton(needType, true);
    for (eng::Node* area : {bagContent, slotContent, roleCardContent, npcCardContent}) Manager().CloseAllSingleViewFromSelf(area);
    tempBag.clear();
    tempSlot.clear();
    TempDataManager::Instance().ClearSlotList();
    ResetPlaces();
    // The title is the one area ResetPlaces leaves out; it slides home instead of jumping.
    eng::Tweens::AnchorPos(title, kHome, 1.f);
    btn_confirm->SetInteractable(false);
    isOpenPray = false;
    isReRamdon = false;
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
    EndTalk();
    Listen(false);
}

// Adds or removes both signal handlers. They are bound anew on each call from the same object and
// methods, so the removal matches what was added.
void SwitchCardPanel::Listen(bool on) {
    TempDataManager& scratch = TempDataManager::Instance();
    const auto slot = TempDataManager::ListSignal::Handler::Bind(this, &SwitchCardPanel::UpdateSlot);
    const auto bag = TempDataManager::ListSignal::Handler::Bind(this, &SwitchCardPanel::UpdateBag);
    if (on) {
        scratch.AddSwitchPanelSlotListener(slot);
        scratch.AddSwitchPanelTempBagListener(bag);
    } else {
        scratch.RemoveSwitchPanelSlotListener(slot);
        scratch.RemoveSwitchPanelTempBagListener(bag);
    }
}

// Starts a routine and keeps its handle, so that closing the screen can stop it. Scenes started
// without it would outlive the visit.
void SwitchCardPanel::Run(eng::Routine routine) { running_.push_back(StartRoutine(std::move(routine))); }

// Puts the areas where the arrival scene expects them: bag and table in view, the trader's hand
// and body aside with the body transparent, the choice buttons hidden. The rate text gets its
// scale back in case its pulse was cut off halfway.
void SwitchCardPanel::ResetPlaces() {
    Place(upContent, kUpAt);
    upContent->SetActive(true);
    Place(downContent, kDownAt);
    downContent->SetActive(true);
    Place(switchContent, kSwitchAt);
    switchContent->SetActive(false);
    Place(img_npcHand->GetNode(), kHandAt);
    Place(img_npcBody->GetNode(), kBodyAt);
    img_npcBody->SetColor(eng::Color(img_npcBody->GetColor()).WithAlpha(0.f));
    Place(prayContent, kPrayOut);
    Place(infectedContent, kInfectedAt);
    Place(npcCardContent, kHome);
    eng::Tweens::Kill(txt_infectedRate->GetNode());
    txt_infectedRate->Transform().SetLocalScale({1.f, 1.f});
}

// Keeps the list for scoring and the deal, and builds the table views anew, because each view is
// told its place and places shift when a card is taken back.
void SwitchCardPanel::UpdateSlot(const TempItemList& list) {
    slotList = list;
    Manager().CloseAllSingleViewFromSelf(slotContent);
    tempSlot.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        tempSlot.push_back(Manager().OpenSingleView<ChooseCardSingle>(
            slotContent, true, ChooseCardSingle::MakeArgs(list[i], false, static_cast<int32_t>(i))));
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(slotContent);
    }
    // Confirming needs a full table of TableSize cards.
    btn_confirm->SetInteractable(list.size() > TableSize - 1);
}

// Refreshes the bag views in place by matching ids. No view is opened or closed, so a card missing
// from the list leaves its view as it was.
void SwitchCardPanel::UpdateBag(const TempItemList& list) {
    for (const TempItemPtr& entry : list)
        for (ChooseCardSingle* view : tempBag)
            if (view->cardItem && view->cardItem->id == entry->id) view->Intial(entry);
}

std::vector<int32_t> SwitchCardPanel::TableIds() const {
    std::vector<int32_t> ids;
    for (const TempItemPtr& card : slotList) ids.push_back(card->id);
    return ids;
}

void SwitchCardPanel::Confirm() {
    switchScore = SwitchTrade::Score(TableIds());
    // The trader is drawn before anything is locked, so if nobody fits the score the player can
    // still change the table.
    GenerateNpcSlot();
    if (!switchNPC) {
        Manager().OpenFloatWindow("这会儿没有商人愿意交换");
        return;
    }
    for (ChooseCardSingle* view : tempSlot) view->Lock();
    for (ChooseCardSingle* view : tempBag) view->Lock();
    std::string ids;
    for (const int32_t id : TableIds()) ids += " " + std::to_string(id);
    eng::Log::Info("确认交换的卡牌有{}", ids);
    Run(StartSwicth());
}

// Draws a trader for the current score and fills npcslotList with single cards. It serves the
// first arrival and every re-roll, always with the score fixed at Confirm. Without a trader
// switchNPC is null and the list empty, which both callers test before going on.
void SwitchCardPanel::GenerateNpcSlot() {
    npcslotList.clear();
    switchNPC = DataManager::Instance().ReturnSwitchNPCBySwitchScore(switchScore);
    if (!switchNPC) {
        eng::Log::Error("交易分数{}找不到商人", switchScore);
        return;
    }
    // The chosen prayer enters only here, so one made while a trader is present counts from the
    // next draw; without one, None and a bonus of 0 are passed.
    for (const int32_t id : SwitchTrade::TraderCards(*switchNPC, switchScore, needType, addProba))
        npcslotList.push_back(std::make_shared<TempItemData>(TempItemData{id, 1}));
}

void SwitchCardPanel::ShowInfectedRate() {
    // The rate is kept as a fraction: 0.25 is shown as 25%.
    txt_infectedRate->SetText(std::to_string(CommonUtil::ToInt32KeepDecimal(Hidden(RoleHiddenValue::InfectedRate) * 100)) + "%");
}

eng::Routine SwitchCardPanel::StartSwicth() {
    // Set before the first wait, so presses during the slides are ignored; ShowExchange clears it
    // at the end.
    isReRamdon = true;
    eng::Tweens::AnchorPos(title, kTitleOut, kSlide);
    eng::Tweens::AnchorPos(upContent, kUpOut, kSlide).OnComplete([node = upContent] { node->SetActive(false); });
    eng::Tweens::AnchorPos(downContent, kDownOut, kSlide).OnComplete([node = downContent] { node->SetActive(false); });
    eng::Tweens::AnchorPos(infectedContent, kHome, kSlide);
    ShowInfectedRate();
    co_await eng::WaitSeconds{0.3f};
    // The player's cards are laid out by a routine of their own that is not awaited, so they
    // appear while the trader is arriving.
    Run(ShowCard(roleCardContent, slotList));
    co_await NpcInitial();
    ShowExchange();
}

void SwitchCardPanel::ShowExchange() {
    switchContent->SetActive(true);
    // The buttons come alive only when the slide has ended, and the block is lifted in the same
    // moment.
    eng::Tweens::AnchorPos(switchContent, kHome, 0.1f).OnComplete([this] {
        isReRamdon = false;
        btn_check->SetInteractable(true);
        btn_random->SetInteractable(true);
    });
}

eng::Routine SwitchCardPanel::NpcInitial() {
    Manager().CloseAllSingleViewFromSelf(npcCardContent);
    std::string hand = Text(switchNPC->headIcon);
    // A trader without a hand picture of his own gets one of the numbered ones by chance.
    if (hand.empty()) hand = "img_zyjy_ren_shou_" + std::to_string(GameRandom::Range(1, HandPictures + 1));
    if (const auto picture = PictureLoader::FromBundle(kBundle, hand)) {
        img_npcHand->SetSprite(*picture);
        img_npcHand->SetNativeSize();
    }
    eng::Tweens::Fade(img_npcBody, 1.f, kFadeIn);
    eng::Tweens::AnchorPos(img_npcBody->GetNode(), kHome, kArrive);
    const std::string greeting = Text(switchNPC->startTalk);
    eng::Tweens::AnchorPos(img_npcHand->GetNode(), kHome, kArrive).OnComplete([this, greeting] {
        talkContent->SetActive(true);
        // Any earlier line is stopped before the greeting starts, because two Talk routines would
        // write into the same text in turn.
        CompleteTalk();
        talking_ = StartRoutine(Talk(greeting));
    });
    // The wait is as long as the hand's slide, so the cards are laid down after he has arrived.
    // With 3 cards at 0.2 seconds each the whole arrival takes about 1.4 seconds.
    co_await eng::WaitSeconds{kArrive};
    co_await ShowCard(npcCardContent, npcslotList);
}

// Takes the list by value, since the routine runs over several waits and the member it came from
// may be refilled meanwhile. Each card starts at double size and shrinks to normal within the step
// before the next one.
eng::Routine SwitchCardPanel::ShowCard(eng::Node* area, TempItemList list) {
    Manager().CloseAllSingleViewFromSelf(area);
    if (list.empty()) eng::Log::Error("没有生成");
    for (const TempItemPtr& card : list) {
        if (SwitchItemSingle* view = Manager().OpenSingleView<SwitchItemSingle>(area, true, SwitchItemSingle::MakeArgs(card))) {
            view->Transform().SetLocalScale({2.f, 2.f});
            eng::Tweens::Scale(view->GetNode(), 1.f, kCardStep);
        }
        co_await eng::WaitSeconds{kCardStep};
    }
}

void SwitchCardPanel::ReRandom() {
    eng::Node* rate = txt_infectedRate->GetNode();
    eng::Tweens::Scale(rate, 1.2f, 0.2f).OnComplete([rate] { eng::Tweens::Scale(rate, 1.f, 0.2f); });
    // The rate is the chance itself: at 0.3 a draw of 0.25 infects the player and ends the visit,
    // a draw of 0.35 brings another trader.
    if (GameRandom::Value() < Hidden(RoleHiddenValue::InfectedRate)) {
        isReRamdon = true;
        // The panel is handed over as a parameter because a coroutine keeps its parameters but not
        // a lambda's captures, and this lambda is gone after the first wait. The table's cards are
        // still in the bag at this point, so leaving costs none.
        Run([](SwitchCardPanel* self) -> eng::Routine {
            co_await eng::WaitSeconds{0.8f};
            self->isReRamdon = false;
            self->Infect("你感染了病毒，什么都没换便快步离开了市场");
            self->Closed();
        }(this));
        return;
    }
    Run(SendAway());
}

void SwitchCardPanel::Infect(const char* content) {
    Manager().OpenEventHappenPanel(content, "status:" + std::to_string(InfectionStatus), std::nullopt);
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Inflect, 1);
}

eng::Routine SwitchCardPanel::SendAway() {
    // The status is added before the rate is shown, so the text includes its effect on the next
    // draw. At a rate of 1 or more no further status is added.
    if (Hidden(RoleHiddenValue::InfectedRate) < 1.f) DataManager::RoleProxy->AddTempStatus(kMoreInfection);
    ShowInfectedRate();
    switchContent->SetActive(false);
    isReRamdon = true;
    eng::Tweens::Kill(img_npcHand->GetNode());
    const SwitchNPCSetting* leaving = switchNPC;
    CompleteTalk();
    // Awaited in full, so the trader leaves only after his last words have been shown and held for
    // waitSecond.
    co_await Talk(Text(leaving->leaveTalk));
    // Sending this kind of trader away has a price: the player receives the marked status.
    if (Text(leaving->leaveInfluence) == "强盗")
        Manager().OpenEventHappenPanel("你给我等着！！有你后悔的！！(你被盯上了)", "status:" + std::to_string(MarkedStatus),
                                       std::nullopt);
    EndTalk();
    // The next trader is already drawn while the old one leaves; the cards on the mat are still
    // the old ones until the slide below ends.
    GenerateNpcSlot();
    // This slide takes 0.3 seconds and the wait below 0.4, so the mat is emptied and back home
    // before NpcInitial lays the new cards on it.
    eng::Tweens::AnchorPos(npcCardContent, kMatOut, 0.3f).OnComplete([this] {
        Manager().CloseAllSingleViewFromSelf(npcCardContent);
        npcCardContent->Transform().SetAnchoredPosition(kHome);
    });
    eng::Tweens::AnchorPos(img_npcHand->GetNode(), kHandAt, kLeave);
    eng::Tweens::Fade(img_npcBody, 0.f, kLeave);
    eng::Tweens::AnchorPos(img_npcBody->GetNode(), kBodyAt, kLeave);
    co_await eng::WaitSeconds{kLeave};
    if (!switchNPC) co_return;  // no trader comes back; the player may only leave
    co_await NpcInitial();
    ShowExchange();
}

// Carries out the exchange after the trader's closing words: settle which cards he gives, move the
// cards, apply the trader's own consequence, announce, then roll for infection. The screen closes
// last, because the steps before it still use the trader and both card lists.
eng::Routine SwitchCardPanel::Deal() {
    CompleteTalk();
    talkContent->SetActive(true);
    co_await Talk(Text(switchNPC->dealTalk));
    std::string content = "你在交易市场完成了交易";
    std::vector<int32_t> cards;
    for (const TempItemPtr& card : npcslotList) cards.push_back(card->id);
    // A result here replaces the cards that were shown, and the closing text changes with them;
    // with no result the offered cards are given as they were.
    if (const auto upgraded = SwitchTrade::Hypnotise(*switchNPC, cards)) {
        npcslotList.clear();
        for (const int32_t id : *upgraded) npcslotList.push_back(std::make_shared<TempItemData>(TempItemData{id, 1}));
        content = "你在交易市场完成了交易..嗯！东西应该没错！";
    }
    RoleProxy& role = *DataManager::RoleProxy;
    std::string items;
    for (const TempItemPtr& card : npcslotList) {
        role.AddItem(card->id, card->count);
        // The popup's list is built as id&count joined by slashes: cards 12 and 30 give
        // \"12&1/30&1/\", and the last slash is removed below.
        items += std::to_string(card->id) + "&" + std::to_string(card->count) + "/";
    }
    for (const TempItemPtr& card : slotList) role.RemoveItem(card->id, card->count);
    DealInfluence();
    // Raised after both the adding and the removing, so listeners see the bag as the deal leaves
    // it.
    EventCenter::Call(EventDef::RoleBagDataChange, eng::Args{});
    EventCenter::Call(EventDef::WorldDataChange, eng::Args{});
    if (!items.empty()) items.pop_back();
    Manager().OpenEventHappenPanel(content, "switch:" + items, std::nullopt);
    // A deal adds the status twice where a re-roll adds it once. The rate is tested once before
    // both, and read again for the roll that follows.
    if (Hidden(RoleHiddenValue::InfectedRate) < 1.f)
        for (int k = 0; k < 2; ++k) role.AddTempStatus(kMoreInfection);
    if (GameRandom::Value() < Hidden(RoleHiddenValue::InfectedRate))
        Manager().OpenEventHappenPanel("你在交易的时候感觉喉咙痒痒的，不是很舒服。", "status:" + std::to_string(InfectionStatus),
                                       std::nullopt);
    Closed();
}

// Applies what follows from dealing with particular traders, chosen by a word in their row; other
// traders have no consequence. The first word costs sanity through a popup and counts the meeting
// in the save. The second counts only when the game model is 1.
void SwitchCardPanel::DealInfluence() {
    const std::string influence = Text(switchNPC->dealInfluence);
    if (influence == "阿杰") {
        const float san = DataManager::DymanicProxy->ReturnWorldHiddenValueByType(WorldHiddenValue::AjieDSanValue);
        Manager().OpenEventHappenPanel("你同意了阿杰的交友请求，心里说不出的滋味", "san:" + CommonUtil::ToText(san), std::nullopt);
        ProtoBuf::RoleData& record = *DataManager::GetRoleModel()->mutable_role();
        record.set_totalswitchbigrewardtimes(record.totalswitchbigrewardtimes() + 1);
        return;
    }
    if (influence != "小弟" || DataManager::RoleProxy->GameModel() != 1) return;
    WorldProxy& world = *DataManager::WorldProxy;
    const int32_t times = world.TradeWithGangsthugsTimes() + 1;
    world.SetTradeWithGangsthugsTimes(times);
    // The favour grows with the number of trades: the second one gives 2 times ThugsFavourStep.
    // Once the count passes ThugsFriendly, a notice without an effect takes its place.
    if (times > ThugsFriendly)
        Manager().OpenEventHappenPanel("黑帮老大的手下不会与你为敌了", std::nullopt, std::nullopt);
    else
        Manager().OpenEventHappenPanel("黑帮老大的手下对你的好感增加了", "like:" + std::to_string(times * ThugsFavourStep),
                                       std::nullopt);
}

// Types a line out one character at a time. The text is moved into a member, and an empty line
// skips the loop but still waits waitSecond.
eng::Routine SwitchCardPanel::Talk(std::string text) {
    currenTalkContent = std::move(text);
    txt_talk->SetText("");
    for (size_t end = 0; end < currenTalkContent.size();) {
        // Moves end past one whole UTF-8 character, as cutting inside one would show a broken
        // sign. For \"你好\", with 3 bytes each, the shown lengths are 3 and then 6 bytes.
        eng::Utf8::Next(currenTalkContent, end);
        // The length is capped, so a last character with bytes missing cannot carry end past the
        // text.
        txt_talk->SetText(currenTalkContent.substr(0, std::min(end, currenTalkContent.size())));
        co_await eng::WaitSeconds{speed};
    }
    co_await eng::WaitSeconds{waitSecond};
}

// Stops the current line, if there is one, and empties the text. The handle is set to 0 as it is
// taken, so a second call does not stop it again.
void SwitchCardPanel::CompleteTalk() {
    if (talking_ != 0) StopRoutine(std::exchange(talking_, 0));
    txt_talk->SetText("");
}

void SwitchCardPanel::EndTalk() { talkContent->SetActive(false); }

void SwitchCardPanel::Pray() {
    eng::Tweens::AnchorPos(prayContent, isOpenPray ? kPrayOut : kPrayIn, kPraySlide);
    isOpenPray = !isOpenPray;
}

// Any type other than food, water and sanity ends at the pill button, so callers must not pass
// None; they test needType first.
void SwitchCardPanel::SetPrayButton(ItemType type, bool shown) {
    eng::Button* button = type == ItemType::Food    ? btn_prayFood
                          : type == ItemType::Water ? btn_prayWater
                          : type == ItemType::San   ? btn_praySan
                                                    : btn_prayPill;
    button->GetNode()->SetActive(shown);
}

// Holds one prayer at a time: the earlier type's button returns before the new one is hidden. That
// order also works when the same type is chosen again, where the button ends up hidden. The bonus
// is set, not added, so changing the prayer does not raise it.
void SwitchCardPanel::NeedThisItemType(ItemType type) {
    if (needType != ItemType::None) SetPrayButton(needType, true);
    needType = type;
    SetPrayButton(type, false);
    addProba = PrayerBonus;
    if (const auto picture = PictureLoader::FromBundle(kBundle, "img_zyjy_" + EnumName(type))) img_pray->SetSprite(*picture);
    eng::Tweens::AnchorPos(prayContent, kPrayOut, kPraySlide);
    isOpenPray = false;
}

void SwitchCardPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    const auto node = [&](const char* name) { return binder.RequiredNode(name); };
    const auto button = [&](const char* name) { return binder.Required<eng::Button>(name); };
    title = node("title"), upContent = node("upContent"), downContent = node("downContent");
    bagContent = node("bagContent"), slotContent = node("slotContent"), roleCardContent = node("roleCardContent");
    npcCardContent = node("npcCardContent"), talkContent = node("talkContent"), switchContent = node("switchContent");
    infectedContent = node("infectedContent"), prayContent = node("prayContent");
    img_npcBody = binder.Required<eng::Image>("img_npcBody");
    img_npcHand = binder.Required<eng::Image>("img_npcHand");
    img_pray = binder.Required<eng::Image>("img_pray");
    txt_talk = binder.Required<eng::Text>("txt_talk");
    txt_infectedRate = binder.Required<eng::Text>("txt_infectedRate");
    btn_confirm = button("btn_confirm"), btn_check = button("btn_check"), btn_random = button("btn_random");
    btn_pray = button("btn_pray"), btn_prayFood = button("btn_prayFood"), btn_prayWater = button("btn_prayWater");
    btn_praySan = button("btn_praySan"), btn_prayPill = button("btn_prayPill");
    btn_gameStyleDesInfo = button("btn_gameStyleDesInfo");
    // The typing step and the pause after a line come from the template, both in seconds as Talk
    // uses them.
    binder.Value("speed", speed);
    binder.Value("waitSecond", waitSecond);
}
