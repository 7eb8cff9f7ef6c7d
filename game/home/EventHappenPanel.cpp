/*
 * Walks a queue of events by index: DataInit seeds it, AddNextEvent appends to it, and Next either
 * shows the following event or closes the popup. ShowEvent clears the previous display, then hands
 * each effect pair to ApplyEffect, which finds the key in small tables, changes the role or player
 * where the key calls for it, and fills the value line or the item area. Progress is saved after
 * each shown event. Closing empties the queue, announces the changes and runs the kept callback
 * last.
 */
#include "game/home/EventHappenPanel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/AchieveType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"

namespace {

constexpr const char* Gained = "你获得了";
constexpr const char* Lost = "你失去了";

RoleProxy& Role() { return *DataManager::RoleProxy; }
PlayerProxy& Player() { return *DataManager::PlayerProxy; }

// Card entries "id&count" joined by "/"; a malformed entry is skipped with one log line.
std::vector<std::pair<int32_t, int32_t>> ItemList(std::string_view list) {
    std::vector<std::pair<int32_t, int32_t>> items;
    while (!list.empty()) {
        // With no "/" left, find returns npos and min turns it into the length, so the last entry
        // is the whole remainder. "104&2/107&1" gives end = 5, the entry "104&2", and then
        // "107&1".
        const size_t end = std::min(list.find('/'), list.size());
        const std::string_view entry = list.substr(0, end);
        // Drops the entry together with its "/". The last entry has no "/" after it, and
        // remove_prefix must not go past the end, hence the min.
        list.remove_prefix(std::min(end + 1, list.size()));
        const size_t amp = entry.find('&');
        if (amp == std::string_view::npos) {
            eng::Log::Error("事件物品格式错误，已跳过：{}", entry);
            continue;
        }
        items.emplace_back(CommonUtil::ToInt32(entry.substr(0, amp)), CommonUtil::ToInt32(entry.substr(amp + 1)));
    }
    return items;
}

// Turns a draw's map into the same pair list that ItemList returns, so ShowItems serves both.
std::vector<std::pair<int32_t, int32_t>> Entries(const OrderedMap<int32_t, int32_t>& drawn) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& [id, count] : drawn) items.emplace_back(id, count);
    return items;
}

// A key shown as an amount on the value line, with the role or player change it makes.
struct AmountKey {
    const char* key;
    // The number ShowAmount writes into the "<sprite=N>" tag before the amount.
    int sprite;
    const char* gain;
    const char* loss;
    // Null for a key that is only displayed because its change was made before the event was sent;
    // ApplyEffect tests it before the call.
    void (*apply)(int32_t amount);
};

// A key whose value is a card list: shown, and added to the bag when `add` is set.
struct ListKey {
    const char* key;
    bool add;
};

// A key whose value is a number of cards the role draws: the draw, what the cards do to the bag
// and the result word.
struct DrawKey {
    const char* key;
    // Called on Role() with the number parsed from the effect's value; the result goes on to
    // ApplyDraw, which changes the bag.
    RoleProxy::DrawResult (RoleProxy::*draw)(int32_t);
    bool gained;
    // Whether the event's callback is kept for the close.
    bool keepsCallback;
};

void ChangeFate(int32_t amount) { Player().ChangeFate(static_cast<float>(amount)); }

const AmountKey* FindAmountKey(const std::string& key) {
    // The table is static, so the returned pointer stays valid after the call. Null means the key
    // is not an amount key and ApplyEffect goes on to its other kinds.
    static const AmountKey keys[] = {
        {"getMoney", 4, Gained, Lost, [](int32_t n) { Role().ChangeMoney(n); }},
        {"food", 1, Gained, Lost, [](int32_t n) { Role().ChangeFood(static_cast<float>(n)); }},
        {"san", 3, Gained, Lost, [](int32_t n) { Role().ChangeSan(static_cast<float>(n)); }},
        {"temperture", 0, Gained, Lost, [](int32_t n) { Role().ChangeTemperature(static_cast<float>(n)); }},
        // The sender has applied the blow, the favour change and the game-over fate.
        {"hp", 1, Gained, Lost, nullptr},
        {"getFate", 5, "获得材料", "获得材料", &ChangeFate},
        {"fateInfo", 5, "获得材料", "获得材料", nullptr},
        {"GetUpdateApkReward", 5, Gained, Lost, &ChangeFate},
        {"like", 6, "好感提升", "好感降低", nullptr},
    };
    for (const AmountKey& entry : keys)
        if (key == entry.key) return &entry;
    return nullptr;
}

}  // namespace

