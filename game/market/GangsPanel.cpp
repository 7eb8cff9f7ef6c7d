/*
 * Runs a barter screen on which cards move from a shelf to a cart and are paid for in coal.
 * Opening reads the coal, clears the last visit with Intiail and only then fills the shelf, since
 * Intiail empties the dictionaries OpenShelves writes to. CalculateTotalPrice prices the cart and
 * opens or shuts haggling; Bargin lowers that same totalPrice, and Deal charges it. gangsProxy
 * keeps the offer between visits as text and may be null, so the steps that read or write the
 * offer check it first. A refresh draws a new offer and repeats the clear-and-fill pair.
 */
#include "game/market/GangsPanel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/SDKManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/PanelManager.h"
#include "game/home/ScoreSliderCtl.h"
#include "game/market/ShelvesSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcPayload.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// The bar looks of DymanicProxy::MainPanelUIList.
constexpr size_t kBarHigh = 0, kBarMiddle = 1, kBarLow = 2;

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

float TodayRate() { return DataManager::GetRoleModel()->role().dynamicvalue().bargainrate(); }

float Food() { return DataManager::RoleProxy->Food(); }

int32_t NeedFate() { return DataManager::GetWorldModel()->gangsneedfatecount(); }

// A missing item, a missing config and an unset name all give an empty text, so a line can be
// built for any row of the table.
std::string NameOf(const ItemProxy* item) { return item && item->config ? item->config->itemName.value_or("") : ""; }

float BuyPriceOf(const ItemProxy* item) { return item ? item->BuyPrice() : 0.f; }

}  // namespace

eng::Args GangsPanel::MakeArgs(NPCType type) { return {type}; }

void GangsPanel::DataInit(const eng::Args& args) {
    npc = eng::Arg<NPCType>(args, 0, "GangsPanel");
    gangsProxy = DataManager::WorldProxy->GetNpc(npc);
    // The screen still opens without its character: the SSR card then counts as not for sale, and
    // Deal writes nothing and just closes.
    if (!gangsProxy) eng::Log::Error("黑帮交易：没有人物 {}", CommonUtil::ToInt32(npc));
}

void GangsPanel::OnOpenIng() {
    TradePanel::OnOpenIng();
    AddBtnListener(btn_gm, [this] { GM(); });
    AddBtnListener(btn_ad, [this] { TryToRefreash(); });
    ReadCoal();
    Intiail();
    AddBtnListener(btn_gameDesInfo, [] { PanelManager::Instance().OpenGameDesInfoPanel(GameDesInfoType::黑帮老大页面); });
    OpenShelves();
    AddBtnListener(btn_bargain, [this] { TryToBargin(); });
    Listen(true);
    AddBtnListener(btn_check, [this] { Deal(); });
    Talk(NpcShotType::TradeStart);
}

void GangsPanel::OnCloseIng() {
    TradePanel::OnCloseIng();
    // The SSR view is closed here because Intiail clears only the shelf and cart containers, which
    // wait for the next opening.
    PanelManager::Instance().CloseAllSingleViewFromSelf(ssrContent);
    Listen(false);
    EventCenter::RemoveAllListener(EventDef::CartUpdate);
    EventCenter::RemoveAllListener(EventDef::ShelveUpdate);
    txt_totalPrice->SetText("");
    totalPrice = 0.f;
}

// Adding and removing bind the same object and method, which is how the event centre can match the
// handler again. Paired at opening and closing, so an ad reward reaches this screen only while it
// is open.
void GangsPanel::Listen(bool on) {
    const auto reward = EventCenter::Handler::Bind(this, &GangsPanel::OnAdReward);
    if (on)
        EventCenter::AddListener(EventDef::AdReward, reward);
    else
        EventCenter::RemoveListener(EventDef::AdReward, reward);
}

// Takes the first bag entry of the coal item; without one the count stays 0. RCount is a snapshot,
// so code that changes the coal while the screen is open has to call this again, as GM does.
void GangsPanel::ReadCoal() {
    RCount = 0;
    for (const ProtoBuf::ItemData& entry : DataManager::GetRoleModel()->role().bag()) {
        if (entry.id() != CoalItem) continue;
        RCount = entry.itemcount();
        break;
    }
    txt_r->SetText(std::to_string(RCount));
}

