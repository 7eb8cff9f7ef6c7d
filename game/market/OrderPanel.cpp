/*
 * Runs the weekly order board: it opens a card per order, shows what the selected one needs and
 * pays, and settles it. Intial is the centre: completing an order, a rewarded refresh and the
 * daily pass all end there, and it rebuilds every view from the saved orders. Selection comes back
 * from the cards as an event with a position, which indexes both the order list and _npcList. The
 * tutorial's demonstration fills the same fields by hand from guideOrder, with isNewGuide telling
 * Complete to leave the bag and the save alone.
 */
#include "game/market/OrderPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/GuideId.h"
#include "game/framework/GuideService.h"
#include "game/framework/OrderNpcType.h"
#include "game/framework/PanelManager.h"
#include "game/market/OrderItemSingle.h"
#include "game/market/OrderNpcSingle.h"
#include "game/model/OrderProgress.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/HappyPlayPanel.h"

namespace {

constexpr const char* kDone = "订单完成！";
constexpr const char* kNoRefresh = "本周可刷新次数不足！！下周再来吧！";
// The card the demonstration order asks for; it is shown but never taken.
constexpr int32_t kGuideItem = 114;
constexpr int32_t kGuideFinished = 1;

PanelManager& Manager() { return PanelManager::Instance(); }
const OrderProgress::Bag& Bag() { return DataManager::GetRoleModel()->role().bag(); }

// The board's listeners of the hub's events, added at opening and removed at closing.
const std::pair<EventDef, void (OrderPanel::*)(const eng::Args&)> kListeners[] = {
    {EventDef::OrderSelect, &OrderPanel::OrderSelect},
    {EventDef::AdReward, &OrderPanel::OnReward},
    {EventDef::GetHappyCard, &OrderPanel::OnGetHappyCard},
};

}  // namespace

void OrderPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    isNewGuide = false;
    AddBtnListener(btn_Complete, [this] { Complete(); });
    AddBtnListener(btn_ad, [this] { RequestRefresh(); });
    AddBtnListener(btn_unlockHappyPlay, [] {
        Manager().OpenPanel<HappyPlayPanel>(Manager().GetParentOfPanel(PanelType::MainPanel), true,
                                            HappyPlayPanel::MakeArgs(DataManager::GetPlayerModel()));
    });
    AddBtnListener(btn_gameDesInfo, [] { Manager().OpenGameDesInfoPanel(GameDesInfoType::委托版); });
    // The same table serves adding and removing, so a listener added to it is also removed at
    // closing.
    EventCenter::Listen(this, kListeners, true);
    Manager().OpenDialogPanel(BoardDialogue, {});
    // Only the tutorial finishes the demonstration's step: without one the order that pays and
    // takes nothing would come back at every visit.
    if (GuideService::Get() &&
        DataManager::PlayerProxy->GetGuideStatus(static_cast<int32_t>(GuideId::Guide_OrderNpc)) != kGuideFinished)
        ShowGuideOrder();
    else
        Intial();
}

void OrderPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // The views go before the events are raised and the listeners dropped, and with them the
    // pointer to the selected order.
    CloseViews();
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
    EventCenter::Listen(this, kListeners, false);
}


// Closes the cards and needs and forgets the selection together, so curOrder and curIndex never
// point at a card that is gone. It runs before each rebuild as well as at closing, and does no
// harm on an empty board.
void OrderPanel::CloseViews() {
    Manager().CloseAllSingleViewFromSelf(orderContent1);
    Manager().CloseAllSingleViewFromSelf(orderContent2);
    Manager().CloseAllSingleViewFromSelf(orderInfoContent);
    _npcList.clear();
    curOrder = nullptr;
    curIndex = -1;
}