eng::Args EventHappenPanel::MakeArgs(EventData data) { return {std::move(data)}; }

void EventHappenPanel::DataInit(const eng::Args& args) {
    curEventDataList.clear();
    curEventDataList.push_back(eng::Arg<EventData>(args, 0, "EventHappenPanel"));
    // An end that came before the opening counts as handled, so the effects of an event sent after
    // it still apply. Only an end that comes while the popup is open makes StopAfterRunEnd cut the
    // queue.
    runEndHandled = DataManager::Instance().IsRunEnded();
}

void EventHappenPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Next increments before it reads the queue, so starting at -1 makes the call below show event
    // 0. With two events queued, the first press shows event 1 and the second press closes.
    index = -1;
    AddBtnListener(btn_next, [this] { Next(); });
    Next();
}

void EventHappenPanel::Next() {
    ++index;
    if (index >= 0 && index < static_cast<int>(curEventDataList.size())) ShowEvent();
    else Closed();
}

void EventHappenPanel::AddNextEvent(EventData eventData) { curEventDataList.push_back(std::move(eventData)); }

void EventHappenPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    PanelManager::Instance().CloseEventPanel();
    curEventDataList.clear();
    // The card views are closed here as well as in ResetView, because no further event follows to
    // clear the last one's cards.
    PanelManager::Instance().CloseAllSingleViewFromSelf(itemContent);
    addValue->SetActive(false);
    loseItem->SetActive(false);
    txt_influence->SetText("");
    EventCenter::Call(EventDef::RoleBagDataChange);
    EventCenter::Call(EventDef::RoleDataChange);
    // The member is emptied before the call, so the callback runs once at most, and one kept while
    // it runs is not wiped afterwards. It comes last, when the queue is already empty and the
    // listeners have been told.
    if (std::function<void()> run = std::exchange(callBack, {})) run();
}

void EventHappenPanel::ResetView() {
    img_title1->GetNode()->SetActive(true);
    img_title2->GetNode()->SetActive(false);
    addValue->SetActive(false);
    influenceContent->SetActive(false);
    txt_influence->SetText("");
    txt_influence->SetFontSize(ValueFontSize);
    // The previous event's result word and cards do not carry over to this one.
    txt_result->SetText("");
    loseItem->SetActive(false);
    PanelManager::Instance().CloseAllSingleViewFromSelf(itemContent);
    stoleDic.Clear();
    bestolenDic.Clear();
}

void EventHappenPanel::ShowEvent() {
    ResetView();
    const EventData& data = curEventDataList[static_cast<size_t>(index)];
    txt_content->SetText(data.content);
    // The run may have ended since the previous event was shown. The check before the loop then
    // skips this event's effects, while its text stays on screen.
    if (!data.effectDic.empty() && !StopAfterRunEnd()) {
        influenceContent->SetActive(true);
        for (const auto& [key, value] : data.effectDic) {
            ApplyEffect(key, value, data);
            // Checked after each key because the change just applied may itself end the run. If
            // "food" ends it, a "getItem" later in the same event is not given.
            if (StopAfterRunEnd()) break;
        }
    }
    DataManager::Instance().SaveData();
}

bool EventHappenPanel::StopAfterRunEnd() {
    // True is returned a single time per opening, since runEndHandled then blocks the test until
    // DataInit sets it again. The caller has to stop on that one result.
    if (runEndHandled || !DataManager::Instance().IsRunEnded()) return false;
    // Cuts what lies behind the shown event and keeps the event itself. ShowEvent still holds a
    // reference to that element, which shrinking the vector leaves valid.
    curEventDataList.resize(static_cast<size_t>(index) + 1);
    runEndHandled = true;
    return true;
}

