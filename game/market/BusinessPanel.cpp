/*
 * Runs a sale to a guard: goods from a temporary bag stand on shelves, move into a cart and are
 * sold for the cart's total. OnTaken and OnGivenBack pass the moves on to that bag in
 * TempDataManager, and CalculateTotalPrice adds up the cart. Deal hands the cart's lines and the
 * total to YardTrade and closes the panel.
 */
#include "game/market/BusinessPanel.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/market/TempDataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/model/YardTrade.h"

eng::Args BusinessPanel::MakeArgs(NPCType type) { return {type}; }

void BusinessPanel::DataInit(const eng::Args& args) { npc = eng::Arg<NPCType>(args, 0, "BusinessPanel"); }

void BusinessPanel::OnOpenIng() {
    TradePanel::OnOpenIng();
    TempDataManager& scratch = TempDataManager::Instance();
    // Must come before OpenShelves, which reads the list prepared here.
    scratch.InitialBusinessPanelTempBag();
    AddBtnListener(btn_clear, [this] { ClearCart(); });
    AddBtnListener(btn_check, [this] { Deal(); });
    OpenShelves(scratch.businessPanelTempBagList, [](const TempItemData& stack) {
        ShelvePtr line = LineOf(stack);
        // An id without an item still gets a line, with the prices LineOf left in it.
        if (const ItemProxy* item = DataManager::DymanicProxy->Item(stack.id)) {
            line->Price = item->SellPrice();
            line->oraginPrice = item->OraginPrice();
        }
        return line;
    });
    txt_roleMNY->SetText(CommonUtil::ToText(DataManager::RoleProxy->Money()));
    ShowTotal(0);
    // Talk passes businessProxy on, so the lookup comes first. If no guard is found, the error is
    // logged and the opening goes on.
    businessProxy = DataManager::WorldProxy->GetNpc(npc);
    if (!businessProxy) eng::Log::Error("狱卒交易：没有人物 {}", CommonUtil::ToInt32(npc));
    Talk(NpcShotType::TradeStart);
}

void BusinessPanel::OnCloseIng() {
    TradePanel::OnCloseIng();
    totalPrice = 0.f;
    EventCenter::RemoveAllListener(EventDef::CartUpdate);
    EventCenter::RemoveAllListener(EventDef::ShelveUpdate);
}

void BusinessPanel::OnTaken(int32_t id, int32_t n) { TempDataManager::Instance().SellItem(id, n); }

void BusinessPanel::OnGivenBack(int32_t id, int32_t n) { TempDataManager::Instance().RecallItem(id, n); }

void BusinessPanel::CalculateTotalPrice() {
    // Adds up the whole cart again instead of adjusting the old sum: 3 pieces at 10 and 1 at 25
    // give 55 and a count of 4. ShowTotal prints the field, so it must be set before that call.
    totalPrice = 0.f;
    int32_t count = 0;
    for (const auto& [id, line] : cartDic) {
        totalPrice += line->Price * static_cast<float>(line->shelveCount);
        count += line->shelveCount;
    }
    ShowTotal(count);
}

void BusinessPanel::ShowTotal(int32_t count) {
    txt_totalPrice->SetText(CommonUtil::ToText(totalPrice));
    txt_totalCount->SetText(std::to_string(count));
}

void BusinessPanel::ClearCart() {
    if (cartDic.empty()) return;
    for (const auto& [id, cart] : cartDic) {
        const ShelvePtr* found = shelveDataDic.Find(id);
        // A shelf that is missing or unlimited has no stock to restore. The pointer is then null,
        // and neither the shelf nor the temporary bag gets anything back.
        const ShelvePtr shelf = found && (*found)->shelveCount != ShelveData::Unlimited ? *found : nullptr;
        if (shelf) {
            shelf->shelveCount += cart->shelveCount;
            OnGivenBack(id, cart->shelveCount);
        }
        // The count is zeroed only after it has gone back to the shelf: 2 left and 3 in the cart
        // make 5. The event then carries the line with 0 in it.
        cart->shelveCount = 0;
        EventCenter::Call(EventDef::CartUpdate, eng::Args{cart});
        if (shelf) EventCenter::Call(EventDef::ShelveUpdate, eng::Args{shelf});
    }
    // Waits until the loop over cartDic has ended. The sum taken afterwards finds no lines and
    // shows 0 for both figures.
    cartDic.Clear();
    CalculateTotalPrice();
}

void BusinessPanel::Deal() {
    if (cartDic.empty()) {
        Closed();
        return;
    }
    std::vector<YardTrade::Line> cart;
    // The lines carry only ids and counts. The price goes along as totalPrice, so that must match
    // the cart by now.
    for (const auto& [id, line] : cartDic) cart.push_back({id, line->shelveCount});
    YardTrade::SellToGuard(businessProxy, cart, totalPrice);
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::GetMoney, 1);
    PanelManager::Instance().OpenEventHappenPanel("你成功与狱卒完成了交易", "getMoney:" + CommonUtil::ToText(totalPrice),
                                                  std::nullopt);
    // Comes last because OnCloseIng sets totalPrice back to 0, and both the sale and the message
    // need it.
    Closed();
}

void BusinessPanel::Talk(NpcShotType type) { TradePanel::Talk(businessProxy, type, talkContent); }

void BusinessPanel::BindFields(TemplateBinder& binder) {
    TradePanel::BindFields(binder);
    txt_totalPrice = binder.Required<eng::Text>("txt_totalPrice");
    txt_totalCount = binder.Required<eng::Text>("txt_totalCount");
    txt_roleMNY = binder.Required<eng::Text>("txt_roleMNY");
    btn_check = binder.Required<eng::Button>("btn_check");
    btn_clear = binder.Required<eng::Button>("btn_clear");
    talkContent = binder.RequiredNode("talkContent");
}