// Must run before OpenShelves, never after it. Emptying the cart also lets OpenSSRLine rebuild its
// line, which it refuses to do while the SSR card lies in the cart.
void GangsPanel::Intiail() {
    PanelManager& manager = PanelManager::Instance();
    manager.CloseAllSingleViewFromSelf(shelvesContent);
    manager.CloseAllSingleViewFromSelf(cartContent);
    shelveDataDic.Clear();
    cartDic.Clear();
    totalPrice = 0.f;
    ShowTotal(0.f);
    txt_barginTips->SetText("一次交换满10煤炭可讨价还价");
    BarginInitial();
}

void GangsPanel::OpenShelves() {
    PanelManager::Instance().CloseAllSingleViewFromSelf(shelvesContent);
    shelveDataDic.Clear();
    const std::vector<NpcPayload::GangsCard> offer =
        NpcPayload::ReadGangsOffer(gangsProxy ? gangsProxy->ExtraCount() : std::string());
    // The shelf follows the item table's order; the first entry of an item counts.
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) {
        // An offer entry whose id is not in the item table never reaches the shelf. Deal writes
        // the offer back from the shelf, so such an entry is also gone after the next deal.
        const auto entry = std::ranges::find(offer, id, &NpcPayload::GangsCard::id);
        if (entry == offer.end()) continue;
        auto line = std::make_shared<ShelveData>();
        line->id = id;
        line->itemName = NameOf(item.get());
        line->shelveCount = entry->count;
        line->Price = BuyPriceOf(item.get());
        AddShelf(line);
    }
    OpenSSRLine();
}

void GangsPanel::OpenSSRLine() {
    const bool forSale = gangsProxy && gangsProxy->CurrentStatus() == 0;
    // While the card is in the cart the present line must stay: a rebuilt one would have count 1
    // again and sell the card twice.
    if (forSale && cartDic.Contains(SSRItem)) return;
    PanelManager& manager = PanelManager::Instance();
    manager.CloseAllSingleViewFromSelf(ssrContent);
    const ItemProxy* item = DataManager::DymanicProxy->Item(SSRItem);
    ssrData = std::make_shared<ShelveData>();
    ssrData->id = SSRItem;
    ssrData->itemName = NameOf(item);
    ssrData->shelveCount = forSale ? 1 : 0;
    ssrData->Price = BuyPriceOf(item);
    txt_ssrPrice->SetText(CommonUtil::ToText(ssrData->Price));
    manager.OpenSingleView<ShelvesSingle>(ssrContent, true, ShelvesSingle::MakeArgs(ssrData, item, npc));
}

// The SSR line lives in ssrData and not with the other shelf lines, so its id is answered here
// before the base is asked. The pointer leads to the member itself, which OpenSSRLine may refill.
const ShelvePtr* GangsPanel::FindShelf(int32_t id) const {
    if (id == SSRItem && ssrData) return &ssrData;
    return TradePanel::FindShelf(id);
}

// Not clamped: a rate of 1.2 gives 1.2 at first, 0.7 after one success and 0.2 after two.
float GangsPanel::Chance() const {
    return TodayRate() - ChanceLostPerSuccess * static_cast<float>(bargainCount);
}

// A chance of 1.2 reads 120% uncapped and 100% capped; 0.12346 becomes 1234.6, rounds to 1235 and
// reads 12.35%. BarginInitial passes false, the updates during haggling pass true.
std::string GangsPanel::SuccessRateText(float chance, bool capped) {
    if (capped && chance >= 1.f) return "成功率：100%";
    // Per cent to two places at most, so that 0.3 reads 30 and not its float's tail.
    const float percent = static_cast<float>(std::round(static_cast<double>(chance) * 10000.0) / 100.0);
    return "成功率：" + CommonUtil::ToText(percent) + "%";
}

void GangsPanel::CalculateTotalPrice() {
    // The total below is rebuilt from the line prices, which drops earlier discounts. The count
    // has to go with them, or Chance and Deal would still charge for successes that no longer
    // lower the price.
    if (bargainCount > 0) {
        bargainCount = 0;
        Talk(NpcShotType::FunctionCancel);
        txt_successRate->SetText(SuccessRateText(TodayRate(), true));
    }
    totalPrice = 0.f;
    for (const auto& [id, line] : cartDic) totalPrice += line->Price * static_cast<float>(line->shelveCount);
    ShowTotal(totalPrice);
    img_fill->SetFillAmount(totalPrice / BargainFrom);
    // Whether haggling opens is decided before the bar is capped. A cart of 5 coal fills 0.5; 8
    // coal fills 0.8 and is drawn back to 0.7, so a nearly full bar is not taken for an open one;
    // 10 coal fills it and opens haggling.
    const bool open = img_fill->FillAmount() >= 1.f;
    if (!open && img_fill->FillAmount() >= BarCap) img_fill->SetFillAmount(BarCap);
    ShowHaggling(open);
}

