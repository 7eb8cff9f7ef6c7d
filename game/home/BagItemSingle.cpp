#include "game/home/BagItemSingle.h"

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
    txt_count->SetText(CardFace::CountText(bagItem.itemcount()));
    if (item) face.Fill(*item);
}

void BagItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_count = binder.Required<eng::Text>("txt_count");
    content = binder.RequiredNode("content");
    CardFace::Variant bag;
    bag.strip = CardFace::Strip::Second;
    bag.name = CardFace::NameColour::Plain;
    bag.effect = CardFace::EffectArea::Unchanged;
    bag.border = true;
    bag.rebuildLayout = true;
    face.Bind(binder, bag, content);
}
