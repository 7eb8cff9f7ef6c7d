/*
 * Keeps the saved world running: calendar, temperature and weather, the weekly paper with its
 * price tracks and orders, who is in the market, and the plots queued for the night. State lives
 * in the save's world model, reached through World(), and in the character proxies built over the
 * same save. DateUpdate drives the week. Sunday draws next week's weather and stories; Monday
 * makes that weather current, turns the stories into price tracks and draws orders by the weather,
 * so Sunday must come first. CheckPlot settles loan and stake, then queues plots whose callbacks
 * lead back into this class.
 */
#include "game/model/WorldProxy.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/TableReader.h"
#include "game/data/WeightedPick.h"
#include "game/framework/CardType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/OrderNpcType.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/GameModelType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/WeatherType.h"
#include "game/framework/WorldHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcPayload.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "proto/SaveData.pb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr int32_t kMaxDay = 100;  // the day counter stops here; the weekdays go on
constexpr int32_t kDaysPerWeek = 7;
constexpr std::array<std::string_view, kDaysPerWeek> kWeekdays = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
constexpr std::string_view kMonday = "周一";
constexpr std::string_view kSaturday = "周六";
constexpr std::string_view kSunday = "周日";
constexpr std::string_view kNoWeekday = "错误";

// Items the gang boss never offers: the SSR card, and coal and twigs.
constexpr std::array<int32_t, 3> kNotForGangs = {101, 114, 115};
constexpr int32_t kGangsOfferSize = 3;
constexpr int32_t kGangsOfferCount = 10;
constexpr int32_t kSSRItem = 101;
constexpr int32_t kTwigItem = 115;
constexpr float kAllSSRBudget = 500.f;  // a box of SSR cards
constexpr float kAllTwigBudget = 5.f;   // a box of twigs
constexpr float kMinPickBudget = 2.f;

// Callers add or multiply in 64 bits and narrow here, because overflowing a 32-bit signed sum
// would be undefined. 2147483647 + 1 comes out as 2147483647.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A world hidden value of the rule engine; 0, logged, when there is none.
float WorldValue(WorldHiddenValue key) {
    // A missing rule engine and a missing key end the same way, in the logged 0 below, so callers
    // need no check of their own.
    if (DataManager::DymanicProxy) {
        const auto& values = DataManager::DymanicProxy->WorldHiddenDic;
        if (const auto found = values.find(key); found != values.end()) return found->second;
    }
    eng::Log::Error("世界隐藏值{}不存在，按0计算", CommonUtil::ToInt32(key));
    return 0.f;
}

const WeatherSetting* WeatherRow(int32_t id) { return DataManager::ReturnSettingByid<WeatherSetting>(id); }

// The shares of the weathers in a window [lo, hi] over the four bands (widths from the bottom of
// the scale up), in the order the weathers are entered, which is from Sun upwards. A window
// inside one band gives that band 100; a window across bands gives each band its overlap.
OrderedMap<WeatherType, float> WeatherShares(float sun, float snow, float bigSnow, float storm, float lo, float hi) {
    // Running tops turn band widths into a scale. With widths 30, 30, 20, 20 the tops are 30, 60,
    // 80, 100, and the window [20, 50] gives Sun 30 - 20 = 10 and Snow 50 - 30 = 20, together the
    // window's 30.
    const float sunTop = sun, snowTop = sun + snow, bigSnowTop = sun + snow + bigSnow, stormTop = bigSnowTop + storm;
    OrderedMap<WeatherType, float> shares;
    auto has = [&shares](WeatherType weather) { return shares.Contains(weather); };

    // Finds the band that holds the low end and gives it the rest of that band. The value is
    // provisional: if the high end falls in the same band, the second step overwrites it with 100.
    // A low end exactly on a top belongs to the lower band, with share 0.
    if (sunTop >= lo) shares.Set(WeatherType::Sun, sunTop - lo);
    else if (snowTop >= lo) shares.Set(WeatherType::Snow, snowTop - lo);
    else if (bigSnowTop >= lo) shares.Set(WeatherType::BigSnow, bigSnowTop - lo);
    else shares.Set(WeatherType::Storm, stormTop - lo);

    constexpr float kWhole = 100.f;
    // From here on, has() tells where the window began, since only the starting band has been
    // entered so far. With lo at most hi, a window ending in the Sun band also began there.
    if (sunTop >= hi) {
        if (has(WeatherType::Sun)) shares.Set(WeatherType::Sun, kWhole);
    } else if (snowTop >= hi) {
        // Snow already entered means that the window lies wholly inside it; otherwise it began in
        // Sun and covers Snow from the bottom up to hi.
        shares.Set(WeatherType::Snow, has(WeatherType::Snow) ? kWhole : hi - sunTop);
    } else if (bigSnowTop >= hi) {
        if (has(WeatherType::BigSnow)) {
            shares.Set(WeatherType::BigSnow, kWhole);
        } else {
            // A window that began in Sun and ends in BigSnow spans Snow completely, so Snow counts
            // with its full width. One that began in Snow keeps the share from the first step.
            if (has(WeatherType::Sun)) shares.Set(WeatherType::Snow, snow);
            shares.Set(WeatherType::BigSnow, hi - snowTop);
        }
    } else if (has(WeatherType::Storm)) {
        shares.Set(WeatherType::Storm, kWhole);
    } else {
        if (has(WeatherType::Sun)) {
            shares.Set(WeatherType::Snow, snow);
            shares.Set(WeatherType::BigSnow, bigSnow);
        }
        // Also true after the Sun case above, which has just entered Snow; it then writes the same
        // width again. For a window that began in Snow, this is the line that enters BigSnow.
        if (has(WeatherType::Snow)) shares.Set(WeatherType::BigSnow, bigSnow);
        shares.Set(WeatherType::Storm, hi - bigSnowTop);  // not limited by the Storm band's top
    }
    return shares;
}

// How many cards of the price item the thief asks: (int)(100 / worth x 0.7), at least 1; 2 and
// 3 stay, 4 or more ask for 10. A worth of 0 (or no number) asks for 1.
int32_t ThiefPriceCount(float worth) {
    // Examples: worth 100 gives 0.7, cut to 0, so 1; worth 30 gives 2.33, so 2; worth 20 gives
    // 3.5, so 3; worth 15 gives 4.67, cut to 4, so 10.
    if (worth == 0.f) return 1;
    const float quotient = std::trunc(100.f / worth * 0.7f);
    // Written as a negation so that a NaN, which fails every comparison, also ends in 1; negative
    // quotients end here too.
    if (!(quotient > 1.f)) return 1;
    // Tested before the cast below, so a huge quotient from a tiny worth never reaches the
    // conversion to int, where it would be out of range.
    if (quotient >= 4.f) return 10;
    return static_cast<int32_t>(quotient);
}

// The item a pick falls back on when it reaches no candidate: the cheapest that the thief may put
// in a box (a positive weight), else the cheapest of all; first in item order among equals.
int32_t CheapestThiefCard() {
    const ItemProxy* best = nullptr;
    // Strictly better only: equal items do not replace the current best, which keeps the first in
    // item order. A weighted item beats an unweighted one whatever their worth.
    auto better = [](const ItemProxy& a, const ItemProxy& b) {
        const bool aWeighted = a.ThiefProba() > 0.f, bWeighted = b.ThiefProba() > 0.f;
        return aWeighted != bWeighted ? aWeighted : a.ItemWorth() < b.ItemWorth();
    };
    // Dereferences the rule engine without a check. FillBlindBox, from which this is reached, has
    // already returned when there is none.
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (!best || better(*item, *best)) best = item.get();
    return best ? best->id : 0;
}

// One card for a budget: a weighted pick by theft weight among the items it can pay for.
int32_t PickThiefCard(float budget) {
    // The weights are built in step with the candidates, so the picked index serves both lists.
    // The budget limits only which items take part; among those, the theft weight alone decides.
    const std::vector<ItemSetting> candidates = DataManager::Instance().ReturnAvailableListByScore(budget);
    std::vector<float> weights;
    float sum = 0.f;
    for (const ItemSetting& candidate : candidates) {
        weights.push_back(CommonUtil::ToFloat(candidate.thiefProba));
        sum += weights.back();
    }
    // A candidate whose id does not parse yields card 0.
    if (const std::optional<size_t> pick = WeightedPick::ByRunningTotal(weights, sum, GameRandom::Value()))
        return TableReader::ParseId(candidates[*pick].id).value_or(0);
    const int32_t fallback = CheapestThiefCard();
    eng::Log::Warn("小偷盲盒在预算{}内抽不到卡牌，放入最便宜的卡牌{}", budget, fallback);
    return fallback;
}

