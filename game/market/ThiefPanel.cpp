/*
 * Runs the thief's two blind boxes: the player may turn a limited number of cards, then pays the
 * price for one whole box. IntialBlindBox reads the thief's saved text into the box lists, the
 * price and the views, and each turned card is written straight back by SaveThiefInfo. Check
 * starts the chain Reveal, EndAndClose, Animation, after which Deal makes the trade. A refill goes
 * through ReRadom, which must reset the panel with Initial before the boxes are read again.
 */
#include "game/market/ThiefPanel.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/PanelManager.h"
#include "game/market/DrawCardSingle.h"
#include "game/market/ThiefPanelSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcPayload.h"
#include "game/model/YardTrade.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kFlashColour = "#b8383b";
constexpr const char* kCounterColour = "#f4f8fb";

// A string that doesn't parse as a colour gives white.
eng::Color Hex(const char* hex) { return eng::Color::FromHex(hex).value_or(eng::Color::White()); }

// An entry "id:side" of a box list.
std::string Entry(int32_t id, bool faceUp) { return std::to_string(id) + ":" + (faceUp ? ThiefPanelSingle::FaceUp : "0"); }

// The item id of an entry "id:side".
int32_t EntryId(const std::string& entry) { return CommonUtil::ToInt32(entry.substr(0, entry.find(':'))); }

// Whether an entry "id:side" lies face up: its side is exactly "1".
bool IsFaceUp(const std::string& entry) {
    // "101:1" is face up; "101:0" and a bare "101" are not.
    const size_t colon = entry.find(':');
    return colon != std::string::npos && entry.substr(colon + 1) == ThiefPanelSingle::FaceUp;
}

// The text of a line "expression:text"; the expression is not shown.
std::string LineText(const std::string& content) {
    // "2:Hello" gives "Hello"; a line without a colon is shown whole.
    const std::vector<std::string_view> fields = GrammarText::Split(content, ':');
    return fields.size() > 1 ? std::string(fields[1]) : content;
}

// The search goes on behind the inserted text, so a replacement that itself contains the
// placeholder can't loop forever. The placeholder must not be empty, since an empty one would be
// found again at every step.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& by) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, placeholder.size(), by);
    return text;
}

RoleProxy& Role() { return *DataManager::RoleProxy; }

}  // namespace

eng::Args ThiefPanel::MakeArgs(NPCType type) { return {type}; }

// With no thief found the panel still opens: IntialBlindBox then reads an empty text and has no
// opening line to show.
void ThiefPanel::DataInit(const eng::Args& args) {
    npc = eng::Arg<NPCType>(args, 0, "ThiefPanel");
    thiefProxy = DataManager::WorldProxy->GetNpc(npc);
    if (!thiefProxy) eng::Log::Error("小偷盲盒：没有人物 {}", CommonUtil::ToInt32(npc));
}

void ThiefPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    priceStr.clear();
    IntialBlindBox();
    AddBtnListener(btn_choose1, [this] { Check(true); });
    AddBtnListener(btn_choose2, [this] { Check(false); });
    AddBtnListener(btn_checkAndClose, [this] { Deal(); });
    AddBtnListener(btn_reRadom, [this] { TryToRandom(); });
    AddBtnListener(btn_hidden, [this] { ShowResult(false); });
    AddBtnListener(btn_showUp, [this] { ShowResult(true); });
    AddBtnListener(btn_gameDesInfo, [] { PanelManager::Instance().OpenGameDesInfoPanel(GameDesInfoType::小偷页面); });
    EventCenter::AddListener(EventDef::ThiefPanelOnOpenCard, EventCenter::Handler::Bind(this, &ThiefPanel::OnOpenCard));
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &ThiefPanel::AdReward));
}

