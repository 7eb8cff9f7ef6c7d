/*
 * Fills one item view from the id and count packed into its arguments: DataInit unpacks them by
 * position, then OnOpenIng looks up the icon in DymanicProxy and writes the count.
 */
#include "game/home/EventHappenItemSingle.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

eng::Args EventHappenItemSingle::MakeArgs(int32_t itemId, int32_t count) { return {itemId, count}; }

void EventHappenItemSingle::DataInit(const eng::Args& args) {
    itemId = eng::Arg<int32_t>(args, 0, "EventHappenItemSingle");
    count = eng::Arg<int32_t>(args, 1, "EventHappenItemSingle");
}

void EventHappenItemSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    DymanicProxy::SpritePtr icon;
    if (const DymanicProxy* rules = DataManager::DymanicProxy.get()) {
        // Money is looked up by name in ScatteredDic instead of through Item(). When no icon is
        // found, icon stays empty: the image is left as it is and the count is still written.
        if (itemId == MoneyId) {
            const auto it = rules->ScatteredDic.find("MoneyIcon");
            if (it != rules->ScatteredDic.end()) icon = it->second;
        } else if (const ItemProxy* item = rules->Item(itemId)) {
            icon = item->icon;
        }
    }
    if (icon) img_icon->SetSprite(*icon);
    txt_count->SetText("x" + std::to_string(count));
}

void EventHappenItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    img_icon = binder.Required<eng::Image>("img_icon");
    txt_count = binder.Required<eng::Text>("txt_count");
}