void GangsPanel::ShowTotal(float total) { txt_totalPrice->SetText("共计：" + CommonUtil::ToText(total)); }

void GangsPanel::ShowHaggling(bool open) {
    barginContent->SetActive(open);
    barginTipsContent->SetActive(!open);
    btn_bargain->SetInteractable(open);
}

void GangsPanel::BarginInitial() {
    ShowHaggling(false);
    bargainCount = 0;
    img_fill->SetFillAmount(0.f);
    txt_successRate->SetText(SuccessRateText(TodayRate(), false));
    txt_needFateCount->SetText(std::to_string(NeedFate()));
    HpInitial();
}

void GangsPanel::HpInitial() {
    const float value = Food();
    food->SetFillAmount(value / 100);
    const std::vector<DymanicProxy::SpritePtr>& looks = DataManager::DymanicProxy->MainPanelUIList;
    const float base = Hidden(RoleHiddenValue::Food_BaseLine), desire = Hidden(RoleHiddenValue::Food_DesireLine);
    // The base line is tested first and both limits are inclusive: with lines at 30 and 80, food
    // of 30 looks low, 31 middle and 80 high.
    const size_t look = value <= base ? kBarLow : value >= desire ? kBarHigh : kBarMiddle;
    // A look that is not loaded leaves the present sprite in place.
    if (look < looks.size() && looks[look]) food->SetSprite(*looks[look]);
    txt_food->SetText(CommonUtil::ToText(value));
    foodSlider->LineRefreash(base, desire);
}

// A chance above 1 skips the question even when food is low; a chance of exactly 1 still asks.
void GangsPanel::TryToBargin() {
    if (Food() <= LowFood && Chance() <= 1.f) {
        PanelManager::Instance().OpenConfirmPanel("确认", "当前体力过低，继续讨价还价容易被打到嗝屁，是否继续？",
                                                  [this] { Bargin(); });
        return;
    }
    Bargin();
}

void GangsPanel::Bargin() {
    // One draw decides, and its limit is the chance before this success is counted.
    if (GameRandom::Value() <= Chance()) {
        Talk(NpcShotType::FunctionClickSuccess);
        ++bargainCount;
        // Discounts compound on the unrounded total: with a rate of 0.8, 20 coal becomes 16 and
        // then 12.8. The text shows it through ToInt32, the same conversion Deal uses, so the
        // price shown is the price charged.
        totalPrice *= Hidden(RoleHiddenValue::BargainDiscountRate);
        txt_totalPrice->SetText("共计：" + std::to_string(CommonUtil::ToInt32(totalPrice)));
        txt_successRate->SetText(SuccessRateText(Chance(), true));
        return;
    }
    // A failure keeps the total and the count, so discounts already won stay and the next chance
    // is unchanged.
    Talk(NpcShotType::FunctionClickFaild);
    PanelManager::Instance().OpenEventHappenPanel("你能来买卡哥很高兴，但是你讨价还价的方式哥很生气", "hp:-10",
                                                  std::nullopt);
    DataManager::RoleProxy->ChangeHP(-BeatingFood);
    // Must follow the loss, because the bar, its look and the number are read afresh from the
    // role.
    HpInitial();
}

// Records what is left on the shelf, not what was bought, so it has to run while the shelf still
// shows this deal. The SSR card is kept by the character's status instead.
std::string GangsPanel::WriteOffer() const {
    std::vector<NpcPayload::GangsCard> offer;
    for (const auto& [id, line] : shelveDataDic) offer.push_back({id, line->shelveCount});
    return NpcPayload::WriteGangsOffer(offer);
}

void GangsPanel::Deal() {
    const int32_t price = CommonUtil::ToInt32(totalPrice);
    // Too little coal leaves the screen open with the cart untouched. An empty cart passes this
    // test at price 0, skips the trade and closes.
    if (RCount < price) {
        Talk("这个价格，你高攀不起！");
        return;
    }
    if (!cartDic.empty() && gangsProxy) {
        gangsProxy->SetExtraCount(WriteOffer());
        std::string items;
        for (const auto& [id, line] : cartDic) {
            // From now on OpenSSRLine builds the line with count 0.
            if (id == SSRItem) gangsProxy->SetCurrentStatus(1);
            items += std::to_string(id) + "&" + std::to_string(line->shelveCount) + "/";
        }
        // Each entry ends in a slash, so two cards give 101&1/105&2/ and the last one is cut. The
        // cart is not empty here, so there is always one to cut.
        items.pop_back();
        PanelManager::Instance().OpenEventHappenPanel("你成功与黑帮老大完成了交易", "getItem:" + items, std::nullopt);
        if (price > 0) DataManager::RoleProxy->RemoveItem(CoalItem, price);
        DataManager::RoleProxy->ReduceBargainRate(static_cast<float>(bargainCount) * ChanceLostPerSuccess);
        // Integer division: 27 coal raises the favour by 2, and 9 coal by nothing.
        gangsProxy->ChangeLike(price / CoalPerFavour);
    }
    Closed();
}

