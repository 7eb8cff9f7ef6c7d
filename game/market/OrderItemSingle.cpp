/*
 * Fills one card of an order's needs from the ItemData it was opened with. DataInit stores the
 * need and the tutorial flag, then OnOpenIng looks up the item's pictures and, outside the
 * tutorial, counts the held cards in the role's bag. The count is taken once per opening, so a
 * later change of the bag doesn't show until the view opens again.
 */
#include "game/market/OrderItemSingle.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/CardType.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/OrderProgress.h"

namespace {

// An item without a config counts as class 0.
CardType CardClass(const ItemProxy& item) {
    return static_cast<CardType>(item.config ? CommonUtil::ToInt32(item.config->classisId) : 0);
}

}  // namespace

eng::Args OrderItemSingle::MakeArgs(const ProtoBuf::ItemData& need, bool isNewGuide) { return {need, isNewGuide}; }

void OrderItemSingle::DataInit(const eng::Args& args) {
    need = eng::Arg<ProtoBuf::ItemData>(args, 0, "OrderItemSingle");
    isNewGuide = eng::Arg<bool>(args, 1, "OrderItemSingle");
}

void OrderItemSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    const DymanicProxy& pictures = *DataManager::DymanicProxy;
    const ItemProxy* item = pictures.Item(need.id());
    // An unknown item or a missing icon sets an empty sprite, which replaces any picture set
    // earlier.
    img_item->SetSprite(item && item->icon ? *item->icon : eng::Sprite{});
    const std::string needed = std::to_string(need.itemcount());
    // Set in both directions, so a badge hidden for the tutorial comes back on a normal opening.
    img_class->GetNode()->SetActive(!isNewGuide);
    if (isNewGuide) {
        // A need of 3 reads "3/3" here, whatever the bag holds.
        txt_count->SetText(needed + "/" + needed);
        return;
    }
    const auto badge = item ? pictures.CardOrderUIDic.find(CardClass(*item)) : pictures.CardOrderUIDic.end();
    img_class->SetSprite(badge != pictures.CardOrderUIDic.end() && badge->second ? *badge->second : eng::Sprite{});
    const int32_t held = OrderProgress::HeldCount(DataManager::GetRoleModel()->role().bag(), need.id());
    // The held count isn't capped here: 5 held for a need of 3 reads "5/3".
    txt_count->SetText(std::to_string(held) + "/" + needed);
}

void OrderItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    img_item = binder.Required<eng::Image>("img_item");
    img_class = binder.Required<eng::Image>("img_class");
    txt_count = binder.Required<eng::Text>("txt_count");
}