void OrderPanel::Intial() {
    // Ends the demonstration: after this Complete checks the bag and takes cards again.
    isNewGuide = false;
    CloseViews();
    auto& orders = *DataManager::GetWorldModel()->mutable_orderlist();
    const bool full = orders.size() == FullBoard;
    obj_unlockHappyPlay->SetActive(!full);
    orderContent1Group->spacing = full ? FullBoardSpacing : ShortBoardSpacing;
    // Five orders are split 3 and 2 over the two rows, four are split 2 and 2: with four,
    // positions 0 and 1 go to the first row and 2 and 3 to the second.
    const int32_t firstRow = full ? 3 : 2;
    int32_t ready = -1;
    for (int32_t i = 0; i < orders.size(); ++i) {
        ProtoBuf::OrderData* order = orders.Mutable(i);
        // One entry is pushed for each order, even if no view opened, so a position in _npcList
        // stays the position in the order list.
        _npcList.push_back(Manager().OpenSingleView<OrderNpcSingle>(i < firstRow ? orderContent1 : orderContent2, true,
                                                                   OrderNpcSingle::MakeArgs(order, i)));
        // Only the first ready order is kept. If orders 1 and 3 are ready, ready becomes 1 and the
        // test on ready skips order 3.
        if (ready < 0 && !order->iscomplete() && CheckIsOrderEnough(*order)) ready = i;
    }
    // The reward, bar and button are cleared first, because when every order is complete nothing
    // is selected below and the last order's values would stay.
    btn_Complete->SetInteractable(false);
    txt_baochou->SetText("");
    txt_refreashTimes->SetText("本周可刷新：" + std::to_string(DataManager::WorldProxy->OrderRefreashTimes()) + "次");
    SetProgress(0);
    if (ready >= 0) {
        SelectOrder(ready);
        return;
    }
    eng::Log::Error("订单已经全部完成或都无法完成");
    // Nothing can be filled now, so the first open order is shown with its partial progress and
    // the complete button stays off.
    for (int32_t i = 0; i < orders.size(); ++i) {
        if (orders.Get(i).iscomplete()) continue;
        SelectOrder(i);
        return;
    }
    eng::Log::Error("订单已经全部完成");
}

bool OrderPanel::CheckIsOrderEnough(const ProtoBuf::OrderData& order) { return OrderProgress::IsReady(order, Bag()); }

void OrderPanel::OrderSelect(const eng::Args& args) {
    // An event without a position in its first place is ignored.
    if (const int32_t* index = eng::ArgPtr<int32_t>(args, 0)) SelectOrder(*index);
}

void OrderPanel::SelectOrder(int32_t index) {
    // This also refuses a position whose card did not open, since its null entry is still in the
    // list.
    if (index < 0 || index >= static_cast<int32_t>(_npcList.size()) || !_npcList[static_cast<size_t>(index)]) {
        eng::Log::Error("委托板上没有第{}份订单", index);
        return;
    }
    // All marks are cleared before one is set, so at most one card looks selected whatever was
    // chosen before.
    for (OrderNpcSingle* card : _npcList)
        if (card) card->OnSelect(false);
    OrderNpcSingle* card = _npcList[static_cast<size_t>(index)];
    curOrder = card->order;
    curIndex = index;
    card->OnSelect(true);
    // The needs of the previous order are closed first; otherwise the new ones would be added
    // behind them.
    Manager().CloseAllSingleViewFromSelf(orderInfoContent);
    if (!curOrder) return;
    for (const ProtoBuf::ItemData& need : curOrder->needitemlist())
        Manager().OpenSingleView<OrderItemSingle>(orderInfoContent, true, OrderItemSingle::MakeArgs(need, false));
    OrderCompleteInitial();
}

// Works out the reward once and keeps it in curBaoChou, the amount Complete later pays. The button
// follows the bag: at a fraction of 0.5 it is off, at 1 it is on.
void OrderPanel::OrderCompleteInitial() {
    if (!curOrder) return;
    curBaoChou = OrderProgress::Reward(*curOrder);
    txt_baochou->SetText(std::to_string(curBaoChou));
    const float fraction = OrderProgress::Of(*curOrder, Bag()).Fraction();
    SetProgress(fraction);
    btn_Complete->SetInteractable(fraction >= 1);
}

void OrderPanel::SetProgress(float fraction) {
    eng::RectTransform& bar = rect_complete->Transform();
    // Only the height changes, the width is kept: a fraction of 0.5 gives a bar 29 high, 1 gives
    // 58.
    bar.SetSizeDelta({bar.SizeDelta().x, fraction * FullProgress});
}

// Settles the selected order in a fixed sequence: check, take the cards, mark the order complete,
// pay, rebuild. The rebuild must be last, since it clears curOrder, curIndex and _npcList, which
// the earlier steps use. For the demonstration the first check, the taking and the marking are
// skipped, and the rebuild then brings up the week's real orders.
void OrderPanel::Complete() {
    if (!curOrder) return;
    // A filled order pays once: a completed one, or one the bag no longer fills, pays nothing.
    if (!isNewGuide && (curOrder->iscomplete() || OrderProgress::Of(*curOrder, Bag()).Fraction() < 1)) return;
    Manager().CloseAllSingleViewFromSelf(orderInfoContent);
    const int32_t reward = isNewGuide ? GuideReward : curBaoChou;
    if (!isNewGuide) {
        for (const ProtoBuf::ItemData& need : curOrder->needitemlist()) DataManager::RoleProxy->RemoveItem(need.id(), need.itemcount());
        _npcList[static_cast<size_t>(curIndex)]->OnComplete();
    }
    // The payment travels as text to the popup, \"getMoney:6\" for the demonstration order; no
    // money is added here.
    Manager().OpenEventHappenPanel(kDone, "getMoney:" + std::to_string(reward), std::nullopt);
    Intial();
}

