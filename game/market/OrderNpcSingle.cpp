/*
 * Fills one card of the order board from its order record and reports taps on it. Opening chooses
 * the portrait and bonus pictures from the shared picture tables, hides the content of a completed
 * order, lays out the stars and tests the bag. A tap only raises an event with the card's
 * position. The board answers through OnSelect, and after a completed order through OnComplete,
 * which writes into the same record the board reads when it builds itself again.
 */
#include "game/market/OrderNpcSingle.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/OrderNpcType.h"
#include "game/model/DymanicProxy.h"
#include "game/model/OrderProgress.h"
#include "proto/SaveData.pb.h"

namespace {

// The star row's spacing for 4, 5 and 6 stars; 0 for 1 to 3; other counts leave it.
std::optional<float> StarSpacing(int32_t stars) {
    switch (stars) {
        case 1:
        case 2:
        case 3: return 0.f;
        case 4: return -18.f;
        case 5: return -20.f;
        case 6: return -22.f;
        default: return std::nullopt;
    }
}

// A missing picture becomes an empty sprite, so the image is cleared and does not keep the one it
// had.
eng::Sprite Picture(const DymanicProxy::SpritePtr& sprite) { return sprite ? *sprite : eng::Sprite{}; }

}  // namespace

eng::Args OrderNpcSingle::MakeArgs(ProtoBuf::OrderData* order, int32_t index) { return {order, index}; }

void OrderNpcSingle::DataInit(const eng::Args& args) {
    order = eng::Arg<ProtoBuf::OrderData*>(args, 0, "OrderNpcSingle");
    index = eng::Arg<int32_t>(args, 1, "OrderNpcSingle");
}

void OrderNpcSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    AddBtnListener(btn_select, [this] { Select(); });
    // The mark starts off at every opening; the board turns it on through OnSelect once all its
    // cards exist.
    obj_selected->SetActive(false);
    if (!order) return;
    const DymanicProxy& pictures = *DataManager::DymanicProxy;
    const auto portrait = pictures.NpcOrderUIDic.find(static_cast<OrderNpcType>(order->ordernpctype()));
    img_npc->SetSprite(portrait == pictures.NpcOrderUIDic.end() ? eng::Sprite{} : Picture(portrait->second));
    // A negative rate turns into a huge size_t here, so the one upper bound check rejects it as
    // well: -1 gives an empty sprite.
    const auto tier = static_cast<size_t>(order->addrate());
    img_addRate->SetSprite(tier < pictures.OrderAddRateUIList.size() ? Picture(pictures.OrderAddRateUIList[tier]) : eng::Sprite{});
    content->SetActive(!order->iscomplete());
    StarInitial();
    CheckIsOrderEnough();
}

void OrderNpcSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    for (eng::Node* star : starList) star->SetActive(false);
}

void OrderNpcSingle::Select() { EventCenter::Call(EventDef::OrderSelect, eng::Args{index}); }

void OrderNpcSingle::OnSelect(bool selected) { obj_selected->SetActive(selected); }

void OrderNpcSingle::OnComplete() {
    // The flag goes into the record itself, so it outlives this card.
    if (order) order->set_iscomplete(true);
    content->SetActive(false);
}

void OrderNpcSingle::CheckIsOrderEnough() {
    obj_collectOver->SetActive(order && OrderProgress::IsReady(*order, DataManager::GetRoleModel()->role().bag()));
}

void OrderNpcSingle::StarInitial() {
    const int32_t stars = order ? order->startcount() : 0;
    // With 3 stars the nodes 0, 1 and 2 are shown and the rest hidden; a missing order counts as 0
    // stars and hides them all.
    for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(static_cast<int32_t>(i) < stars);
    if (const std::optional<float> spacing = StarSpacing(stars)) starContent->spacing = *spacing;
    // The row is laid out at once, because both its visible children and its spacing may just have
    // changed.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(starContent->GetNode());
}

void OrderNpcSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    img_npc = binder.Required<eng::Image>("img_npc");
    img_addRate = binder.Required<eng::Image>("img_addRate");
    content = binder.RequiredNode("content");
    obj_collectOver = binder.RequiredNode("obj_collectOver");
    obj_selected = binder.RequiredNode("obj_selected");
    btn_select = binder.Required<eng::Button>("btn_select");
    starContent = binder.Required<eng::HorizontalLayoutGroup>("starList");
    starList.clear();
    if (starContent)
        for (size_t i = 0; i < starContent->GetNode()->ChildCount(); ++i) starList.push_back(starContent->GetNode()->Child(i));
}