// Initial comes first, so that routines and tweens stop before the base class closes the panel.
// RemoveAllListener drops every handler of the card event, not just this panel's, so nothing else
// can count on staying subscribed to it past this point.
void ThiefPanel::OnCloseIng() {
    Initial();
    EventCenter::RemoveAllListener(EventDef::ThiefPanelOnOpenCard);
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &ThiefPanel::AdReward));
    PanelBase::OnCloseIng();
}

// ---- The boxes.

void ThiefPanel::IntialBlindBox() {
    // The box lists are appended to here, not replaced, so they must be empty on entry; Initial
    // sees to that on close and before a refill.
    const std::string payload = thiefProxy ? thiefProxy->ExtraCount() : "";
    const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(payload);
    const auto entries = [](const std::vector<NpcPayload::BoxCard>& cards, std::vector<std::string>& list) {
        for (const NpcPayload::BoxCard& card : cards) list.push_back(Entry(card.id, card.turned));
    };
    entries(boxes.box1, box1List);
    entries(boxes.box2, box2List);
    // The turns already used are counted from the saved cards, so closing and reopening the panel
    // gives no new ones.
    openTimes = boxes.TurnedCount();
    // The part behind the first bar is kept word for word, so that SaveThiefInfo can write the
    // price back unchanged after a turn.
    const size_t bar = payload.find('|');
    priceStr = bar == std::string::npos ? "" : payload.substr(bar + 1);
    OpenBox(box1List, 0, box1Rows, box1SingleList);
    OpenBox(box2List, 1, box2Rows, box2SingleList);

    priceId = boxes.priceId;
    price = boxes.priceCount;
    const ItemProxy* item = DataManager::DymanicProxy->Item(priceId);
    const std::string name = item && item->config ? item->config->itemName.value_or("") : "";
    priceContent = "<color=\"" + std::string(PriceColour) + "\">" + std::to_string(price) + "张" + name + "</color>";

    // The line's "{0}" is replaced by the coloured price text, which Check uses again when it
    // turns the player down.
    const NpcShotSetting* shot = thiefProxy ? thiefProxy->GetShot(NpcShotType::TradeStart) : nullptr;
    tipsContent = shot ? Replaced(LineText(shot->content.value_or("")), "{0}", priceContent) : "";
    if (!shot) eng::Log::Error("小偷没有开场白");
    else TestTape(tipsContent);
    txt_openTimes->SetText(OpenTimesText(openTimes));
    ShowPrice();
}

// The first BoxFirstRowLength cards go to the first row and the rest to the second. Each view is
// given its box and its position in the entry list, the same pair by which OnOpenCard finds a
// card.
void ThiefPanel::OpenBox(const std::vector<std::string>& entries, int32_t boxType, const std::vector<eng::Node*>& rows,
                         std::vector<ThiefPanelSingle*>& views) {
    PanelManager& manager = PanelManager::Instance();
    for (size_t index = 0; index < entries.size(); ++index) {
        const size_t row = index < BoxFirstRowLength ? 0 : 1;
        if (row >= rows.size()) break;
        const std::string& entry = entries[index];
        if (ThiefPanelSingle* view = manager.OpenSingleView<ThiefPanelSingle>(
                rows[row], true, ThiefPanelSingle::MakeArgs(EntryId(entry), IsFaceUp(entry), boxType, static_cast<int32_t>(index))))
            views.push_back(view);
    }
}

void ThiefPanel::ShowPrice() {
    if (const ItemProxy* item = DataManager::DymanicProxy->Item(priceId)) priceFace.Fill(*item);
    // An empty list counts as 0: with none held and a price of 3 the label reads "0/3".
    const std::vector<int32_t> held = Role().EntryCounts(priceId);
    txt_priceCount->SetText(std::to_string(held.empty() ? 0 : held.front()) + "/" + std::to_string(price));
}

std::string ThiefPanel::OpenTimesText(int32_t openTimes) {
    return "翻牌机会" + std::to_string(MaxOpenTimes - openTimes) + "/" + std::to_string(MaxOpenTimes);
}