void GangsPanel::TryToRefreash() {
    PanelManager::Instance().OpenADConfirmPanel("确认", "是否消耗" + std::to_string(NeedFate()) + "点命运之砂进行刷新?",
                                                [this] { UseFateToRefreash(); }, [this] { WatchADToRefreash(); });
}

// Checks the fate before anything changes, so a refusal costs nothing and keeps the offer and the
// cart. After a paid draw the next one costs RefreshFate; a draw through the video leaves the
// price alone.
void GangsPanel::UseFateToRefreash() {
    const int32_t need = NeedFate();
    if (DataManager::PlayerProxy->FateCount() < static_cast<float>(need)) {
        PanelManager::Instance().OpenFloatWindow("命运之砂数量不足！");
        return;
    }
    DataManager::PlayerProxy->ChangeFate(static_cast<float>(-need));
    RefreashWithFate();
    DataManager::GetWorldModel()->set_gangsneedfatecount(RefreshFate);
}

// Returns without a new offer; that comes through the AdReward event and OnAdReward.
void GangsPanel::WatchADToRefreash() { SDKManager::Instance().WatchRewardAD(ADRewardType::GetFate, std::nullopt, this); }

void GangsPanel::OnAdReward(const eng::Args& args) {
    if (SDKManager::Reward(args).type == ADRewardType::GetFate) RefreashWithFate();
}

void GangsPanel::RefreashWithFate() {
    // The draw comes first because OpenShelves reads the offer from the character. The clearing
    // that follows throws away the cart and any discounts won.
    DataManager::WorldProxy->InitialGangsCard();
    DataManager::PlayerProxy->GetAchievement(AchieveType::今儿的货不行啊, true);
    Intiail();
    OpenShelves();
}

void GangsPanel::GM() {
    DataManager::RoleProxy->AddItem(CoalItem, GmCoal);
    ReadCoal();
}

void GangsPanel::Talk(NpcShotType type) {
    if (!IsTalking()) TradePanel::Talk(gangsProxy, type, talkContent);
}

void GangsPanel::Talk(std::string text) {
    if (!IsTalking()) TradePanel::Talk(std::move(text), 0, -1.f, talkContent);
}

void GangsPanel::BindFields(TemplateBinder& binder) {
    // The names must match the template's children, and the base binds its own widgets first.
    TradePanel::BindFields(binder);
    const auto text = [&](const char* name) { return binder.Required<eng::Text>(name); };
    const auto button = [&](const char* name) { return binder.Required<eng::Button>(name); };
    const auto node = [&](const char* name) { return binder.RequiredNode(name); };
    ssrContent = node("ssrContent"), barginContent = node("barginContent");
    barginTipsContent = node("barginTipsContent"), talkContent = node("talkContent");
    txt_ssrPrice = text("txt_ssrPrice"), txt_r = text("txt_r"), txt_totalPrice = text("txt_totalPrice");
    txt_needFateCount = text("txt_needFateCount"), txt_successRate = text("txt_successRate");
    txt_barginTips = text("txt_barginTips"), txt_food = text("txt_food");
    btn_check = button("btn_check"), btn_ad = button("btn_ad"), btn_gameDesInfo = button("btn_gameDesInfo");
    btn_gm = button("btn_gm"), btn_bargain = button("btn_bargain");
    btn_food = button("btn_food"), btn_water = button("btn_water"), btn_san = button("btn_san");
    btn_pill = button("btn_pill");
    obj_foodRock = node("obj_foodRock"), obj_waterRock = node("obj_waterRock");
    obj_sanRock = node("obj_sanRock"), obj_pillRock = node("obj_pillRock");
    img_fill = binder.Required<eng::Image>("img_fill");
    food = binder.Required<eng::Image>("food");
    foodSlider = binder.Required<ScoreSliderCtl>("foodSlider");
}
