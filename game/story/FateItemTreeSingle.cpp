/*
 * Fills one upgrade card with two states of the same item: the level being bought in front and the
 * level before it on the sliding part. DataInit resolves the upgrade row and then its item, and
 * OnOpenIng draws only when both were found. ShowCard sets what the two states share, ShowLevel
 * what differs between them. ShowOldDes only moves the sliding part and can be called at any time
 * after binding.
 */
#include "game/story/FateItemTreeSingle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/ItemTreeSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/market/CardFace.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/ItemTreeValue.h"
#include "game/model/PlayerProxy.h"

namespace {

// A null sprite leaves the image with the picture it already had.
void ShowPicture(eng::Image* image, const ItemProxy::SpritePtr& sprite) {
    if (sprite) image->SetSprite(*sprite);
}

}  // namespace

// The order and types here must match the reads in DataInit.
eng::Args FateItemTreeSingle::MakeArgs(int32_t itemTreeId, float totalProba, ProtoBuf::FateData* fateData) {
    return {itemTreeId, totalProba, fateData};
}

void FateItemTreeSingle::DataInit(const eng::Args& args) {
    configId = eng::Arg<int32_t>(args, 0, "FateItemTreeSingle");
    totalProba = eng::Arg<float>(args, 1, "FateItemTreeSingle");
    fateData = eng::Arg<ProtoBuf::FateData*>(args, 2, "FateItemTreeSingle");
    config = DataManager::ReturnSettingByid<ItemTreeSetting>(configId);
    // Null both when the upgrade row is missing and when its cardId finds no item; the one error
    // below covers the two cases.
    itemProxy = config ? DataManager::DymanicProxy->Item(CommonUtil::ToInt32(config->cardId)) : nullptr;
    if (!itemProxy) eng::Log::Error("卡牌升级{}没有对应的卡牌", configId);
}

void FateItemTreeSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    if (!config || !itemProxy) return;
    ShowCard();
    ShowLevel();
}

void FateItemTreeSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    // Only the two value texts are emptied; the others stay until ShowCard and ShowLevel write
    // them again.
    txt_itemTree->SetText("");
    txt_oldItemTree->SetText("");
}

void FateItemTreeSingle::ShowCard() {
    // Frame and description plate exist twice, once for each state, and get the same sprites. The
    // item picture and name exist once.
    for (eng::Image* frame : {img_cardContent, img_oldCardContent}) ShowPicture(frame, itemProxy->cardBG);
    for (eng::Image* plate : {img_cardDes, img_oldCardDes}) ShowPicture(plate, itemProxy->cardDesBG);
    ShowPicture(img_card, itemProxy->icon);
    txt_itemName->SetText(itemProxy->config ? itemProxy->config->itemName.value_or("") : "");
    txt_itemName->SetColor(CardFace::NameColourOf(itemProxy->ItemType()));
    const std::string des = config->influenceDes.value_or("");
    txt_des->SetText(des);
    txt_oldDes->SetText(des);
}

void FateItemTreeSingle::ShowLevel() {
    const PlayerProxy& player = *DataManager::PlayerProxy;
    // The level reached by buying, not the one owned. If it is 3, the front shows Lv.3 with the
    // value at 3, and the old side the value at 2.
    const int32_t level = player.ItemTreeNextLevel(*config);
    // Only the label changes for the last level; both values are still worked out from the number.
    txt_level->SetText(player.ItemTreeBuysLastLevel(*config) ? "Lv.max" : "Lv." + std::to_string(level));
    txt_itemTree->SetText(ItemTreeValue::Text(*config, *itemProxy, level, totalProba));
    txt_oldItemTree->SetText(ItemTreeValue::Text(*config, *itemProxy, level - 1, totalProba));
}

void FateItemTreeSingle::ShowOldDes(bool shown) {
    // Stops a slide still under way, so that quick switching does not leave two tweens pulling
    // desContent to different heights.
    slide.Kill();
    slide = eng::Tweens::AnchorPosY(desContent, shown ? OldDesShownY : 0.f, OldDesSlideSeconds);
}

void FateItemTreeSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_chooseThis = binder.Required<eng::Button>("btn_chooseThis");
    img_card = binder.Required<eng::Image>("img_card");
    img_cardContent = binder.Required<eng::Image>("img_cardContent");
    img_cardDes = binder.Required<eng::Image>("img_cardDes");
    txt_level = binder.Required<eng::Text>("txt_level");
    img_oldCardContent = binder.Required<eng::Image>("img_oldCardContent");
    img_oldCardDes = binder.Required<eng::Image>("img_oldCardDes");
    txt_des = binder.Required<eng::Text>("txt_des");
    txt_oldDes = binder.Required<eng::Text>("txt_oldDes");
    txt_itemName = binder.Required<eng::Text>("txt_itemName");
    txt_itemTree = binder.Required<eng::Text>("txt_itemTree");
    txt_oldItemTree = binder.Required<eng::Text>("txt_oldItemTree");
    desContent = binder.RequiredNode("desContent");
}