void EventHappenPanel::ApplyEffect(const std::string& key, const std::string& value, const EventData& data) {
    static const ListKey listKeys[] = {{"getItem", true}, {"switch", false}, {"getWorkingReward", false}};
    static const DrawKey drawKeys[] = {
        {"extraCard", &RoleProxy::ExtraCard, true, false}, {"stole", &RoleProxy::Stole, true, false},
        {"stolen", &RoleProxy::BeStolen, false, false},    {"robbery", &RoleProxy::BeStolen, false, true},
        {"xiaodi", &RoleProxy::Gift, true, true},
    };
    // The kinds are tried in turn and the first match returns, so a key is handled once. A key
    // that matches none of them falls through to the end without effect.
    if (const AmountKey* amount = FindAmountKey(key)) {
        // Zero does not count as positive: a value of "0" gets the loss word and no "+".
        const bool positive = CommonUtil::ToFloat(value) > 0;
        if (amount->apply) amount->apply(CommonUtil::ToInt32(value));
        if (key == "fateInfo") {
            img_title1->GetNode()->SetActive(false);
            img_title2->GetNode()->SetActive(true);
        }
        if (key == "hp" && !positive) AudioManager::Instance().PlayOnshootAudio(AudioClipName::BeHit, 1);
        txt_result->SetText(positive ? amount->gain : amount->loss);
        ShowAmount(amount->sprite, value);
        return;
    }
    if (key == "cardInfo") return ShowLine(value);
    if (key == "status") {
        // ShowEvent switched the block on before the loop, and a key handled after this one does
        // not switch it on again. The event therefore stays without a value block wherever
        // "status" stands among its keys.
        influenceContent->SetActive(false);
        Role().AddTempStatus(CommonUtil::ToInt32(value));
        return;
    }
    for (const ListKey& list : listKeys) {
        if (key != list.key) continue;
        const auto items = ItemList(value);
        // The other list keys only display their cards; the bag is left alone for them.
        if (list.add)
            for (const auto& [id, count] : items) Role().AddItem(id, count);
        return ShowItems(Gained, items);
    }
    for (const DrawKey& draw : drawKeys) {
        if (key != draw.key) continue;
        ApplyDraw(draw.key, draw.gained, (Role().*draw.draw)(CommonUtil::ToInt32(value)));
        // Copied out of the event, because the queue is cleared before OnCloseIng runs it. A later
        // event that keeps its callback replaces this one.
        if (draw.keepsCallback) callBack = data.callback;
        return;
    }
    if (key == "getHappyItem") {
        std::vector<std::pair<int32_t, int32_t>> items;
        // The three picks are independent, so one id can come up twice. It is then shown as two
        // cards of "x1", not as one of "x2".
        for (int i = 0; i < 3; ++i) {
            const auto& list = SettingConstant::SRList;
            const int32_t id = list[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(list.size())))];
            Role().AddItem(id, 1);
            items.emplace_back(id, 1);
        }
        return ShowItems(Gained, items);
    }
}

void EventHappenPanel::ApplyDraw(std::string_view name, bool gained, const DrawMap& drawn) {
    // The names are the table's keys. Only these draws are remembered, with "stolen" and "robbery"
    // sharing one map, and ResetView clears both maps before the next event.
    if (name == "stole") stoleDic = drawn;
    if (name == "stolen" || name == "robbery") bestolenDic = drawn;
    Role().ApplyDrawn(name, gained, drawn);
    ShowItems(gained ? Gained : Lost, Entries(drawn));
}

void EventHappenPanel::ShowAmount(int sprite, const std::string& value) {
    const bool positive = CommonUtil::ToFloat(value) > 0;
    // A negative value already carries its sign: "8" with sprite 4 becomes "<sprite=4>+8", and
    // "-5" with sprite 1 becomes "<sprite=1>-5".
    ShowLine("<sprite=" + std::to_string(sprite) + ">" + (positive ? "+" : "") + value);
}

void EventHappenPanel::ShowLine(const std::string& line) {
    addValue->SetActive(true);
    txt_influence->SetText(line);
}

void EventHappenPanel::ShowItems(const char* result, const std::vector<std::pair<int32_t, int32_t>>& items) {
    loseItem->SetActive(true);
    txt_result->SetText(result);
    PanelManager& manager = PanelManager::Instance();
    // Views are added to those already in itemContent, so two card keys in one event show their
    // cards together, under the result word of the later key.
    for (const auto& [id, count] : items)
        manager.OpenSingleView<EventHappenItemSingle>(itemContent, true, EventHappenItemSingle::MakeArgs(id, count));
}

void EventHappenPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    img_title1 = binder.Required<eng::Image>("img_title1");
    img_title2 = binder.Required<eng::Image>("img_title2");
    txt_content = binder.Required<eng::Text>("txt_content");
    txt_result = binder.Required<eng::Text>("txt_result");
    btn_next = binder.Required<eng::Button>("btn_next");
    influenceContent = binder.RequiredNode("influenceContent");
    addValue = binder.RequiredNode("addValue");
    txt_influence = binder.Required<eng::Text>("txt_influence");
    loseItem = binder.RequiredNode("loseItem");
    itemContent = binder.RequiredNode("itemContent");
}
