#include "game/home/BagItemSingle.h"

#include <string>

#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

eng::Args BagItemSingle::MakeArgs(const ProtoBuf::ItemData& bagItem, eng::Node* grid) { return {bagItem, grid}; }

void BagItemSingle::DataInit(const eng::Args& args) {
    bagItem = eng::Arg<ProtoBuf::ItemData>(args, 0, "BagItemSingle");
    parent = eng::Arg<eng::Node*>(args, 1, "BagItemSingle");
    item = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(bagItem.id()) : nullptr;
    if (!item) eng::Log::Error("背包卡牌没有物品：{}", bagItem.id());
}

void BagItemSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    sibIndex = GetNode()->SiblingIndex();
    CardInitial();
}

void BagItemSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    item = nullptr;
    bagItem.Clear();
}

void BagItemSingle::CardInitial() {
    txt_count->SetText("X" + std::to_string(bagItem.itemcount()));
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void BagItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_count = binder.Required<eng::Text>("txt_count");
    txt_itemName = binder.Required<eng::Text>("txt_itemName");
    txt_effect = binder.Required<eng::Text>("txt_effect");
    img_bg = binder.Required<eng::Image>("img_bg");
    img_effect = binder.Required<eng::Image>("img_effect");
    icon = binder.Required<eng::Image>("icon");
    borderBG = binder.Required<eng::Image>("borderBG");
    content = binder.RequiredNode("content");
}