// One box of five cards, face down.
std::vector<NpcPayload::BoxCard> FillBox(float budget, bool isAD) {
    // Parentheses choose the constructor that takes a count and a value, giving BoxSize equal
    // cards.
    auto allOf = [](int32_t id) { return std::vector<NpcPayload::BoxCard>(NpcPayload::BoxSize, {id, false}); };
    // Exact comparison on purpose of the rule: only a budget of precisely 500 fills the box with
    // one card, while 499 goes through the normal picks.
    if (budget == kAllSSRBudget) return allOf(kSSRItem);
    // A box filled for an advert skips this shortcut, so a budget of 5 is then spent on ordinary
    // picks.
    if (!isAD && budget == kAllTwigBudget) return allOf(kTwigItem);
    std::vector<NpcPayload::BoxCard> box;
    for (size_t i = 0; i < NpcPayload::BoxSize; ++i) {
        // The five picks share one budget, and it is lifted back to 2 before each. With 10 to
        // spend and a first card scoring 9, the 1 left becomes 2 for the next pick; without the
        // floor, later picks would run on a spent or negative budget.
        budget = std::max(budget, kMinPickBudget);
        const int32_t id = PickThiefCard(budget);
        box.push_back({id, false});
        budget -= DataManager::Instance().ReturnSwitchItemScoreById(id);
    }
    return box;
}

// An item without a settings row or without a class reads as an empty class and so never becomes
// the price.
bool IsPriceClass(const ItemProxy& item) {
    const std::string classis = item.config ? item.config->classis.value_or("") : "";
    return classis == "SR" || classis == "SSR";
}

}  // namespace

// Keeps a pointer to the save without owning it, so the save must outlive this object. The
// character proxies are built at once over the same save.
WorldProxy::WorldProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) { InitialNpc(saveData); }

// Defined where NpcProxy.h is included, because destroying the owned character proxies needs the
// complete type.
WorldProxy::~WorldProxy() = default;

// The mutable accessor creates the world model when the save has none, so writers need no check.
// The const version reads defaults in that case, such as day 0 and weekday 0.
ProtoBuf::WorldModel& WorldProxy::World() { return *saveData->mutable_worldmodel(); }

const ProtoBuf::WorldModel& WorldProxy::World() const { return saveData->worldmodel(); }

// Called at the head of the steps that change the run. When it is true the caller must return
// before touching the save.
bool WorldProxy::Refused(std::string_view operation) { return DataManager::Instance().RefusedAfterRunEnd(operation); }

// ---- Characters and passers-by

void WorldProxy::InitialNpc(ProtoBuf::SaveData& save) {
    eng::Log::Info("woldProxy初始化");
    // Destroys the previous proxies, so pointers obtained earlier from GetNpc are dead after this.
    npcDic.Clear();
    for (const NpcCharacterSetting& row : DataManager::Instance().npcList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        // Each proxy gets a callback that captures this object, which therefore must stay at its
        // address for as long as the proxies live.
        npcDic.Set(static_cast<NPCType>(id), std::make_unique<NpcProxy>(id, save, [this] { OnValueChanged(); }));
    }
}

// Null when the table had no row for the character, which is why callers check. The proxy stays
// owned by npcDic.
NpcProxy* WorldProxy::GetNpc(NPCType type) const {
    const std::unique_ptr<NpcProxy>* npc = npcDic.Find(type);
    return npc ? npc->get() : nullptr;
}

// Rebuilt from the save on each call. The pointers lead into the save's own list, so writes
// through them are lasting, but they must not be kept across a change to that list.
OrderedMap<PasserType, ProtoBuf::PasserData*> WorldProxy::passerDic() const {
    OrderedMap<PasserType, ProtoBuf::PasserData*> passers;
    // Leaves early so that a mere lookup does not create a world model through the mutable
    // accessor.
    if (!saveData->has_worldmodel()) return passers;
    for (ProtoBuf::PasserData& passer : *saveData->mutable_worldmodel()->mutable_passerlist())
        passers.Set(static_cast<PasserType>(passer.type()), &passer);
    return passers;
}

// The common end of a change here and the callback of every character proxy. An ordinary one-day
// step passes through at least three times: for the day, the temperature and the date.
void WorldProxy::OnValueChanged() {
    EventCenter::Call(EventDef::WorldDataChange);
    DataManager::Instance().SaveData();
}

void WorldProxy::NpcStautsRecovery() {
    if (Refused("NpcStautsRecovery")) return;
    // Day and weekday are read once, so all characters are rolled against the same date.
    const int32_t day = GameDays();
    const std::string_view weekday = GameDate();
    for (const auto& [type, npc] : npcDic) RollPresence(*npc, day, weekday);
    for (const auto& [type, passer] : passerDic()) {
        const float r = GameRandom::Value();
        // Dorvane turns up on about one roll in ten, the other passers-by on about seven in ten,
        // each with a draw of its own.
        passer->set_isavailable(type == PasserType::Dorvane ? r < 0.1f : r <= 0.7f);
    }
    OnValueChanged();
}

void WorldProxy::RollPresence(NpcProxy& npc, int32_t day, std::string_view weekday) {
    // The first day a character may appear, counted in days of the run and not in weekdays.
    const bool arrived = day >= npc.ShowUpDay();
    bool present = false;
    bool workByChance = false;  // the gang boss and the guard offer their work event on a coin toss but on Sundays
    switch (npc.npcType) {
        case NPCType::Gangs:
            // Reset on every roll, even when he stays away on Saturday.
            npc.SetCurrentStatus(0);
            present = arrived && weekday != kSaturday;
            workByChance = true;
            break;
        case NPCType::Business:
            present = true;
            workByChance = true;
            break;
        case NPCType::Boss: present = arrived && weekday == kMonday; break;
        // The draw comes last, so it is made only when the day allows him at all; he then comes
        // about seven times in ten.
        case NPCType::Gambler: present = arrived && weekday != kMonday && GameRandom::Value() > 0.3f; break;
        case NPCType::Thief:
            // Only status 1 goes back to 0; any other status is carried over.
            if (npc.CurrentStatus() == 1) npc.SetCurrentStatus(0);
            present = arrived && weekday == kSaturday;
            break;
        // Returns before the presence flag is written, so these rows keep whatever they had.
        default: return;  // the role and rows of no market character
    }
    npc.SetIsShowUp(present);
    if (!present) return;
    // Moves a waiting event from 1 to 2. The boss, the gambler and the thief do so whenever
    // present; the two characters with workByChance need a Sunday or a draw of at most 0.5. Other
    // values are left alone, so an event already at 2 is not rolled again.
    if (npc.IsHaveWorkingEvt() == 1 && (!workByChance || weekday == kSunday || GameRandom::Value() <= 0.5f))
        npc.SetIsHaveWorkingEvt(2);
    // Goods are renewed only for a trader who is present, after the early return above; an absent
    // one keeps the old offer text.
    if (npc.npcType == NPCType::Gangs) InitialGangsCard();
    if (npc.npcType == NPCType::Thief) IntialBlindBox();
}

void WorldProxy::InitialGangsCard() {
    if (Refused("InitialGangsCard")) return;
    NpcProxy* gangs = GetNpc(NPCType::Gangs);
    if (!gangs || !DataManager::DymanicProxy) return;
    gangs->SetExtraCount("");
    std::vector<int32_t> candidates;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (std::find(kNotForGangs.begin(), kNotForGangs.end(), id) == kNotForGangs.end()) candidates.push_back(id);
    std::vector<NpcPayload::GangsCard> offer;
    // Draws without replacement: each pick leaves the candidates, so the three cards differ. With
    // only two candidates left in the table the loop stops at two and the shortage is logged.
    while (static_cast<int32_t>(offer.size()) < kGangsOfferSize && !candidates.empty()) {
        const auto pick = candidates.begin() + GameRandom::Range(0, static_cast<int32_t>(candidates.size()));
        // Copies the id before the erase below, which invalidates the iterator.
        offer.push_back({*pick, kGangsOfferCount});
        candidates.erase(pick);
    }
    if (static_cast<int32_t>(offer.size()) < kGangsOfferSize) eng::Log::Warn("彪哥可卖的卡牌只有{}种", offer.size());
    gangs->SetExtraCount(NpcPayload::WriteGangsOffer(offer));
}

void WorldProxy::IntialBlindBox() {
    if (Refused("IntialBlindBox")) return;
    FillBlindBox(false);
}

// Differs from the plain refill in the flag alone: it changes the budget asked for, skips the twig
// box and adds logging.
void WorldProxy::IntialBlindBoxWithAD() {
    if (Refused("IntialBlindBoxWithAD")) return;
    FillBlindBox(true);
}

