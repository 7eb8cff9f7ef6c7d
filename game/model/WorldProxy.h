#pragma once
#include "game/framework/NPCType.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/PasserType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ProtoBuf {
class ItemData;
class OrderData;
class PasserData;
class SaveData;
class WorldModel;
}  // namespace ProtoBuf
class NpcProxy;
struct WeatherSetting;

// The model of the run's world (the save's worldModel): the calendar, the world temperature and
// the weather, the characters and passers-by with their daily presence and offers.
// It keeps the whole message: its record may be absent still, or replaced by a new run, so it
// keeps no pointer into it (the character objects find their records anew on every access).
//
// While the run-ended latch of the data hub is set, the calendar's operations and the
// characters' rule operations do nothing.
class WorldProxy {
public:
    explicit WorldProxy(ProtoBuf::SaveData& saveData);
    virtual ~WorldProxy();
    // The characters' callbacks point at this object.
    WorldProxy(const WorldProxy&) = delete;
    WorldProxy& operator=(const WorldProxy&) = delete;

    ProtoBuf::SaveData* saveData;
    // One character object per character row, the role's (-1) included, in table order.
    OrderedMap<NPCType, std::unique_ptr<NpcProxy>> npcDic;

    // ---- Characters and passers-by
    // Logs "woldProxy初始化" and builds one character object per character row.
    void InitialNpc(ProtoBuf::SaveData& saveData);
    // The character object of that type; null when the table has none.
    NpcProxy* GetNpc(NPCType type) const;
    // The current world's passers by type, in record order (a later record of a type replaces an
    // earlier one); empty while there is no world.
    OrderedMap<PasserType, ProtoBuf::PasserData*> passerDic() const;
    // The world's change callback: raises WorldDataChange (no payload), then asks for a save.
    void OnValueChanged();

    // Who is at the market today, the gang boss's offer and the thief's boxes; then the change
    // callback. Run by the night after the calendar has advanced, by a confinement and by a new world.
    void NpcStautsRecovery();
    // The gang boss's payload: three distinct items (every item but 101, 114 and 115) with 10
    // cards each; fewer when fewer items qualify.
    void InitialGangsCard();
    // The thief's payload: two boxes of five cards each and his price.
    void IntialBlindBox();
    // The same after the player paid fate or watched a video: dearer budgets only, logged.
    void IntialBlindBoxWithAD();

    // ---- Calendar, temperature and weather
    int32_t GameDays() const;
    // "周一" to "周日" for weekday 1 to 7, "错误" for any other value.
    std::string_view GameDate() const;
    // The rows of this week's weather and of the forecast; null (logged) when the table lacks it.
    const WeatherSetting* Weather() const;
    const WeatherSetting* PredictionWeather() const;
    bool IsInMarket() const;
    void SetIsInMarket(bool value);
    // The riot is under way.
    bool IsInBaoDong() const;
    void SetIsInBaoDong(bool value);
    int32_t TradeWithGangsthugsTimes() const;
    void SetTradeWithGangsthugsTimes(int32_t value);

    // One night (or the developer's extra day): AddGameDay, then AddGameDate.
    void DateUpdate(int32_t value);
    // The day counter + value, never above 100; the change callback.
    void AddGameDay(int32_t value);
    // The weekday + value, wrapping after Sunday; the temperature falls for value days; for a
    // single day the weekly jobs of the new weekday (Sunday: the paper; Monday: work events, the
    // new weather, price tracks, orders, one order refresh); the change callback.
    void AddGameDate(int32_t value);
    // A confinement of value days: day and weekday jump; when the week wrapped or the jump ends on
    // a Sunday, the paper; when it wrapped or ends on a Monday, work events, price tracks and one
    // order refresh. No temperature, weather, orders or callback: the confinement does those.
    void ConfimentDateUpdate(int32_t value);
    // Lowers the world temperature offset by value x the daily fall (701) truncated to a whole
    // number; the change callback.
    void UpdateWorldTemperatrue(int32_t value);
    // Puts next week's weather into force: the old weather's influence reversed, the new one's
    // applied once, both as weather; the change callback.
    virtual void WeatherUpdate();
    // Draws next week's weather (and the forecast) from the window around the world temperature.
    // Saves nothing.
    void WeatherInitial();