void OrderPanel::RequestRefresh() {
    // Checked before the video starts, so nobody watches one for a refresh the week no longer has.
    if (DataManager::WorldProxy->OrderRefreashTimes() <= 0) {
        Manager().OpenFloatWindow(kNoRefresh);
        return;
    }
    SDKManager::Instance().WatchRewardAD(ADRewardType::OrderRefreash, std::nullopt, this);
}

void OrderPanel::OnReward(const eng::Args& args) {
    // The reward event carries rewards of other types too; only the one asked for in
    // RequestRefresh may replace the orders.
    if (SDKManager::Reward(args).type != ADRewardType::OrderRefreash) return;
    DataManager::WorldProxy->OrderIntial(true);
    Intial();
}

void OrderPanel::OnGetHappyCard(const eng::Args&) {
    // The yard beneath replaces the orders on the same event; without it the board does.
    if (!Manager().OpenedPanel(PoolType::MarketPanel)) DataManager::WorldProxy->OrderIntial(true);
    StartRoutine(RebuildNextFrame());
}

eng::Routine OrderPanel::RebuildNextFrame() {
    co_await eng::NextFrame{};
    Intial();
}

// Sets up the demonstration without the week's orders. The order lives in a member because the
// card and curOrder keep pointers to it after this method returns. The old views are closed before
// the record is cleared, as an earlier card may still point to it.
void OrderPanel::ShowGuideOrder() {
    eng::Log::Info("进入新手教程");
    CloseViews();
    isNewGuide = true;
    guideOrder.Clear();
    guideOrder.set_ordernpctype(static_cast<int32_t>(OrderNpcType::Buessiness));
    ProtoBuf::ItemData* need = guideOrder.add_needitemlist();
    need->set_id(kGuideItem);
    need->set_itemcount(1);
    guideOrder.set_money(GuideReward);
    guideOrder.set_addrate(0);
    guideOrder.set_startcount(1);
    OrderNpcSingle* card = Manager().OpenSingleView<OrderNpcSingle>(orderContent1, true, OrderNpcSingle::MakeArgs(&guideOrder, 0));
    _npcList.push_back(card);
    OrderItemSingle* needed = Manager().OpenSingleView<OrderItemSingle>(orderInfoContent, true, OrderItemSingle::MakeArgs(*need, true));
    curOrder = &guideOrder;
    curIndex = 0;
    if (card) card->OnSelect(true);
    curBaoChou = GuideReward;
    txt_baochou->SetText(std::to_string(curBaoChou));
    // The bar and button are set to finished without asking the bag, so the step can be completed
    // by a player who does not own the card.
    SetProgress(1);
    btn_Complete->SetInteractable(true);
    // The three steps point at the order card, the needed card and the complete button; a view
    // that did not open leaves a null target.
    AddGuideListener(GuideId::Guide_OrderNpc, {card ? card->GetNode() : nullptr}, this);
    AddGuideListener(GuideId::Guide_OrderItem, {needed ? needed->GetNode() : nullptr}, this);
    AddGuideListener(GuideId::Guide_CompleteOrder, {btn_Complete->GetNode()}, this);
}

void OrderPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    orderContent1 = binder.RequiredNode("orderContent1");
    // The same node is bound twice, as the parent for cards and as the layout whose spacing Intial
    // changes.
    orderContent1Group = binder.Required<eng::HorizontalLayoutGroup>("orderContent1");
    orderContent2 = binder.RequiredNode("orderContent2");
    orderInfoContent = binder.RequiredNode("orderInfoContent");
    txt_baochou = binder.Required<eng::Text>("txt_baochou");
    rect_complete = binder.RequiredNode("rect_complete");
    txt_refreashTimes = binder.Required<eng::Text>("txt_refreashTimes");
    obj_unlockHappyPlay = binder.RequiredNode("obj_unlockHappyPlay");
    // Each row pairs the address of a button field with its name in the template, so the loop can
    // fill the fields.
    const std::pair<eng::Button**, const char*> buttons[] = {
        {&btn_Complete, "btn_Complete"},       {&btn_ad, "btn_ad"},
        {&btn_gameDesInfo, "btn_gameDesInfo"}, {&btn_unlockHappyPlay, "btn_unlockHappyPlay"},
    };
    for (const auto& [field, name] : buttons) *field = binder.Required<eng::Button>(name);
}