void WorldProxy::FillBlindBox(bool isAD) {
    // Both refills meet here, after their own run-end check. The result is a single text in the
    // thief's ExtraCount that holds both boxes and the price.
    NpcProxy* thief = GetNpc(NPCType::Thief);
    if (!thief || !DataManager::DymanicProxy) return;
    thief->SetExtraCount("");
    if (isAD) eng::Log::Error("小偷卡牌初始化,价值为:{}", 100);
    NpcPayload::ThiefBoxes boxes;
    // Each box asks for its own budget, so the two may differ in value.
    for (int32_t number = 1; number <= 2; ++number) {
        const float budget = DataManager::Instance().ReturnThiefValue(isAD);
        if (isAD) eng::Log::Info("第{}套卡牌价值为:{}", number, budget);
        (number == 1 ? boxes.box1 : boxes.box2) = FillBox(budget, isAD);
    }
    if (isAD) eng::Log::Info("{}", NpcPayload::WriteThiefBoxes(boxes));

    // The price is one SR or SSR item, each equally likely. Its worth sets how many are asked:
    // worth 30 asks for 2.
    std::vector<const ItemProxy*> priced;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (IsPriceClass(*item)) priced.push_back(item.get());
    // Without such an item the boxes are still written, only with no price set.
    if (priced.empty()) {
        eng::Log::Error("没有SR或SSR卡牌，小偷的盲盒没有价格");
    } else {
        const ItemProxy* price = priced[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(priced.size())))];
        boxes.priceId = price->id;
        boxes.priceCount = ThiefPriceCount(price->ItemWorth());
        boxes.hasPrice = true;
    }
    const std::string payload = NpcPayload::WriteThiefBoxes(boxes);
    if (isAD) eng::Log::Info("{}", payload);
    thief->SetExtraCount(payload);
}

// ---- Calendar, temperature and weather

int32_t WorldProxy::GameDays() const { return World().day(); }

// Weekday 1 is Monday and 7 is Sunday. Any other number gives the error name, which equals no
// weekday, so no weekly job is triggered by it.
std::string_view WorldProxy::GameDate() const {
    const int32_t date = World().date();
    return date >= 1 && date <= kDaysPerWeek ? kWeekdays[static_cast<size_t>(date - 1)] : kNoWeekday;
}

const WeatherSetting* WorldProxy::Weather() const { return WeatherRow(World().weather()); }

// Holds Sunday's draw. After Monday's WeatherUpdate it names the same weather as the current one,
// until the next Sunday draws again.
const WeatherSetting* WorldProxy::PredictionWeather() const { return WeatherRow(World().predicnextweekweather()); }

bool WorldProxy::IsInMarket() const { return World().isinmarket(); }

// Sets the field only. Like the other plain setters below, it neither notifies nor saves, unlike
// the date steps.
void WorldProxy::SetIsInMarket(bool value) { World().set_isinmarket(value); }

bool WorldProxy::IsInBaoDong() const { return World().isinbaodong(); }

void WorldProxy::SetIsInBaoDong(bool value) { World().set_isinbaodong(value); }

int32_t WorldProxy::TradeWithGangsthugsTimes() const { return World().tradewithgangsthugstimes(); }

void WorldProxy::SetTradeWithGangsthugsTimes(int32_t value) { World().set_tradewithgangsthugstimes(value); }

// Moves two separate counters: the day of the run, which stops at 100, and the weekday, which
// keeps turning. At day 100 on a Saturday, one more day leaves 100 and gives Sunday.
void WorldProxy::DateUpdate(int32_t value) {
    if (Refused("DateUpdate")) return;
    AddGameDay(value);
    AddGameDate(value);
}

void WorldProxy::AddGameDay(int32_t value) {
    if (Refused("AddGameDay")) return;
    // The sum is formed in 64 bits before the cap: 98 + 5 is cut to 100.
    World().set_day(Clamped(std::min<int64_t>(static_cast<int64_t>(World().day()) + value, kMaxDay)));
    OnValueChanged();
}

void WorldProxy::AddGameDate(int32_t value) {
    if (Refused("AddGameDate")) return;
    const int64_t sum = static_cast<int64_t>(World().date()) + value;
    // Shifting by one before and after the remainder keeps Sunday at 7 and not 0: 6 + 1 = 7 stays,
    // 7 + 1 = 8 gives 7 % 7 + 1 = 1, Monday. Sums below 1 are stored as they are and then have no
    // weekday name.
    World().set_date(Clamped(sum < 8 ? sum : (sum - 1) % kDaysPerWeek + 1));
    // Must precede the weekly jobs: on a Sunday NewsInitial draws the weather from this offset, so
    // it has to include today's fall.
    UpdateWorldTemperatrue(value);
    // A step of several days runs no weekly job, even when it lands on a Sunday or Monday.
    if (value > 1) {
        eng::Log::Info("应该不会进入了");
    } else if (GameDate() == kSunday) {
        NewsInitial();
    } else if (GameDate() == kMonday) {
        RunMondayJobs(true);
    }
    OnValueChanged();
}

// The date step for several days at once. Unlike AddGameDate it leaves the temperature alone and
// does not itself call OnValueChanged.
void WorldProxy::ConfimentDateUpdate(int32_t value) {
    if (Refused("ConfimentDateUpdate")) return;
    World().set_day(Clamped(std::min<int64_t>(static_cast<int64_t>(World().day()) + value, kMaxDay)));
    const int64_t sum = static_cast<int64_t>(World().date()) + value;
    // True when the step passes the end of the week. Friday plus 5 is 5 + 5 = 10, stored as 9 % 7
    // + 1 = 3, Wednesday; Sunday and Monday were both skipped over, so both sets of jobs are made
    // up for, once, however many weeks went by.
    const bool wrapped = sum > kDaysPerWeek;
    World().set_date(Clamped(wrapped ? (sum - 1) % kDaysPerWeek + 1 : sum));
    // News before the Monday jobs, because StockIntial builds its targets from the new stories.
    if (wrapped || GameDate() == kSunday) NewsInitial();
    // Weather and orders are left out: NewsInitial may have drawn a new prediction, but the
    // current weather and the order list stay as they were.
    if (wrapped || GameDate() == kMonday) RunMondayJobs(false);
}

// The order counts: WeatherUpdate has to come before OrderIntial, whose star draw reads the
// current weather. The refresh allowance is then set to 1, not added to, so unused refreshes do
// not pile up.
void WorldProxy::RunMondayJobs(bool withWeatherAndOrders) {
    WorkingEventInitial();
    if (withWeatherAndOrders) WeatherUpdate();
    StockIntial();
    if (withWeatherAndOrders) OrderIntial(false);
    World().set_thisweekcanrefreashordertimes(1);
}

void WorldProxy::UpdateWorldTemperatrue(int32_t value) {
    if (Refused("UpdateWorldTemperatrue")) return;
    // The daily fall is a whole number: 1.9 lowers the offset by 1 a day.
    const int64_t dailyFall = CommonUtil::ToInt32(WorldValue(WorldHiddenValue::WorldTempDvalue));
    // The field is an offset that WeatherInitial adds to the starting temperature. From -10, a
    // fall of 1 over 3 days gives -13.
    World().set_curworldtemperature(Clamped(World().curworldtemperature() - dailyFall * value));
    OnValueChanged();
}

void WorldProxy::WeatherUpdate() {
    if (Refused("WeatherUpdate")) return;
    DymanicProxy* rules = DataManager::DymanicProxy.get();
    // The old influence is taken back while the id still names the old weather; after the next
    // assignment Weather() would return the new row, and the old effect would stay in force beside
    // the new one.
    if (const WeatherSetting* old = Weather(); old && rules) rules->ReduceInfluence(old->influence, true);
    World().set_weather(World().nextweekweather());
    // Removed and added even when the same weather follows itself, so it counts once. A missing
    // row skips only its own half, and the id moves on regardless.
    if (const WeatherSetting* now = Weather(); now && rules) rules->AddInfluence(now->influence, 1, true);
    OnValueChanged();
}

void WorldProxy::WeatherInitial() {
    if (Refused("WeatherInitial")) return;
    // Centre of the window: the starting value plus the offset that UpdateWorldTemperatrue lowers
    // day by day, so the window slides down the scale as the run goes on.
    const float base = WorldValue(WorldHiddenValue::InitialWorldTempValue) + static_cast<float>(World().curworldtemperature());
    const float window = WorldValue(WorldHiddenValue::WeatherRegion);
    // The ends become whole numbers before they are laid over the bands: centre 50 and width 30
    // give 35 to 65.
    const float lo = static_cast<float>(CommonUtil::ToInt32(base - 0.5f * window));
    const float hi = static_cast<float>(CommonUtil::ToInt32(base + 0.5f * window));
    const OrderedMap<WeatherType, float> shares =
        WeatherShares(WorldValue(WorldHiddenValue::SunRegion), WorldValue(WorldHiddenValue::SnowRegion),
                      WorldValue(WorldHiddenValue::BigSnowRegion), WorldValue(WorldHiddenValue::StromRegion), lo, hi);
    std::vector<WeatherType> weathers;
    std::vector<float> weights;
    for (const auto& [weather, share] : shares) {
        weathers.push_back(weather);
        weights.push_back(share);
    }
    // No hit (the shares fall short of the window) keeps last week's draw.
    if (const std::optional<size_t> pick = WeightedPick::ByShares(weights, window, GameRandom::Value()))
        World().set_nextweekweather(static_cast<int32_t>(weathers[*pick]));
    // Set after the draw on either path, so the forecast matches what Monday will bring, even when
    // the old draw was kept.
    World().set_predicnextweekweather(World().nextweekweather());
}