    // ---- Newspaper, price tracks and weekly orders
    // The weekly paper: next week's weather, then a new paper replaces last week's: the top story,
    // one drawn follow-up of each of last week's stories that has any, then filler stories up to
    // four printed (follow-ups marked hidden are not printed and leave room for a filler); a first
    // paper is the top story and four fillers. The kinds of last week's stories that may not repeat
    // are kept out of every later paper of the run. A follow-up whose row is missing is left out
    // (logged); a week whose top-story pick yields none has no top story (logged).
    virtual void NewsInitial();
    // The week's price tracks, one per item. Before the first paper every item gets a random week
    // around a random trend of -3..3; later, every item but twigs (115) moves from last week's
    // closing value towards the sum of this week's stories' pushes on it. The SSR card and the
    // item types 6 stay flat. With no tracks from last week nothing changes (logged).
    virtual void StockIntial();
    // Replaces the week's orders: four, or five with the daily pass, each for another client (the
    // gambler only while he is not released), with stars drawn by the weather, one to three lines
    // of distinct cards, their sale value and a bonus grade. A refresh (isAD) uses one of the
    // week's paid refreshes, never taking them below 0, and asks for a save (the calendar and a
    // new world save after their jobs). A line whose class offers no card the order does not
    // hold already is left out (logged).
    virtual void OrderIntial(bool isAD);
    // One order line of class 1 to 4: an SR, R or A card by the class's odds, and the count that
    // class asks of that card grade. None when the draw passes the odds, or the class has no row
    // or no count for the grade (logged).
    std::optional<ProtoBuf::ItemData> ReturnOrderItemProba(int32_t starValue) const;
    // The lines' sale value now: the sum of each card's sale price times its count; a card
    // without an item counts 0.
    float CheckOrderOraginMoney(const std::vector<ProtoBuf::ItemData>& lines) const;
    // A copy of the week's orders, and the paid refreshes left this week.
    std::vector<ProtoBuf::OrderData> OrderList() const;
    int32_t OrderRefreashTimes() const;
    // Today's offset of the item's price track: the track's entry at today's weekday (1 to 7);
    // 0 when the item has no track or the track has no such entry.
    float GetNewsInfluence(int32_t itemId) const;

    // ---- The blessing and work-event offers of a later model part, called by the run's start
    // and the night
    // A new run's blessing offers, held blessings and offered ones emptied.
    virtual void HaxInitial();
    // Today's work-event offers lapse at night.
    virtual void ClearTodayWorkingEvt();

protected:
    // The week's two work events.
    virtual void WorkingEventInitial();

private:
    ProtoBuf::WorldModel& World();
    const ProtoBuf::WorldModel& World() const;
    // True (logged once per ended run) while the run-ended latch is set.
    static bool Refused(std::string_view operation);
    void RollPresence(NpcProxy& npc, int32_t day, std::string_view weekday);
    void FillBlindBox(bool isAD);
    // The Monday jobs a night and a confinement share, before and after the weather.
    void RunMondayJobs(bool withWeatherAndOrders);

    // ---- Newspaper, price tracks and weekly orders
    // One order of the week, its client taken out of `clients`.
    ProtoBuf::OrderData DrawOrder(std::vector<int32_t>& clients) const;
    // A line of that class whose card differs from the earlier lines', drawn again while it does
    // not; none when the draw yields none or the class has no other card.
    std::optional<ProtoBuf::ItemData> DrawDistinctLine(int32_t lineClass, const std::vector<ProtoBuf::ItemData>& earlier) const;
};
