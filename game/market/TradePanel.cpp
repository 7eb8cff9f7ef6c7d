/*
 * Moves card counts between shelf lines and cart lines when the two change events arrive. Each
 * handler adjusts the lines, reports the move to the derived screen through OnTaken or
 * OnGivenBack, sends the update events and has the total recalculated. Apart from that, the panel
 * types the character's line in a routine whose handle, talking_, also tells whether a line is in
 * progress.
 */
#include "game/market/TradePanel.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/DeepCopyUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/market/CartSingle.h"
#include "game/market/ShelvesSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcProxy.h"

void TradePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Listen(true);
}

void TradePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    if (talking_ != 0) StopRoutine(std::exchange(talking_, 0));
    ClearShelves();
    PanelManager::Instance().CloseAllSingleViewFromSelf(cartContent);
    cartDic.Clear();
    Listen(false);
}

// The handlers are bound afresh on each call, so removal relies on handlers of the same object and
// method comparing equal.
void TradePanel::Listen(bool on) {
    const auto shelve = EventCenter::Handler::Bind(this, &TradePanel::ChooseThisBag);
    const auto cart = EventCenter::Handler::Bind(this, &TradePanel::ChooseCartItem);
    if (on) {
        EventCenter::AddListener(EventDef::ShelveChange, shelve);
        EventCenter::AddListener(EventDef::CartChange, cart);
    } else {
        EventCenter::RemoveListener(EventDef::ShelveChange, shelve);
        EventCenter::RemoveListener(EventDef::CartChange, cart);
    }
}

void TradePanel::ChooseThisBag(const eng::Args& args) {
    const ShelvePtr line = eng::Arg<ShelvePtr>(args, 0, "ShelveChange");
    const int32_t n = TakeLimit(eng::Arg<int32_t>(args, 1, "ShelveChange"));
    // Tested after TakeLimit, so a move limited to 0 changes no line and sends no update.
    if (!line || n <= 0) return;
    // The cart needs its own object: sharing the shelf's line would make both sides use one count.
    // With 5 on the shelf, taking 2 leaves 3 there and puts 2 in the cart.
    ShelvePtr copy = DeepCopyUtil::ReturnNewClass(line);
    // Unlimited is a marker held in the count itself, so subtracting from it would turn the line
    // into an ordinary one. Such a line skips OnTaken and ShelveUpdate too, while the cart still
    // grows.
    if (const ShelvePtr* found = FindShelf(line->id); found && (*found)->shelveCount != ShelveData::Unlimited) {
        ShelveData& shelf = **found;
        shelf.shelveCount -= n;
        OnTaken(shelf.id, n);
        if (shelf.shelveCount < 0) shelf.shelveCount = 0;
        EventCenter::Call(EventDef::ShelveUpdate, eng::Args{*found});
    }
    if (const ShelvePtr* inCart = cartDic.Find(line->id)) {
        (*inCart)->shelveCount += n;
        EventCenter::Call(EventDef::CartUpdate, eng::Args{*inCart});
    } else {
        copy->shelveCount = n;
        cartDic.Set(copy->id, copy);
        PanelManager::Instance().OpenSingleView<CartSingle>(cartContent, true, CartSingle::MakeArgs(copy));
    }
    CalculateTotalPrice();
}

void TradePanel::ChooseCartItem(const eng::Args& args) {
    const ShelvePtr line = eng::Arg<ShelvePtr>(args, 0, "CartChange");
    const int32_t n = eng::Arg<int32_t>(args, 1, "CartChange");
    if (!line) return;
    if (const ShelvePtr* inCart = cartDic.Find(line->id)) {
        // Holds the line by its own pointer, because inCart points into cartDic and must not be
        // used once the entry is erased.
        const ShelvePtr cart = *inCart;
        cart->shelveCount -= n;
        OnGivenBack(cart->id, n);
        EventCenter::Call(EventDef::CartUpdate, eng::Args{cart});
        // Erased only after CartUpdate, so listeners still receive the line with its final count.
        // Giving back 2 of 2 sends a count of 0 and then drops the entry.
        if (cart->shelveCount <= 0) cartDic.Erase(cart->id);
    }
    if (const ShelvePtr* found = FindShelf(line->id); found && (*found)->shelveCount != ShelveData::Unlimited) {
        (*found)->shelveCount += n;
        EventCenter::Call(EventDef::ShelveUpdate, eng::Args{*found});
    }
    CalculateTotalPrice();
}