// ---- The weekly jobs of later model parts

void WorldProxy::WorkingEventInitial() { SpecialEventManager::Instance().WorkingEventInitial(); }

// ---- The blessing and work-event offers, which SpecialEventManager carries

void WorldProxy::HaxInitial() { SpecialEventManager::Instance().HaxInitial(); }

void WorldProxy::ClearTodayWorkingEvt() { SpecialEventManager::Instance().ClearTodayWorkingEvt(); }

// ---- Newspaper, price tracks and weekly orders

namespace {

constexpr size_t kPrintedStories = 4;  // stories printed below the top story
constexpr int32_t kSSRItemType = 1;    // the two item types whose prices do not move
constexpr int32_t kFlatItemType = 6;
constexpr size_t kWeekdayOffsets = 6;  // Monday to Saturday
constexpr int32_t kOrdersWithPass = 5;
constexpr int32_t kOrdersWithoutPass = 4;

// Null for an unknown id, without a log entry; callers leave such a story out or log it
// themselves.
const NewsSetting* NewsRow(int32_t id) {
    const SettingDic<NewsSetting>& rows = DataManager::Instance().newsDic;
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
}

// A uniform whole number from lo to hi, both included.
int32_t UniformBetween(int32_t lo, int32_t hi) { return GameRandom::Range(lo, Clamped(static_cast<int64_t>(hi) + 1)); }

bool HasFlatTrack(const ItemProxy& item) { return item.ItemType() == kSSRItemType || item.ItemType() == kFlatItemType; }

// A story's push on its item's price: "low,high" gives a whole number between the two, both
// included; a single number is itself.
int32_t StoryPush(const NewsSetting& story) {
    // "-2,1" gives one of -2, -1, 0 and 1. Every call draws anew, so the result is the story's
    // push for this one use and not a fixed property.
    const std::vector<std::string_view> ends = GrammarText::Split(CommonUtil::Text(story.influenceRate).View(), ',');
    if (ends.size() == 2) return UniformBetween(CommonUtil::ToInt32(ends[0]), CommonUtil::ToInt32(ends[1]));
    return CommonUtil::ToInt32(story.influenceRate);
}

// The week's target of an item: the pushes of this week's stories about it, added.
int32_t TrackTarget(int32_t itemId) {
    // Stories pushing 2 and -1 give a target of 1. An item without stories gets 0, so its track
    // ends the week back at no offset.
    int64_t target = 0;
    for (const NewsSetting* story : DataManager::Instance().ReturnThisItemNews(itemId)) target += StoryPush(*story);
    return Clamped(target);
}

// Appends without looking for an older track of the item; StockIntial empties the list first. The
// position of a value matters, since GetNewsInfluence uses the weekday as its index.
void AddTrack(ProtoBuf::PaperData& paper, const ItemProxy& item, std::vector<int32_t> values) {
    ProtoBuf::StockData& track = *paper.add_thisweekstocklist();
    track.set_itemid(item.id);
    track.set_itemtype(item.ItemType());
    track.mutable_perdayvaluelist()->Add(values.begin(), values.end());
}

// [first, six offsets each drawn from lo..hi, last].
std::vector<int32_t> MovingTrack(int32_t first, int32_t lo, int32_t hi, int32_t last) {
    // Eight values, so that index 1 is Monday, 6 is Saturday and 7 is Sunday; index 0 holds the
    // starting point. Changing the count would shift the day each offset belongs to.
    std::vector<int32_t> values{first};
    for (size_t day = 0; day < kWeekdayOffsets; ++day) values.push_back(UniformBetween(lo, hi));
    values.push_back(last);
    return values;
}

// Where an order line's draw lands: the first grade whose bound the draw does not pass.
struct GradeOdds {
    // Bounds are running sums on a scale of 0 to 1, so one draw walked through them in order finds
    // its grade.
    CardType grade;
    float upTo;
};

// Percentages 10, 30 and 60 become the bounds 0.1, 0.4 and 1.0. The order SR, R, A is part of the
// meaning, as each bound includes the grades before it.
std::array<GradeOdds, 3> OddsOf(const OrderItemProbaSetting& row) {
    const float sr = CommonUtil::ToFloat(row.SRProba), r = CommonUtil::ToFloat(row.RProba), a = CommonUtil::ToFloat(row.AProba);
    return {{{CardType::SR, sr / 100.f}, {CardType::R, (sr + r) / 100.f}, {CardType::A, (sr + r + a) / 100.f}}};
}

const std::vector<int32_t>& CardsOf(CardType grade) {
    return grade == CardType::SR ? SettingConstant::SRList : grade == CardType::R ? SettingConstant::RList : SettingConstant::AList;
}

// How many cards of that grade a line of that class asks for; none when the class asks none.
const int32_t* LineCount(int32_t lineClass, CardType grade) {
    // Null means that the class or the grade has no entry. The pointer leads into the settings
    // table and is not the caller's to free.
    const OrderedMap<CardType, int32_t>* counts = SettingConstant::StarWithItemCountDic.Find(lineClass);
    return counts ? counts->Find(grade) : nullptr;
}

bool HasCard(const std::vector<ProtoBuf::ItemData>& lines, int32_t id) {
    return std::any_of(lines.begin(), lines.end(), [id](const ProtoBuf::ItemData& line) { return line.id() == id; });
}

// Whether a line of that class can still draw a card that no earlier line holds: some grade it
// reaches with a chance above 0, and asks a count of, has such a card.
bool ClassHasOtherCard(int32_t lineClass, const std::vector<ProtoBuf::ItemData>& earlier) {
    // Guards the redraw loop of DrawDistinctLine: if every card that the class can reach were
    // already taken, that loop would never end.
    const SettingDic<OrderItemProbaSetting>& rows = DataManager::Instance().orderItemProbaDic;
    const auto row = rows.find(lineClass);
    if (row == rows.end()) return false;
    float below = 0.f;
    for (const GradeOdds& odds : OddsOf(*row->second)) {
        // A grade can be reached only if its stretch of the scale has width below 1. With bounds
        // 0.1, 0.1 and 1.0 the second grade has none, so its unused cards must not count as a way
        // out.
        const bool reached = std::min(odds.upTo, 1.f) > below;
        below = std::max(below, odds.upTo);
        if (!reached || !LineCount(lineClass, odds.grade)) continue;
        const std::vector<int32_t>& cards = CardsOf(odds.grade);
        if (std::any_of(cards.begin(), cards.end(), [&earlier](int32_t id) { return !HasCard(earlier, id); })) return true;
    }
    return false;
}

// The classes of an order's lines by its stars; no line for any other star count.
std::vector<int32_t> LineClasses(int32_t stars) {
    // The classes add up to the stars: 5 is 2 + 2 + 1 or 3 + 1 + 1, and 6 is 2 + 2 + 2, 3 + 2 + 1
    // or 4 + 1 + 1.
    switch (stars) {
        case 1: return {1};
        case 2: return {2};
        case 3: return {2, 1};
        case 4: return GameRandom::Value() <= 0.5f ? std::vector<int32_t>{2, 2} : std::vector<int32_t>{3, 1};
        case 5: return GameRandom::Value() <= 0.5f ? std::vector<int32_t>{2, 2, 1} : std::vector<int32_t>{3, 1, 1};
        case 6: {
            // One draw serves both tests, which gives the three splits about 30, 40 and 30
            // percent.
            const float r = GameRandom::Value();
            if (r <= 0.3f) return {2, 2, 2};
            if (r <= 0.7f) return {3, 2, 1};
            return {4, 1, 1};
        }
        default: return {};
    }
}

// An order's stars: the rows walked in table order by their percentage for this weather; 0 when
// the draw passes them all.
int32_t DrawStars(int32_t weather) {
    const std::vector<OrderStarProbaSetting>& rows = DataManager::Instance().orderStarProbaList;
    std::vector<float> weights;
    for (const OrderStarProbaSetting& row : rows) {
        // The percentages stand in one text indexed by the weather number from 0: with "40|30|20",
        // weather 1 reads 30. A weather beyond the text weighs 0 instead of dropping the row, so
        // weights and rows keep the same index.
        const std::vector<std::string_view> byWeather = GrammarText::Split(CommonUtil::Text(row.weatherProba).View(), '|');
        const bool known = weather >= 0 && static_cast<size_t>(weather) < byWeather.size();
        weights.push_back(known ? CommonUtil::ToFloat(byWeather[static_cast<size_t>(weather)]) : 0.f);
    }
    // The walk is measured against 100, not against the sum, so rows adding up to 90 leave about
    // one draw in ten without stars.
    const std::optional<size_t> pick = WeightedPick::ByShares(weights, 100.f, GameRandom::Value());
    return pick ? TableReader::ParseId(rows[*pick].id).value_or(0) : 0;
}

// One follow-up drawn for each of last week's stories that has any; `visible` counts those
// that are printed.
std::vector<ProtoBuf::NewsData> FollowUpNews(const google::protobuf::RepeatedPtrField<ProtoBuf::NewsData>& lastWeek, int32_t& visible) {
    std::vector<ProtoBuf::NewsData> followUps;
    for (const ProtoBuf::NewsData& story : lastWeek) {
        const NewsSetting* row = NewsRow(story.newsid());
        if (!row || CommonUtil::Text(row->nextNewsId).Empty()) continue;
        const std::vector<std::string_view> ids = GrammarText::Split(*row->nextNewsId, '|');
        // Each id in the list is equally likely: "12|15|20" gives each a third.
        const std::string_view id = ids[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(ids.size())))];
        const std::optional<int32_t> followId = TableReader::ParseId(std::string(id));
        const NewsSetting* followUp = followId ? NewsRow(*followId) : nullptr;
        if (!followUp) {
            eng::Log::Warn("新闻{}的后续新闻“{}”不存在，跳过", story.newsid(), id);
            continue;
        }
        followUps.push_back(DataManager::NewsOf(*followUp));
        eng::Log::Info("存在后续新闻{}", CommonUtil::Text(followUp->content).View());
        // A hidden follow-up joins the paper and can move prices, but takes up no printed place.
        if (!CommonUtil::ToBool(followUp->isHidden)) ++visible;
    }
    return followUps;
}