// Spends one turn on a card. With no turns left the card stays closed and the counter flashes
// instead.
void ThiefPanel::OnOpenCard(const eng::Args& args) {
    if (openTimes >= MaxOpenTimes) {
        flash_ = eng::Tweens::ColorTo(txt_openTimes, Hex(kFlashColour), FlashSeconds).OnComplete([this] {
            // The way back is stored in flash_ as well, so StopRoutines can kill whichever half is
            // running.
            flash_ = eng::Tweens::ColorTo(txt_openTimes, Hex(kCounterColour), FlashSeconds);
        });
        return;
    }
    const int32_t boxType = eng::Arg<int32_t>(args, 0, "ThiefPanel.OnOpenCard");
    // A negative index is raised to 0 before the cast, which would otherwise wrap it to a huge
    // number.
    const size_t index = static_cast<size_t>(std::max(0, eng::Arg<int32_t>(args, 1, "ThiefPanel.OnOpenCard")));
    std::vector<std::string>& entries = boxType == 0 ? box1List : box2List;
    std::vector<ThiefPanelSingle*>& views = boxType == 0 ? box1SingleList : box2SingleList;
    // Both sizes are tested because OpenBox can leave fewer views than entries, when a row is
    // missing or a view doesn't open.
    if (index >= entries.size() || index >= views.size()) return;
    views[index]->Open();
    entries[index] = Entry(EntryId(entries[index]), true);
    ++openTimes;
    txt_openTimes->SetText(OpenTimesText(openTimes));
    SaveThiefInfo();
}

// Writes both boxes as one comma list, box 1 first and with no mark between them: {"101:1",
// "114:0"} and {"115:0"} become "101:1,114:0,115:0", then the bar and the price text. The order of
// the entries must therefore stay as it was read.
void ThiefPanel::SaveThiefInfo() {
    std::string boxes;
    for (const std::vector<std::string>* box : {&box1List, &box2List})
        for (const std::string& entry : *box) boxes += entry + ",";
    // The last comma goes; with both boxes empty there is none, and pop_back on an empty string is
    // undefined.
    if (!boxes.empty()) boxes.pop_back();
    if (thiefProxy) thiefProxy->SetExtraCount(boxes + "|" + priceStr);
    DataManager::Instance().SaveData();
}

// ---- Choosing and the deal.

bool ThiefPanel::CanPay() const { return YardTrade::CanPayThief(priceId, price); }

// The price is tested before anything turns, so a player who can't pay learns nothing about the
// closed cards. After that, closing and choosing stay locked until Initial unlocks them. The cards
// turned here are not marked in the box lists and use up no turns.
void ThiefPanel::Check(bool isFrist) {
    if (!CanPay()) {
        TestTape("卡牌不够就别过来，浪费我时间,我要" + priceContent + ",凑够了再来找我吧");
        return;
    }
    if (btn_close) btn_close->SetInteractable(false);
    ChooseInteractable(false);
    for (const std::vector<ThiefPanelSingle*>* views : {&box1SingleList, &box2SingleList})
        for (ThiefPanelSingle* view : *views) view->Open();
    reveal_ = StartRoutine(Reveal(isFrist));
}

eng::Routine ThiefPanel::Reveal(bool isFrist) {
    // The pause leaves both open boxes in view before the result covers them.
    co_await eng::WaitSeconds{RevealSeconds};
    // The handle is cleared as the routine nears its end, so StopRoutines won't be given one that
    // has already finished.
    reveal_ = 0;
    finalList.clear();
    for (const std::string& entry : isFrist ? box1List : box2List) finalList.push_back(EntryId(entry));
    EndAndClose();
}

void ThiefPanel::EndAndClose() {
    endContent->SetActive(true);
    dealing_ = StartRoutine(Animation());
}