void TradePanel::AddShelf(ShelvePtr line) {
    const ItemProxy* item = DataManager::DymanicProxy->Item(line->id);
    shelveDataDic.Set(line->id, line);
    PanelManager::Instance().OpenSingleView<ShelvesSingle>(shelvesContent, true, ShelvesSingle::MakeArgs(line, item, npc));
}

ShelvePtr TradePanel::LineOf(const TempItemData& stack) {
    const ItemProxy* item = DataManager::DymanicProxy->Item(stack.id);
    auto line = std::make_shared<ShelveData>();
    line->id = stack.id;
    // An unknown item, or one without a config or a name, still gets a line, with an empty name.
    line->itemName = item && item->config ? item->config->itemName.value_or("") : "";
    line->shelveCount = stack.count;
    return line;
}

// Runs before every rebuild as well as at closing, so OpenShelves replaces the old shelf instead
// of adding to it. The cart is left alone.
void TradePanel::ClearShelves() {
    PanelManager::Instance().CloseAllSingleViewFromSelf(shelvesContent);
    shelveDataDic.Clear();
}

void TradePanel::Talk(const NpcProxy* speaker, NpcShotType type, eng::Node* bubble) {
    const NpcShotSetting* shot = speaker ? speaker->GetShot(type) : nullptr;
    if (!shot) return;
    // Kept in a local because the fields are views into it; the text is copied into a new string
    // before it is passed on.
    const std::string content = shot->content.value_or("");
    const std::vector<std::string_view> fields = GrammarText::Split(content, ':');
    if (fields.size() < 2) {
        eng::Log::Warn("交易台词缺少内容：{}", content);
        return;
    }
    // "2:Hello" types "Hello" with status 2 and rests at -2.
    const int32_t expression = CommonUtil::ToInt32(fields[0]);
    Talk(std::string(fields[1]), expression, static_cast<float>(-expression), bubble);
}

void TradePanel::Talk(std::string text, int32_t expression, float rest, eng::Node* bubble) {
    dialogInfo = {CommonUtil::ToInt32(npc), 0, expression, std::move(text)};
    restStatus_ = rest;
    // A new line cuts off the one in progress; otherwise two routines would write to the same
    // text.
    if (talking_ != 0) StopRoutine(std::exchange(talking_, 0));
    SetStatus(rest);
    if (bubble) bubble->SetActive(true);
    txt_content->SetText("");
    SetStatus(static_cast<float>(expression));
    talking_ = StartRoutine(TypeLine());
}

eng::Routine TradePanel::TypeLine() {
    const std::string text = dialogInfo._dialogContent;
    for (size_t end = 0; end < text.size();) {
        // Moves end past one whole character, so the cut never falls inside a multi-byte one: "翻a"
        // is shown up to byte 3, then up to byte 4.
        eng::Utf8::Next(text, end);
        txt_content->SetText(text.substr(0, std::min(end, text.size())));
        co_await eng::WaitSeconds{speed};
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(npcRectTransform);
    }
    // The expression is held for one pause and the rest status for another before the line counts
    // as finished. At the default values ten characters take 0.5 s to type and 0.4 s to settle,
    // and IsTalking stays true throughout.
    co_await eng::WaitSeconds{waitSecond};
    SetStatus(restStatus_);
    co_await eng::WaitSeconds{waitSecond};
    talking_ = 0;
}

void TradePanel::SetStatus(float status) { npcAnimator->SetFloat("status", status); }

// A derived screen's override has to call this one, or the nodes used above stay null.
void TradePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    shelvesContent = binder.RequiredNode("shelvesContent");
    cartContent = binder.RequiredNode("cartContent");
    npcAnimator = binder.Required<eng::Animator>("npcAnimator");
    txt_content = binder.Required<eng::Text>("txt_content");
    npcRectTransform = binder.RequiredNode("npcRectTransform");
    binder.Value("speed", speed);
    binder.Value("waitSecond", waitSecond);
}