// Grade 0 about 60 percent of the time, grades 1 and 2 about 20 percent each, from a single draw.
int32_t BonusGrade() {
    const float r = GameRandom::Value();
    return r <= 0.6f ? 0 : r <= 0.8f ? 1 : 2;
}

}  // namespace

void WorldProxy::NewsInitial() {
    if (Refused("NewsInitial")) return;
    WeatherInitial();
    ProtoBuf::WorldModel& world = World();
    // A reference into the list that is replaced at the end. It must be read fully before that,
    // which is why the new paper is gathered in a separate vector.
    const auto& lastWeek = world.thisweeknews().thisweeknewslist();
    for (const ProtoBuf::NewsData& story : lastWeek) {
        const NewsSetting* row = NewsRow(story.newsid());
        const auto& used = world.isnorepeatnewslist();
        // Notes the type of each story that may not repeat, once per type, before any new story is
        // drawn. Stories whose row no longer exists are passed over.
        if (row && !CommonUtil::ToBool(row->isRepeat) && std::find(used.begin(), used.end(), story.newstypeid()) == used.end())
            world.add_isnorepeatnewslist(story.newstypeid());
    }

    std::vector<ProtoBuf::NewsData> paper;
    if (std::optional<ProtoBuf::NewsData> top = DataManager::Instance().ReturnTopNews()) paper.push_back(*top);
    else eng::Log::Warn("没有可选的头条新闻，本周报纸没有头条");
    int32_t visible = 0;
    if (!lastWeek.empty()) {
        const std::vector<ProtoBuf::NewsData> followUps = FollowUpNews(lastWeek, visible);
        paper.insert(paper.end(), followUps.begin(), followUps.end());
    }
    // Fills up to four printed stories: one visible follow-up leaves three to draw. Follow-ups are
    // not cut, so more than four simply means no fillers. The top story is not counted.
    if (visible < static_cast<int32_t>(kPrintedStories)) {
        const std::vector<ProtoBuf::NewsData> fillers = DataManager::Instance().ReturnNews(static_cast<int32_t>(kPrintedStories) - visible);
        paper.insert(paper.end(), fillers.begin(), fillers.end());
    }
    auto& stories = *world.mutable_thisweeknews()->mutable_thisweeknewslist();
    // Only now may last week's stories go; lastWeek refers to this same list. Saving is left to
    // the caller.
    stories.Clear();
    stories.Add(paper.begin(), paper.end());
}

void WorldProxy::StockIntial() {
    if (Refused("StockIntial") || !DataManager::DymanicProxy) return;
    ProtoBuf::PaperData& paper = *World().mutable_thisweeknews();
    const auto& items = DataManager::DymanicProxy->itemDic;

    // An empty story list marks the first week, when there are neither pushes nor closing values
    // to work from.
    if (paper.thisweeknewslist().empty()) {  // the first week: a random trend for every item
        paper.clear_thisweekstocklist();
        for (const auto& [id, item] : items) {
            // For trend 2 and spread 1 the track starts at 2, draws six days from -1 to 3 and ends
            // at 0. The range always includes 0, so prices can move to both sides of the trend.
            const int32_t trend = UniformBetween(-3, 3), spread = UniformBetween(0, 1);
            AddTrack(paper, *item,
                     HasFlatTrack(*item) ? std::vector<int32_t>(8, 0)
                                         : MovingTrack(trend, std::min(trend, 0) - spread, std::max(trend, 0) + spread, 0));
        }
        return;
    }

    if (paper.thisweekstocklist().empty()) {
        eng::Log::Error("上周股市为空，请检查逻辑");
        return;
    }
    // Last week's Sunday values are copied out before the list is cleared below, since they are
    // where the new tracks start.
    std::unordered_map<int32_t, int32_t> closing;
    for (const ProtoBuf::StockData& track : paper.thisweekstocklist())
        closing[track.itemid()] = track.perdayvaluelist_size() > 7 ? track.perdayvaluelist(7) : 0;
    paper.clear_thisweekstocklist();
    for (const auto& [id, item] : items) {
        // Twigs get no track after the first week, so GetNewsInfluence finds none and gives 0.
        if (id == kTwigItem) continue;
        const int32_t from = closing.count(id) ? closing.at(id) : 0;
        const int32_t target = TrackTarget(id);
        // Held in 64 bits so that adding it to or taking it from an extreme target cannot overflow
        // before Clamped.
        const int64_t spread = UniformBetween(0, 2);
        std::vector<int32_t> values;
        if (HasFlatTrack(*item)) {
            // Start and target sit at indexes 0 and 9, while the weekdays 1 to 7 all read 0, so
            // the price of such an item does not move.
            values.assign(10, 0);
            values.front() = from;
            values.back() = target;
        } else if (target < from) {
            // Falling week: from 3 to -1 with spread 1, the six days are drawn between -2 and 3
            // and Sunday is -1.
            values = MovingTrack(from, Clamped(target - spread), from, target);
        } else {
            // Rising or level week: from -1 to 2 with spread 2, the days lie between -1 and 4.
            // With equal ends, the days stay from the start up to the spread above it.
            values = MovingTrack(from, from, Clamped(target + spread), target);
        }
        AddTrack(paper, *item, std::move(values));
    }
}

float WorldProxy::GetNewsInfluence(int32_t itemId) const {
    const ProtoBuf::WorldModel& world = World();
    for (const ProtoBuf::StockData& track : world.thisweeknews().thisweekstocklist()) {
        if (track.itemid() != itemId) continue;
        const int32_t today = world.date();
        // The weekday itself is the index, so Monday reads 1. A weekday outside the track gives 0,
        // as does an item without a track.
        return today >= 0 && today < track.perdayvaluelist_size() ? static_cast<float>(track.perdayvaluelist(today)) : 0.f;
    }
    return 0.f;
}

void WorldProxy::OrderIntial(bool isAD) {
    if (Refused("OrderIntial")) return;
    // The pool of clients for this set of orders. DrawOrder removes the one it uses, so no client
    // orders twice, and the pool must hold at least as many clients as orders drawn.
    std::vector<int32_t> clients;
    for (const auto& client : EnumEntries<OrderNpcType>()) clients.push_back(CommonUtil::ToInt32(client.value));
    // Once released, the gambler is out of the pool and can place no order.
    if (const NpcProxy* gambler = GetNpc(NPCType::Gambler); gambler && gambler->CurrentStatus() == NpcProxy::GamblerReleased)
        std::erase(clients, CommonUtil::ToInt32(OrderNpcType::Gambel));
    const bool hasPass = DataManager::PlayerProxy && DataManager::PlayerProxy->IsBuyHappyCard();

    auto& orders = *World().mutable_orderlist();
    orders.Clear();
    for (int32_t count = hasPass ? kOrdersWithPass : kOrdersWithoutPass; count > 0; --count) *orders.Add() = DrawOrder(clients);
    if (!isAD) return;  // Monday and a new world save after their jobs
    // Only a refresh by advert spends the allowance, and never below 0; the weekly draw has its
    // allowance set by RunMondayJobs afterwards.
    if (World().thisweekcanrefreashordertimes() > 0)
        World().set_thisweekcanrefreashordertimes(World().thisweekcanrefreashordertimes() - 1);
    DataManager::Instance().SaveData();
}