eng::Routine ThiefPanel::Animation() {
    // The take button stays locked until the last card is dealt, so Deal can't close the panel
    // halfway through.
    btn_checkAndClose->SetInteractable(false);
    PanelManager& manager = PanelManager::Instance();
    size_t row = 0, inRow = 0;
    for (const int32_t id : finalList) {
        // The first row has its own length and later rows share another: with lengths of 2 and 3,
        // six cards would lie as 2, 3 and 1.
        if (inRow == (row == 0 ? ResultFirstRowLength : ResultRowLength)) {
            ++row;
            inRow = 0;
        }
        // Cards beyond the last row are not shown, but they stay in finalList and Deal still hands
        // them over.
        if (row >= rowContentList.size()) break;
        ++inRow;
        if (DrawCardSingle* card = manager.OpenSingleView<DrawCardSingle>(
                rowContentList[row], true, DrawCardSingle::MakeArgs(DataManager::DymanicProxy->Item(id)))) {
            card->Transform().SetLocalScale({DealScale, DealScale});
            eng::Tweens::Scale(card->GetNode(), 1.f, DealSeconds);
        }
        co_await eng::WaitSeconds{DealSeconds};
    }
    dealing_ = 0;
    btn_checkAndClose->SetInteractable(true);
}

// The trade has to come before closing, because Initial, run by OnCloseIng, empties finalList.
void ThiefPanel::Deal() {
    YardTrade::TakeThiefBox(thiefProxy, finalList, priceId, price);
    Closed();
}

// ---- Refilling.

void ThiefPanel::TryToRandom() {
    const int32_t cost = DataManager::GetWorldModel()->thiefneedfatecount();
    PanelManager::Instance().OpenADConfirmPanel("确认", "是否消耗" + std::to_string(cost) + "点命运之砂进行刷新?",
                                                [this] { UseFateToRandom(); }, [this] { WatchADToRandom(); });
}

void ThiefPanel::UseFateToRandom() {
    ProtoBuf::WorldModel& world = *DataManager::GetWorldModel();
    // The cost is read again here rather than taken from the dialog. A balance equal to it is
    // enough. With 7 fate and a cost of 5, 2 are left and the next refill costs 6, which is then
    // refused.
    const int32_t cost = world.thiefneedfatecount();
    PlayerProxy& player = *DataManager::PlayerProxy;
    if (player.FateCount() < static_cast<float>(cost)) {
        PanelManager::Instance().OpenFloatWindow("命运之砂数量不足！");
        return;
    }
    player.ChangeFate(static_cast<float>(-cost));
    ReRadom();
    world.set_thiefneedfatecount(cost + 1);
    // Saving last puts the charge, the new boxes and the raised cost into the same save.
    DataManager::Instance().SaveData();
}

void ThiefPanel::WatchADToRandom() { SDKManager::Instance().WatchRewardAD(ADRewardType::GetFate, std::nullopt, this); }

// The reward event also carries other reward types, which are ignored here. This handler neither
// charges fate nor raises the refill cost.
void ThiefPanel::AdReward(const eng::Args& args) {
    if (SDKManager::Reward(args).type == ADRewardType::GetFate) ReRadom();
}

void ThiefPanel::ReRadom() {
    // The world's boxes are refilled first because IntialBlindBox reads them back from the thief.
    // Initial stands between the two, or the new cards would be added behind the old ones.
    DataManager::WorldProxy->IntialBlindBoxWithAD();
    DataManager::PlayerProxy->GetAchievement(AchieveType::给我上好货, true);
    Initial();
    IntialBlindBox();
}

// ---- The result overlay and the reset.

void ThiefPanel::ShowResult(bool shown) {
    hidden->SetActive(shown);
    img_endBG->SetColor(eng::Color::Black().WithAlpha(shown ? BackdropAlpha : 0.f));
    btn_hidden->GetNode()->SetActive(shown);
    btn_showUp->GetNode()->SetActive(!shown);
}

void ThiefPanel::ChooseInteractable(bool interactable) {
    btn_choose1->SetInteractable(interactable);
    btn_choose2->SetInteractable(interactable);
}

