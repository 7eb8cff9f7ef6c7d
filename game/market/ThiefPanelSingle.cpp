/*
 * Turns an "id:side" entry into an item and a facing when the view opens, and shows the front or
 * the back node accordingly. A click only raises an event with the card's box and index; the flip
 * starts when Open is called in answer, so an unanswered click leaves the card as it was.
 */
#include "game/market/ThiefPanelSingle.h"

#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

namespace {

void SetScaleX(eng::Node* node, float x) {
    const eng::Vec2 scale = node->Transform().LocalScale();
    node->Transform().SetLocalScale({x, scale.y});
}

}  // namespace

eng::Args ThiefPanelSingle::MakeArgs(int32_t itemId, bool faceUp, int32_t boxType, int32_t index) {
    std::string text = std::to_string(itemId);
    text += ':';
    text += faceUp ? FaceUp : "0";
    return {std::move(text), boxType, index};
}

void ThiefPanelSingle::DataInit(const eng::Args& args) {
    itemText = eng::Arg<std::string>(args, 0, "ThiefPanelSingle");
    boxType = eng::Arg<int32_t>(args, 1, "ThiefPanelSingle");
    index = eng::Arg<int32_t>(args, 2, "ThiefPanelSingle");
}

void ThiefPanelSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // "12:1" gives item 12 and side "1"; without a colon the whole text is read as the id and side
    // stays empty.
    const size_t colon = itemText.find(':');
    side = colon == std::string::npos ? "" : itemText.substr(colon + 1);
    const DymanicProxy* rules = DataManager::DymanicProxy.get();
    item = rules ? rules->Item(CommonUtil::ToInt32(itemText.substr(0, colon))) : nullptr;
    AddBtnListener(btn_card, [this] { Click(); });
    if (item) face.Fill(*item);
    const bool up = IsFaceUp();
    obj_front->SetActive(up);
    obj_back->SetActive(!up);
    if (!up) SetScaleX(obj_front, 0);
}

bool ThiefPanelSingle::IsFaceUp() const { return CommonUtil::ToBool(side); }

void ThiefPanelSingle::Click() {
    if (IsFaceUp()) return;
    EventCenter::Call(EventDef::ThiefPanelOnOpenCard, eng::Args{boxType, index});
}

void ThiefPanelSingle::Open() {
    if (IsFaceUp()) return;
    // Set before the flip starts, so a click or a second Open during the animation returns early
    // instead of starting another flip.
    side = std::string{FaceUp};
    flip = eng::Tweens::ScaleX(obj_back, 0, HalfFlipSeconds).OnComplete([this] {
        obj_back->SetActive(false);
        obj_front->SetActive(true);
        SetScaleX(obj_front, 0);
        // Kept in the same handle as the first half, so closing can kill whichever half is
        // running.
        flip = eng::Tweens::ScaleX(obj_front, 1, HalfFlipSeconds);
    });
}

void ThiefPanelSingle::OnCloseIng() {
    // Killed before the scales are reset, since a running tween would go on overwriting them.
    flip.Kill();
    SetScaleX(obj_front, 1);
    SetScaleX(obj_back, 1);
    SingleViewBase::OnCloseIng();
}

void ThiefPanelSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    btn_card = binder.Required<eng::Button>("btn_card");
    obj_front = binder.RequiredNode("obj_front");
    obj_back = binder.RequiredNode("obj_back");
}