ProtoBuf::OrderData WorldProxy::DrawOrder(std::vector<int32_t>& clients) const {
    // Reads the current weather, so on Mondays the new weather must already be in place.
    const int32_t stars = DrawStars(World().weather());
    std::vector<ProtoBuf::ItemData> lines;
    // Earlier lines are handed on so that an order asks for each card once. A line that finds no
    // card is dropped, so an order can have fewer lines than its stars suggest, and with 0 stars
    // it has none.
    for (const int32_t lineClass : LineClasses(stars))
        if (std::optional<ProtoBuf::ItemData> line = DrawDistinctLine(lineClass, lines)) lines.push_back(*line);

    ProtoBuf::OrderData order;
    order.mutable_needitemlist()->Add(lines.begin(), lines.end());
    // Worked out once and stored with the order, so later price changes do not alter it.
    order.set_money(CheckOrderOraginMoney(lines));
    order.set_addrate(BonusGrade());
    const auto client = clients.begin() + GameRandom::Range(0, static_cast<int32_t>(clients.size()));
    // The list must not be empty here. The id is read before the erase makes the iterator invalid.
    order.set_ordernpctype(*client);
    clients.erase(client);
    order.set_startcount(stars);
    order.set_iscomplete(false);
    return order;
}

std::optional<ProtoBuf::ItemData> WorldProxy::DrawDistinctLine(int32_t lineClass, const std::vector<ProtoBuf::ItemData>& earlier) const {
    // Redraws the whole line, grade included, until its card is new. A draw without a line ends
    // the loop as well and is passed on as none.
    std::optional<ProtoBuf::ItemData> line = ReturnOrderItemProba(lineClass);
    while (line && HasCard(earlier, line->id())) {
        if (!ClassHasOtherCard(lineClass, earlier)) {
            eng::Log::Warn("委托第{}档没有别的卡牌可选，这一行略去", lineClass);
            return std::nullopt;
        }
        line = ReturnOrderItemProba(lineClass);
    }
    return line;
}

std::optional<ProtoBuf::ItemData> WorldProxy::ReturnOrderItemProba(int32_t starValue) const {
    const OrderItemProbaSetting* row = DataManager::ReturnSettingByid<OrderItemProbaSetting>(starValue);
    if (!row) return std::nullopt;
    // A single draw picks the grade: with bounds 0.1, 0.4 and 1.0, a draw of 0.25 passes the first
    // and stops at the second, R.
    const float r = GameRandom::Value();
    for (const GradeOdds& odds : OddsOf(*row)) {
        if (r > odds.upTo) continue;
        const int32_t* count = LineCount(starValue, odds.grade);
        if (!count) {
            eng::Log::Error("委托第{}档没有{}卡的数量", starValue, EnumName(odds.grade));
            return std::nullopt;
        }
        const std::vector<int32_t>& cards = CardsOf(odds.grade);
        ProtoBuf::ItemData line;
        line.set_id(cards[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(cards.size())))]);
        line.set_itemcount(*count);
        return line;
    }
    // Reached when the draw is above the last bound, which can happen when the percentages add up
    // to less than 100.
    return std::nullopt;
}

// Two cards at 3.5 and one at 10 give 17. A card unknown to the rule engine adds nothing.
float WorldProxy::CheckOrderOraginMoney(const std::vector<ProtoBuf::ItemData>& lines) const {
    float money = 0.f;
    for (const ProtoBuf::ItemData& line : lines) {
        const ItemProxy* item = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(line.id()) : nullptr;
        if (item) money += item->SellPrice() * static_cast<float>(line.itemcount());
    }
    return money;
}

// Returns copies, so changing them does not change the save.
std::vector<ProtoBuf::OrderData> WorldProxy::OrderList() const { return {World().orderlist().begin(), World().orderlist().end()}; }

int32_t WorldProxy::OrderRefreashTimes() const { return World().thisweekcanrefreashordertimes(); }

// ---- Storylines: the gambler's stake, the warden's debt, the plot queue and the ending plots

namespace {

// The two win statuses double as payout factors: AttachActions passes the status to GetBackItem as
// the multiplier, so 2 and 5 cannot be renumbered freely.
constexpr int32_t kGamblerIdle = 0, kStakeHeld = 1, kWonDouble = 2, kLost = 3, kWonFivefold = 5, kReleased = NpcProxy::GamblerReleased;
constexpr int32_t kNoDebt = 0, kLoanOpen = 1;
constexpr int32_t kFivefold = 5;
constexpr int64_t kReleasingSSRPayout = 50;  // a win paying this many SSR cards releases the gambler
constexpr float kBetDecidedAbove = 0.3f;     // a night decides a held stake when its draw is above this
constexpr int32_t kFullLike = 100;
constexpr int32_t kLowLike = 50;  // at or below this, taking the winnings costs favour
constexpr int32_t kTakeWinningsLike = -5;

constexpr std::string_view kNormalEnding = "普通结局";
constexpr std::string_view kHardEnding = "困难结局";

// The route that confirming a character's ending plot takes.
struct EndingRoute {
    NPCType npc;
    std::string_view condition;
    int32_t endStatus;
};
// Looked up by character and condition together, and each pair stands here once. A new ending
// needs a row here, or confirming its plot sets no end status.
constexpr EndingRoute kEndingRoutes[] = {
    {NPCType::Gangs, kNormalEnding, 1}, {NPCType::Thief, kNormalEnding, 2}, {NPCType::Boss, kNormalEnding, 3},
    {NPCType::Boss, kHardEnding, 4},    {NPCType::Gangs, kHardEnding, 5},   {NPCType::Gambler, kHardEnding, 6},
};

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The plot of a character's plot dictionary under that key; null when there is none.
const PlotSetting* Row(const std::map<std::string, const PlotSetting*>& plots, std::string_view key) {
    // The map compares by std::string, so the view has to be copied into one for the search.
    const auto found = plots.find(std::string(key));
    return found == plots.end() ? nullptr : found->second;
}

int32_t PlotId(const PlotSetting& row) { return CommonUtil::ToInt32(row.id); }

GameModelType Mode() {
    return static_cast<GameModelType>(DataManager::RoleProxy ? CommonUtil::ToInt32(DataManager::RoleProxy->GameModel()) : -1);
}

// The count of the last SSR entry of the bag, 0 when there is none.
int32_t LastSSRCount() {
    if (!DataManager::RoleProxy) return 0;
    const std::vector<int32_t> counts = DataManager::RoleProxy->EntryCounts(kSSRItem);
    return counts.empty() ? 0 : counts.back();
}

// Runs an action on the hub's world when the plot closes; nothing while there is none.
template <class Action>
std::function<void()> OnWorld(Action action) {
    // Looks the world up when the plot closes and captures none, so a callback that outlives the
    // world it was built in does not hold a dead pointer.
    return [action] {
        if (DataManager::WorldProxy) action(*DataManager::WorldProxy);
    };
}

// The ending plot's condition in the current mode; empty in a mode without the character's route.
std::string_view EndingCondition(bool inNormalMode, bool inHardMode) {
    // The two flags say in which modes the character has a route. For the gambler, false and true
    // give the hard ending in hard mode and nothing in normal mode.
    const GameModelType mode = Mode();
    if (inNormalMode && mode == GameModelType::普通模式) return kNormalEnding;
    if (inHardMode && mode == GameModelType::困难模式) return kHardEnding;
    return {};
}

std::function<void()> TakeRoute(int32_t endStatus) {
    return [endStatus] {
        // Checked when the player confirms, not when the plot is built, as the run may have ended
        // in between.
        if (DataManager::Instance().RefusedAfterRunEnd("SetEndStatus") || !DataManager::RoleProxy) return;
        eng::Log::Info("选择结局路线{}", endStatus);
        DataManager::RoleProxy->SetEndStatus(endStatus);
    };
}

}  // namespace

bool WorldProxy::CheckPlot(std::vector<PlotData>& plotDataList) {
    plotDataList.clear();
    if (Refused("CheckPlot")) return false;
    bool unpaid = false;
    if (CheckBossResult()) {
        // The boss cannot be null here, because CheckBossResult is true only when he exists.
        eng::Log::Error("欠{}", GetNpc(NPCType::Boss)->ExtraCount());
        // An unpaid debt takes over the night: it holds back both the gambler's result and the
        // ending plots.
        unpaid = !CheckIsPlayerCanPay();
        plotDataList.push_back(GetBossPlot());
    }
    const NpcProxy* gambler = GetNpc(NPCType::Gambler);
    // The draw stands last, so it is made only for a held stake on a night without an unpaid debt.
    // About three nights in ten leave the stake undecided.
    if (gambler && gambler->CurrentStatus() == kStakeHeld && !unpaid && GameRandom::Value() > kBetDecidedAbove) {
        // Has to run before GetGambelPlot, which chooses the plot by the status set here.
        CheckGambelResult();
        plotDataList.push_back(GetGambelPlot());
    }
    if (!unpaid) OfferEndingPlots(plotDataList);
    // Also protects the loop below, which dereferences each plot's config.
    std::erase_if(plotDataList, [](const PlotData& plot) {
        if (!plot.HasPlot()) eng::Log::Warn("今晚的剧情没有可播放的内容，跳过");
        return !plot.HasPlot();
    });
    // Queued in the save by id, so GetNotPlayedPlot can bring back a plot that was not finished.
    for (const PlotData& plot : plotDataList) SetNotPlayedPlot(PlotId(*plot.config));
    return unpaid;
}