// A pending reveal or deal-out stops too, so a refill cannot hand over the cards of boxes that
// are gone.
void ThiefPanel::StopRoutines() {
    // Each handle is set to 0 as it is read, so a second call can't pass on a stale one.
    for (eng::RoutineHandle* routine : {&reveal_, &dealing_, &tips_}) StopRoutine(std::exchange(*routine, 0));
    typing_.Kill();
    flash_.Kill();
}

// Brings the panel back to its state before any box was read, both on close and before a refill.
// Routines stop first, since a running Animation would go on adding cards to rows being emptied.
// The thief and the price fields are left alone; IntialBlindBox sets the price anew.
void ThiefPanel::Initial() {
    StopRoutines();
    openTimes = 0;
    endContent->SetActive(false);
    PanelManager& manager = PanelManager::Instance();
    for (const std::vector<eng::Node*>* rows : {&box1Rows, &box2Rows, &rowContentList})
        for (eng::Node* row : *rows) manager.CloseAllSingleViewFromSelf(row);
    box1List.clear();
    box2List.clear();
    finalList.clear();
    // These are plain pointers to the views closed just above, so they must not outlive that step.
    box1SingleList.clear();
    box2SingleList.clear();
    if (btn_close) btn_close->SetInteractable(true);
    ChooseInteractable(true);
    txt_tips->SetText("");
    obj_tips->SetActive(false);
    // A flash killed midway leaves the counter in a colour between the two, so it is set back by
    // hand.
    txt_openTimes->SetColor(Hex(kCounterColour));
    ShowResult(true);
}

// ---- The thief's line.

void ThiefPanel::TestTape(const std::string& content) {
    // The old timer must stop first, or it would hide the new line too early. The old typing is
    // killed as well, so two tweens don't write into the same text.
    StopRoutine(std::exchange(tips_, 0));
    obj_tips->SetActive(true);
    txt_tips->SetText("");
    typing_.Kill();
    typing_ = eng::Tweens::TypeText(txt_tips, content, TypeSeconds);
    tips_ = StartRoutine(HideTips());
}

eng::Routine ThiefPanel::HideTips() {
    co_await eng::WaitSeconds{TipsSeconds};
    tips_ = 0;
    obj_tips->SetActive(false);
}

void ThiefPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    // The rows are the child nodes in layout order, so adding a row to the layout needs no code
    // here. A missing parent leaves the list empty, and OpenBox and Animation then place no cards.
    const auto rowsOf = [&binder](const char* name, std::vector<eng::Node*>& rows) {
        rows.clear();
        if (eng::Node* parent = binder.RequiredNode(name))
            for (size_t i = 0; i < parent->ChildCount(); ++i) rows.push_back(parent->Child(i));
    };
    rowsOf("Box1Row", box1Rows);
    rowsOf("Box2Row", box2Rows);
    rowsOf("rowContentList", rowContentList);
    btn_choose1 = binder.Required<eng::Button>("btn_choose1");
    btn_choose2 = binder.Required<eng::Button>("btn_choose2");
    btn_checkAndClose = binder.Required<eng::Button>("btn_checkAndClose");
    btn_reRadom = binder.Required<eng::Button>("btn_reRadom");
    btn_hidden = binder.Required<eng::Button>("btn_hidden");
    btn_showUp = binder.Required<eng::Button>("btn_showUp");
    btn_gameDesInfo = binder.Required<eng::Button>("btn_gameDesInfo");
    txt_openTimes = binder.Required<eng::Text>("txt_openTimes");
    obj_tips = binder.RequiredNode("obj_tips");
    txt_tips = binder.Required<eng::Text>("txt_tips");
    if (eng::Node* pricePanel = binder.RequiredNode("obj_price")) priceFace.Bind(binder, PriceVariant, pricePanel);
    txt_priceCount = binder.Required<eng::Text>("txt_priceCount");
    endContent = binder.RequiredNode("endContent");
    img_endBG = binder.Required<eng::Image>("img_endBG");
    hidden = binder.RequiredNode("hidden");
}
