/*
 * Shows one stack of the exchange, either in the bag or on the table, and passes clicks on to
 * TempDataManager. DataInit has to come first, since it sets the stack, the side and the item that
 * opening relies on. The isBag flag then decides both how a count of 0 is handled and which way a
 * click moves the card.
 */
#include "game/market/ChooseCardSingle.h"

#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/market/TempDataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

eng::Args ChooseCardSingle::MakeArgs(TempItemPtr cardItem, bool isBag, int32_t index) {
    return {std::move(cardItem), isBag, index};
}

void ChooseCardSingle::DataInit(const eng::Args& args) {
    cardItem = eng::Arg<TempItemPtr>(args, 0, "ChooseCardSingle");
    isBag = eng::Arg<bool>(args, 1, "ChooseCardSingle");
    index = eng::Arg<int32_t>(args, 2, "ChooseCardSingle");
    const DymanicProxy* rules = DataManager::DymanicProxy.get();
    item = rules && cardItem ? rules->Item(cardItem->id) : nullptr;
}

void ChooseCardSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    Intial(cardItem);
    if (!IsOpen()) return;  // a table card without cards has closed itself
    AddBtnListener(btn_card, [this] { ChooseThisCard(); });
    CardInitial();
}

// Only the stack is replaced: `item` and the drawn face still come from DataInit, so the new stack
// should have the same id.
void ChooseCardSingle::Intial(TempItemPtr card) {
    cardItem = std::move(card);
    const int32_t count = cardItem ? cardItem->count : 0;
    txt_count->SetText(CardFace::CountText(count));
    txt_count->GetNode()->SetActive(isBag);
    if (isBag) btn_card->SetInteractable(count > 0);
    else if (count <= 0) Closed();
}

void ChooseCardSingle::Lock() { btn_card->SetInteractable(false); }

void ChooseCardSingle::ChooseThisCard() {
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::ChooseCard, 1);
    if (!cardItem) return;
    TempDataManager& scratch = TempDataManager::Instance();
    // A bag card is passed on as its stack, a table card by its index, so `index` must match its
    // place in the slot list.
    if (isBag) scratch.AddCardFromTempBagToSlotList(*cardItem);
    else scratch.AddCardItemFromSlotToBag(index);
}

void ChooseCardSingle::CardInitial() {
    if (item) face.Fill(*item);
}

void ChooseCardSingle::OnCloseIng() {
    // Lock or an empty bag stack may have disabled the button, and Intial does not enable it again
    // for a table card.
    btn_card->SetInteractable(true);
    face.ShowEffectArea();
    SingleViewBase::OnCloseIng();
}

void ChooseCardSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    btn_card = binder.Required<eng::Button>("btn_card");
    txt_count = binder.Required<eng::Text>("txt_count");
}