void WorldProxy::OfferEndingPlots(std::vector<PlotData>& plots) const {
    auto like = [this](NPCType type) {
        // A missing character counts as 0 favour, which also satisfies the tests for exactly 0 in
        // hard mode.
        const NpcProxy* npc = GetNpc(type);
        return npc ? npc->Like() : 0;
    };
    const int32_t gangs = like(NPCType::Gangs), boss = like(NPCType::Boss);
    switch (Mode()) {
        case GameModelType::困难模式: {
            // In hard mode the boss and the gang exclude each other: one needs full favour while
            // the other is at 0, so at most one of these two is offered in a night.
            if (boss >= kFullLike && gangs == 0 && !CheckBossEndPlotIsPlayed()) plots.push_back(GetBossEndPlot());
            if (gangs >= kFullLike && boss == 0 && !CheckGangsEndPlotIsPlayed()) plots.push_back(GetGangsEndPlot());
            const NpcProxy* gambler = GetNpc(NPCType::Gambler);
            const bool released = gambler && gambler->CurrentStatus() == kReleased;
            if (like(NPCType::Gambler) >= kFullLike && !released && !CheckGamblerEndPlotIsPlayed()) plots.push_back(GetGamblerEndPlot());
            break;
        }
        case GameModelType::普通模式:
            // In normal mode the three tests are independent, and several endings can be queued on
            // the same night.
            if (gangs >= kFullLike && !CheckGangsEndPlotIsPlayed()) plots.push_back(GetGangsEndPlot());
            if (boss >= kFullLike && !CheckBossEndPlotIsPlayed()) plots.push_back(GetBossEndPlot());
            if (like(NPCType::Thief) >= kFullLike && !CheckThiefEndPlotIsPlayed()) plots.push_back(GetThiefEndPlot());
            break;
        default: break;  // the endless and quick modes have no routes
    }
}

// -- The gambler

void WorldProxy::CheckGambelResult() {
    NpcProxy* gambler = GetNpc(NPCType::Gambler);
    if (!gambler || gambler->CurrentStatus() != kStakeHeld || Refused("CheckGambelResult")) return;
    const float r = GameRandom::Value();
    const float fivefold = WorldValue(WorldHiddenValue::Gambel5Rate);
    const float twofold = WorldValue(WorldHiddenValue::Gambel2Rate);
    // With rates 0.1 for fivefold and 0.3 for double, a draw of 0.05 wins fivefold, 0.35 wins
    // double and 0.6 loses. The stake itself stays stored until the plot's callback deals with it.
    if (r > fivefold + twofold) {
        gambler->SetCurrentStatus(kLost);
        return;
    }
    const bool isFivefold = r <= fivefold;
    const std::vector<NpcPayload::StakeCard> stake = NpcPayload::ReadStake(gambler->ExtraCount());
    const auto ssr = std::find_if(stake.begin(), stake.end(), [](const NpcPayload::StakeCard& card) { return card.id == kSSRItem; });
    // 10 staked SSR cards times 5 reach the 50 and release him; 9 make 45 and do not. The release
    // then takes the place of either win status.
    const bool releases = ssr != stake.end() && static_cast<int64_t>(ssr->count) * kFivefold >= kReleasingSSRPayout;
    gambler->SetCurrentStatus(releases ? kReleased : isFivefold ? kWonFivefold : kWonDouble);
}

PlotData WorldProxy::GetGambelPlot() const {
    const NpcProxy* gambler = GetNpc(NPCType::Gambler);
    switch (gambler ? gambler->CurrentStatus() : kGamblerIdle) {
        case kWonDouble:
        case kWonFivefold: return FirstOrRepeatPlot(NPCType::Gambler, "第一次赢", "赢");
        case kLost: return FirstOrRepeatPlot(NPCType::Gambler, "第一次输", "输");
        case kReleased: {
            PlotData plot = StoryPlot(NPCType::Business, "赌鬼出狱");
            // The release is told only once: after its id is recorded as played, an empty plot is
            // returned and CheckPlot drops it.
            if (plot.HasPlot() && IsOnlyOncePlotAlreadyExist(PlotId(*plot.config))) return {};
            return plot;
        }
        default: return PlotData::Blank();
    }
}

void WorldProxy::GetBackItem(int32_t count) {
    NpcProxy* gambler = GetNpc(NPCType::Gambler);
    if (!gambler || Refused("GetBackItem")) return;
    // Copied first, because the text is cleared further down.
    const std::string stake = gambler->ExtraCount();
    eng::Log::Error("拿回了：{}", stake);
    std::string pairs;
    for (const NpcPayload::StakeCard& card : NpcPayload::ReadStake(stake)) {
        // count is the payout factor. Stakes of two 101 and one 103 with factor 5 become
        // "101&10/103&5"; entries that come to 0 or less are left out.
        const int32_t payout = Clamped(static_cast<int64_t>(card.count) * count);
        if (payout > 0) pairs += (pairs.empty() ? "" : "/") + std::to_string(card.id) + "&" + std::to_string(payout);
    }
    if (!pairs.empty()) PanelManager::Instance().OpenEventHappenPanel("从赌鬼那拿回了物品", "getItem:" + pairs, std::nullopt);
    gambler->SetExtraCount("");
    gambler->SetCurrentStatus(kGamblerIdle);
    // Taking the winnings costs 5 favour only while favour is 50 or lower.
    if (gambler->Like() <= kLowLike) gambler->ChangeLike(kTakeWinningsLike);
}

void WorldProxy::ContinueBorrowItem() {
    NpcProxy* gambler = GetNpc(NPCType::Gambler);
    if (!gambler || Refused("ContinueBorrowItem")) return;
    std::vector<NpcPayload::StakeCard> stake;
    int64_t sum = 0;
    for (NpcPayload::StakeCard card : NpcPayload::ReadStake(gambler->ExtraCount())) {
        // The stake left with him doubles whichever win it was: 3 cards become 6, and favour rises
        // by the sum of the doubled counts, here 6.
        card.count = Clamped(static_cast<int64_t>(card.count) * 2);
        if (card.count <= 0) continue;
        sum += card.count;
        stake.push_back(card);
    }
    gambler->SetExtraCount(NpcPayload::WriteStake(stake));
    eng::Log::Error("当前赌鬼处剩余：{}", gambler->ExtraCount());
    // Back to held, so a later CheckPlot can decide the larger stake again.
    gambler->SetCurrentStatus(kStakeHeld);
    gambler->ChangeLike(Clamped(sum));
}

// The end of a lost bet: the stake is wiped without any payout, which frees him for a new one.
void WorldProxy::GambelCountTurnNull() {
    NpcProxy* gambler = GetNpc(NPCType::Gambler);
    if (!gambler || Refused("GambelCountTurnNull")) return;
    gambler->SetCurrentStatus(kGamblerIdle);
    gambler->SetExtraCount("");
}

// -- The warden

int32_t WorldProxy::Debt() const {
    // The debt is kept as text in the boss's ExtraCount, so clearing that text is what wipes it.
    // Callers that still need the number must read it before.
    const NpcProxy* boss = GetNpc(NPCType::Boss);
    return boss ? CommonUtil::ToInt32(boss->ExtraCount()) : 0;
}

bool WorldProxy::CheckBossResult() const {
    const NpcProxy* boss = GetNpc(NPCType::Boss);
    return boss && boss->ShowUpDay() == World().date() && boss->CurrentStatus() == kLoanOpen;
}

bool WorldProxy::CheckIsPlayerCanPay() const { return LastSSRCount() >= Debt(); }

PlotData WorldProxy::GetBossPlot() const {
    // Uses the same test as CheckPlot does for its unpaid flag, so plot and flag agree as long as
    // the bag does not change in between.
    return CheckIsPlayerCanPay() ? FirstOrRepeatPlot(NPCType::Boss, "第一次还", "还") : FirstOrRepeatPlot(NPCType::Boss, "第一次崩", "崩");
}

void WorldProxy::BossCountTurnNull() {
    NpcProxy* boss = GetNpc(NPCType::Boss);
    if (!boss || Refused("BossCountTurnNull")) return;
    // Read before the text is cleared at the end of this method. A debt of 3 takes 3 SSR cards and
    // raises favour by 6.
    const int32_t debt = Debt();
    if (debt > 0) DataManager::RoleProxy->RemoveItem(kSSRItem, debt);
    boss->ChangeLike(Clamped(static_cast<int64_t>(debt) * 2));
    boss->SetCurrentStatus(kNoDebt);
    boss->SetExtraCount("");
}

