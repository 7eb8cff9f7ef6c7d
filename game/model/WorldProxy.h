#pragma once
#include "game/framework/NPCType.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/PasserType.h"
#include "game/model/PlotData.h"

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

    // ---- The blessing and work-event offers (SpecialEventManager's), called by the run's start
    // and the night
    // A new run's blessing offers, held blessings and offered ones emptied.
    virtual void HaxInitial();
    // Today's work-event offers lapse at night.
    virtual void ClearTodayWorkingEvt();

    // ---- Storylines: the gambler's stake, the warden's debt, the plots a night queues and the
    // characters' ending plots. The plots' actions reach the world through the data hub when they
    // run, so a plot may outlive this object. While the run-ended latch is set, the actions, the
    // bet and the queue's changes do nothing.
    //
    // The gambler's status: 0 idle, 1 stake held, 2 won double, 3 lost, 5 won fivefold, 6 released
    // (gone for the run). His payload is the stake (NpcPayload::ReadStake). The warden's status:
    // 0 no debt, 1 a loan is open; his payload is the debt in SSR cards as integer text.

    // The night's storyline plots, in order: the warden's debt plot when it falls due; the
    // gambler's result when he holds a stake, the night is not unpaid and a draw is above 0.3;
    // then the ending plots of the mode. Each one's id is queued as not yet played; a plot without
    // a row is left out (logged). True when the night is unpaid (the debt is due and cannot be
    // paid), which offers neither the gambler's result nor an ending plot.
    bool CheckPlot(std::vector<PlotData>& plotDataList);

    // Decides a held stake (status 1): fivefold with 714, double with 715 more, else lost; a win
    // with a stake of 10 or more SSR cards (in its first SSR entry) releases the gambler instead.
    void CheckGambelResult();
    // The plot of the gambler's status: a win plot (take the winnings or let them ride), a loss
    // plot (the stake is gone), the guard's release plot (no plot once played), else blank.
    PlotData GetGambelPlot() const;
    // Pays the stake back, every entry's count times `count`, through the event popup; no stake,
    // status 0, and favour -5 when it is 50 or less. Entries that would pay nothing are left out.
    void GetBackItem(int32_t count);
    // Lets the winnings ride: every count doubled (after a fivefold win too), status 1, favour +
    // the doubled cards. Entries of no cards are dropped from the stake.
    void ContinueBorrowItem();
    // Status 0, no stake.
    void GambelCountTurnNull();

    // The debt falls due tonight: the weekday is the warden's first day number and a loan is open.
    bool CheckBossResult() const;
    // The last SSR entry of the bag holds at least the debt.
    bool CheckIsPlayerCanPay() const;
    // The repayment plot when the player can pay, else the default plot whose choices are paying
    // what there is or refusing; either ends in confinement.
    PlotData GetBossPlot() const;
    // Full repayment: the debt's SSR cards leave the bag (an emptied entry goes), favour + twice
    // the debt, status 0, no debt.
    void BossCountTurnNull();
    // Pays what the bag holds (at most the debt) and is confined for the days still owed.
    void BossRepayment();
    // Refuses: confined for the whole debt, and the warden's favour falls by as many days.
    void BossRot();
    // After either choice of the default plot: status 0, no debt.
    void StartConfinement();

    // The queue of plots the night asked for and the player has not closed yet (an id may stand
    // twice), and the only-once plots played in this run.
    // Appends to the queue; no save (the night saves).
    void SetNotPlayedPlot(int32_t plotId);
    // Takes the first occurrence off the queue and asks for a save, so a closed plot is not
    // replayed after a restart.
    void PlotPlayed(int32_t plotId);
    bool IsNotPlayedPlotExist() const;
    // The queued plots in order, their actions rebuilt (GetPlot); ids without a row are left out.
    std::vector<PlotData> GetNotPlayedPlot() const;
    // The plot of that id with the actions of its storyline: the gambler's win and loss plots, the
    // warden's repayment and default plots, and the ending plots, whose first choice takes the
    // route (so a plot replayed after a restart does what it did when it was queued).
    PlotData GetPlot(int32_t id) const;
    // Records a played only-once plot and saves; nothing when it is recorded already.
    void SetOnlyOncePlot(int32_t id);
    bool IsOnlyOncePlotAlreadyExist(int32_t id) const;
    // The character's first-appearance plot, without actions.
    PlotData GetShowUpPlot(NPCType type) const;

    // The ending plots: the first choice takes the character's route (RoleData.endStatus). Gang
    // boss: normal 1, hard 5; warden: normal 3, hard 4; gambler: hard 6; thief: 2 in every mode.
    // A mode without the character's route gives the blank plot.
    PlotData GetGangsEndPlot() const;
    PlotData GetBossEndPlot() const;
    PlotData GetGamblerEndPlot() const;
    PlotData GetThiefEndPlot() const;
    // Whether the ending plot of the current mode was played in this run; in a mode without one,
    // whether plot id 0 was.
    bool CheckGangsEndPlotIsPlayed() const;
    bool CheckBossEndPlotIsPlayed() const;
    bool CheckGamblerEndPlotIsPlayed() const;
    bool CheckThiefEndPlotIsPlayed() const;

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

    // ---- Storylines
    // The character's storyline row of that condition; null when the character or row is missing.
    const PlotSetting* StoryRow(NPCType npc, std::string_view condition) const;
    // That row with its actions; no plot (logged) when it is missing.
    PlotData StoryPlot(NPCType npc, std::string_view condition) const;
    // The plot of `first` until it has been played in this run, then the plot of `repeat`.
    PlotData FirstOrRepeatPlot(NPCType npc, std::string_view first, std::string_view repeat) const;
    // The actions of a storyline row, from its character and condition.
    void AttachActions(PlotData& plot) const;
    // The character's ending plot of the current mode, when it has one in the normal or the hard
    // mode (as the flags say), else the blank plot.
    PlotData EndPlot(NPCType npc, bool inNormalMode, bool inHardMode) const;
    // Whether the character's plot of that condition was played; plot id 0 for no condition.
    bool EndPlotIsPlayed(NPCType npc, std::string_view condition) const;
    void OfferEndingPlots(std::vector<PlotData>& plots) const;
    int32_t Debt() const;
};
