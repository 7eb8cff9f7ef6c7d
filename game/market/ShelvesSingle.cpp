/*
 * Shows one shelf line of a trade screen and turns presses into requests to take cards. A press
 * raises ShelveChange with the line and a count but changes no number here. The screen that owns
 * the line answers with ShelveUpdate, and ValueChange then shows the new count. The trading
 * character decides which price block is visible, and for the guard also how many arrows mark the
 * distance from the reference price.
 */
#include "game/market/ShelvesSingle.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

namespace {

constexpr const char* kUnlimitedCount = "拥有：999";
constexpr float kOneArrowGap = 2.f;
constexpr float kTwoArrowsGap = 5.f;

}  // namespace

eng::Args ShelvesSingle::MakeArgs(ShelvePtr line, const ItemProxy* item, NPCType npc) { return {std::move(line), item, npc}; }

void ShelvesSingle::DataInit(const eng::Args& args) {
    shelve = eng::Arg<ShelvePtr>(args, 0, "ShelvesSingle");
    item = eng::Arg<const ItemProxy*>(args, 1, "ShelvesSingle");
    npc = eng::Arg<NPCType>(args, 2, "ShelvesSingle");
}

void ShelvesSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    AddBtnListener(btn_click, [this] { Click(); });
    // Only the name of the handler differs by character; both take the whole line.
    const auto longPress = npc == NPCType::Gambler ? &ShelvesSingle::BrrowAllCard : &ShelvesSingle::SlecetAllCard;
    btn_click->Init(eng::Delegate<void()>::Bind(this, longPress), {}, {});
    // Binding the same object and method again in OnCloseIng gives the handler to remove, so none
    // has to be stored.
    EventCenter::AddListener(EventDef::ShelveUpdate, EventCenter::Handler::Bind(this, &ShelvesSingle::ValueChange));
    ShowCount();
    ShowPrice();
    if (item) face.Fill(*item);
}

void ShelvesSingle::OnCloseIng() {
    // A line that ran out had switched the button off; it is switched on again and its press
    // handlers are emptied, so nothing of this line stays on the button.
    btn_click->SetInteractable(true);
    btn_click->Init({}, {}, {});
    EventCenter::RemoveListener(EventDef::ShelveUpdate, EventCenter::Handler::Bind(this, &ShelvesSingle::ValueChange));
    face.ShowEffectArea();
    SingleViewBase::OnCloseIng();
}

void ShelvesSingle::Click() {
    // The test is for exactly 0, because an unlimited line holds -1 and must still give one card
    // per tap.
    if (!shelve || shelve->shelveCount == 0) return;
    TakeCards(1);
}

void ShelvesSingle::SlecetAllCard() {
    // Here -1 is refused as well: an unlimited line has no whole to take, and -1 would go out as
    // the count.
    if (!shelve || shelve->shelveCount <= 0) return;
    TakeCards(shelve->shelveCount);
}

void ShelvesSingle::BrrowAllCard() { SlecetAllCard(); }

void ShelvesSingle::TakeCards(int32_t count) {
    EventCenter::Call(EventDef::ShelveChange, eng::Args{shelve, count});
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::ChooseCard, 1);
}

void ShelvesSingle::ValueChange(const eng::Args& args) {
    ShelvePtr line = eng::Arg<ShelvePtr>(args, 0, "ShelveUpdate");
    // Every open shelf view hears the event, so lines of other items are passed over by id. The
    // price is not drawn again, only the count.
    if (!line || !shelve || line->id != shelve->id) return;
    shelve = std::move(line);
    ShowCount();
}

std::string ShelvesSingle::CountText(int32_t count) {
    return count == ShelveData::Unlimited ? kUnlimitedCount : "拥有：" + std::to_string(count);
}

size_t ShelvesSingle::ArrowsFor(float gap) {
    // The sign is dropped, so a fall shows as many arrows as an equal rise. Both limits belong to
    // the lower step: 2 gives one arrow, -3 gives two, 5 gives two and 5.5 gives three.
    const float size = std::fabs(gap);
    if (size == 0.f) return 0;
    if (size <= kOneArrowGap) return 1;
    return size <= kTwoArrowsGap ? 2 : 3;
}

void ShelvesSingle::ShowCount() {
    const int32_t count = shelve ? shelve->shelveCount : 0;
    btn_click->SetInteractable(count != 0);
    txt_itemCount->SetText(CountText(count));
}

void ShelvesSingle::ShowPrice() {
    const float price = shelve ? shelve->Price : 0.f;
    // Each block is set both ways, so for the gambler, who has neither price, both are hidden.
    gangsPrice->SetActive(npc == NPCType::Gangs);
    businessPrice->SetActive(npc == NPCType::Business);
    if (npc == NPCType::Gangs) txt_gangsPrice->SetText(CommonUtil::ToText(price));
    if (npc != NPCType::Business) return;
    txt_businessprice->SetText(CommonUtil::ToText(price));
    ShowAmplitude();
}

void ShelvesSingle::ShowAmplitude() {
    // A price of 12 against a reference of 9 gives a gap of 3: picture 0 and two arrows. At 8 the
    // gap is -1: picture 1 and one arrow.
    const float gap = shelve ? shelve->Price - shelve->oraginPrice : 0.f;
    const auto& pictures = DataManager::DymanicProxy->BussUIList;
    const size_t picture = gap >= 0.f ? 0 : 1;
    const size_t arrows = ArrowsFor(gap);
    for (size_t k = 0; k < ArrowCount; ++k) {
        if (picture < pictures.size() && pictures[picture]) img_amplitude[k]->SetSprite(*pictures[picture]);
        amplitude[k]->SetActive(k < arrows);
    }
    obj_oraginPrice->SetActive(arrows > 0);
    // Reading the line needs no null check here: without a line the gap is 0, which gives no
    // arrows.
    if (arrows > 0) txt_oraginPrice->SetText(CommonUtil::ToText(shelve->oraginPrice));
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(busPriceRectContent->Transform());
}

void ShelvesSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    btn_click = binder.Required<LongPressBtn>("btn_click");
    txt_itemCount = binder.Required<eng::Text>("txt_itemCount");
    gangsPrice = binder.RequiredNode("gangsPrice");
    txt_gangsPrice = binder.Required<eng::Text>("txt_gangsPrice");
    businessPrice = binder.RequiredNode("businessPrice");
    txt_businessprice = binder.Required<eng::Text>("txt_businessprice");
    for (size_t k = 0; k < ArrowCount; ++k) {
        // The template counts its nodes from 1, the arrays from 0.
        amplitude[k] = binder.RequiredNode("amplitude" + std::to_string(k + 1));
        img_amplitude[k] = binder.Required<eng::Image>("img_amplitude" + std::to_string(k + 1));
    }
    obj_oraginPrice = binder.RequiredNode("obj_oraginPrice");
    txt_oraginPrice = binder.Required<eng::Text>("txt_oraginPrice");
    busPriceRectContent = binder.RequiredNode("busPriceRectContent");
}