void WorldProxy::BossRepayment() {
    NpcProxy* boss = GetNpc(NPCType::Boss);
    if (!boss || Refused("BossRepayment")) return;
    const int32_t debt = Debt();
    // Pays what is there, at most the debt: 2 cards against a debt of 5 pay 2 and leave 3, which
    // sets the confinement. The inner max keeps the upper limit from falling below 0, as clamp
    // requires.
    const int32_t paid = std::clamp(LastSSRCount(), 0, std::max(debt, 0));
    const int32_t rest = debt - paid;
    boss->SetExtraCount(std::to_string(rest));
    // Without a role, LastSSRCount gives 0 and nothing is paid, so the role is not dereferenced
    // here.
    if (paid > 0) DataManager::RoleProxy->RemoveItem(kSSRItem, paid);
    DataManager::Instance().Confinement(rest, false);
}

// Refusing to pay: no card is taken, and the whole debt goes into the confinement.
void WorldProxy::BossRot() {
    if (!GetNpc(NPCType::Boss) || Refused("BossRot")) return;
    const int32_t debt = Debt();
    eng::Log::Error("摆烂");
    eng::Log::Error("{}", debt);
    DataManager::Instance().Confinement(debt, true);
}

// Closes the loan. BossRepayment and BossRot both read the debt, so this has to come after
// whichever of them was chosen.
void WorldProxy::StartConfinement() {
    NpcProxy* boss = GetNpc(NPCType::Boss);
    if (!boss || Refused("StartConfinement")) return;
    boss->SetCurrentStatus(kNoDebt);
    boss->SetExtraCount("");
}

// -- Plot bookkeeping

void WorldProxy::SetNotPlayedPlot(int32_t plotId) {
    if (Refused("SetNotPlayedPlot")) return;
    // Appended without a duplicate check and without saving; a plot queued twice has to be played
    // twice.
    World().add_notplayedplotlist(plotId);
}

void WorldProxy::PlotPlayed(int32_t plotId) {
    if (Refused("PlotPlayed")) return;
    auto& queue = *World().mutable_notplayedplotlist();
    const auto found = std::find(queue.begin(), queue.end(), plotId);
    // An id that is not queued changes nothing and causes no save. Otherwise only its first
    // occurrence goes.
    if (found == queue.end()) return;
    queue.erase(found);
    DataManager::Instance().SaveData();
}

bool WorldProxy::IsNotPlayedPlotExist() const { return World().notplayedplotlist_size() > 0; }

std::vector<PlotData> WorldProxy::GetNotPlayedPlot() const {
    std::vector<PlotData> plots;
    for (const int32_t id : World().notplayedplotlist()) {
        // Only ids are saved, so the row and its callbacks are rebuilt here. An id whose row is
        // gone is left out of the result but stays in the queue.
        PlotData plot = GetPlot(id);
        if (plot.HasPlot()) plots.push_back(std::move(plot));
    }
    return plots;
}

PlotData WorldProxy::GetPlot(int32_t id) const {
    PlotData plot{DataManager::ReturnSettingByid<PlotSetting>(id), {}, {}, {}};
    if (plot.HasPlot()) AttachActions(plot);
    return plot;
}

void WorldProxy::SetOnlyOncePlot(int32_t id) {
    // The second test keeps each id in the list once and avoids a needless save.
    if (Refused("SetOnlyOncePlot") || IsOnlyOncePlotAlreadyExist(id)) return;
    World().add_existplotlist(id);
    DataManager::Instance().SaveData();
}

bool WorldProxy::IsOnlyOncePlotAlreadyExist(int32_t id) const {
    const auto& played = World().existplotlist();
    return std::find(played.begin(), played.end(), id) != played.end();
}

PlotData WorldProxy::GetShowUpPlot(NPCType type) const {
    const NpcProxy* npc = GetNpc(type);
    const PlotSetting* row = npc ? Row(npc->guideDic, "引导") : nullptr;
    if (!row) eng::Log::Error("角色{}没有登场剧情", CommonUtil::ToInt32(type));
    // Carries no callbacks, unlike the plots from StoryPlot, and is returned with a null row when
    // there is none.
    return {row, {}, {}, {}};
}

const PlotSetting* WorldProxy::StoryRow(NPCType npc, std::string_view condition) const {
    const NpcProxy* character = GetNpc(npc);
    return character ? Row(character->funcDic, condition) : nullptr;
}

PlotData WorldProxy::StoryPlot(NPCType npc, std::string_view condition) const {
    PlotData plot{StoryRow(npc, condition), {}, {}, {}};
    if (!plot.HasPlot()) {
        eng::Log::Error("角色{}没有剧情“{}”", CommonUtil::ToInt32(npc), condition);
        // Must return here, since AttachActions dereferences the row.
        return plot;
    }
    AttachActions(plot);
    return plot;
}

PlotData WorldProxy::FirstOrRepeatPlot(NPCType npc, std::string_view first, std::string_view repeat) const {
    const PlotSetting* firstRow = StoryRow(npc, first);
    // The first-time version is used until its id is recorded by SetOnlyOncePlot. If the table has
    // no such row, the repeat version serves from the start.
    return StoryPlot(npc, firstRow && !IsOnlyOncePlotAlreadyExist(PlotId(*firstRow)) ? first : repeat);
}

void WorldProxy::AttachActions(PlotData& plot) const {
    // Needs a plot with a row. Callbacks are derived from the row's character and condition alone,
    // so a plot rebuilt from the queue is wired by the same rules as a fresh one.
    const PlotSetting& row = *plot.config;
    const NPCType npc = static_cast<NPCType>(CommonUtil::ToInt32(row.npcType));
    const std::string condition = row.condition.value_or("");
    for (const EndingRoute& route : kEndingRoutes)
        if (route.npc == npc && route.condition == condition) plot.confirm = TakeRoute(route.endStatus);
    // Matches part of the text, so the first-time and the repeat version of a plot get the same
    // actions.
    if (npc == NPCType::Gambler && Has(condition, "赢")) {
        const NpcProxy* gambler = GetNpc(NPCType::Gambler);
        // Read while the plot is being built and kept in the callback: status 2 pays the stake
        // twice, status 5 five times.
        const int32_t status = gambler ? gambler->CurrentStatus() : kGamblerIdle;
        plot.cancel = OnWorld([status](WorldProxy& world) { world.GetBackItem(status); });
        plot.confirm = OnWorld([](WorldProxy& world) { world.ContinueBorrowItem(); });
    } else if (npc == NPCType::Gambler && Has(condition, "输")) {
        plot.callBack = OnWorld([](WorldProxy& world) { world.GambelCountTurnNull(); });
    } else if (npc == NPCType::Boss && Has(condition, "还")) {
        plot.callBack = OnWorld([](WorldProxy& world) { world.BossCountTurnNull(); });
    } else if (npc == NPCType::Boss && Has(condition, "崩")) {
        // Confirming pays what the bag allows and cancelling pays nothing; the separate callback
        // clears the loan.
        plot.confirm = OnWorld([](WorldProxy& world) { world.BossRepayment(); });
        plot.cancel = OnWorld([](WorldProxy& world) { world.BossRot(); });
        plot.callBack = OnWorld([](WorldProxy& world) { world.StartConfinement(); });
    }
}

// -- Ending plots

PlotData WorldProxy::EndPlot(NPCType npc, bool inNormalMode, bool inHardMode) const {
    const std::string_view condition = EndingCondition(inNormalMode, inHardMode);
    // No route in this mode is a normal case and gives a blank plot without an error, whereas a
    // missing row in StoryPlot is logged.
    return condition.empty() ? PlotData::Blank() : StoryPlot(npc, condition);
}

bool WorldProxy::EndPlotIsPlayed(NPCType npc, std::string_view condition) const {
    const PlotSetting* row = condition.empty() ? nullptr : StoryRow(npc, condition);
    // Without a route or a row, plot id 0 is looked up in its place.
    return IsOnlyOncePlotAlreadyExist(row ? PlotId(*row) : 0);
}

PlotData WorldProxy::GetGangsEndPlot() const { return EndPlot(NPCType::Gangs, true, true); }
PlotData WorldProxy::GetBossEndPlot() const { return EndPlot(NPCType::Boss, true, true); }
PlotData WorldProxy::GetGamblerEndPlot() const { return EndPlot(NPCType::Gambler, false, true); }
// Does not look at the mode; OfferEndingPlots asks for it in normal mode only.
PlotData WorldProxy::GetThiefEndPlot() const { return StoryPlot(NPCType::Thief, kNormalEnding); }
bool WorldProxy::CheckGangsEndPlotIsPlayed() const { return EndPlotIsPlayed(NPCType::Gangs, EndingCondition(true, true)); }
bool WorldProxy::CheckBossEndPlotIsPlayed() const { return EndPlotIsPlayed(NPCType::Boss, EndingCondition(true, true)); }
bool WorldProxy::CheckGamblerEndPlotIsPlayed() const { return EndPlotIsPlayed(NPCType::Gambler, EndingCondition(false, true)); }
bool WorldProxy::CheckThiefEndPlotIsPlayed() const { return EndPlotIsPlayed(NPCType::Thief, kNormalEnding); }
