/*
 * Drives a run as a loop of the bot's day, the answers to the screens that day asked for, and a
 * night, then gathers the totals into a RunRecord. Open requests pile up in PanelManager's list,
 * and AnswerScreens works through them from answered_ onwards. An ending found there is kept in
 * ending_ until Play copies it into the record.
 */
#include "tools/sim/RunSimulator.h"

#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"
#include "tools/sim/SimBot.h"

#include <algorithm>
#include <any>

namespace {
constexpr int32_t kSSRItem = 101;
}

RunRecord RunSimulator::Play(SimBot& bot, int32_t mode, uint32_t seed, const NightCheck& afterNight, int32_t nights) {
    DataManager& hub = DataManager::Instance();
    PanelManager::Instance().RecordOpenRequests(true);
    answered_ = 0;
    ending_.reset();
    // Seeded before NewGame, so that whatever the new run takes from GameRandom already follows
    // from the seed.
    GameRandom::SetSeed(seed);
    RunRecord record;
    record.seed = seed;
    record.mode = mode;
    record.bot = std::string(bot.Name());
    // Looks the counter up through the hub at each call instead of holding a reference into the
    // save data.
    const auto drawn = [] { return DataManager::Instance().saveData()->rolemodel().role().totaldrawcardtime(); };
    hub.NewGame(kJob, {}, mode);
    record.maxDay = CommonUtil::ToInt32(DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::MaxDay));
    HomeActions::EndFrame();
    while (record.nights < nights) {
        bot.PlayDay();
        AnswerScreens(bot);
        // Taken before the night, so the last day's draws are counted even when that night ends
        // the run and the loop breaks.
        record.draws = drawn();
        if (!Night(bot, record)) break;
        if (afterNight) afterNight(record);
    }
    record.ending = ending_;
    // The day and the SSR count are read from the live proxies, so both must be taken before
    // ClearData.
    record.days = DataManager::WorldProxy->GameDays();
    const std::vector<int32_t> ssr = DataManager::RoleProxy->EntryCounts(kSSRItem);
    record.ssr = ssr.empty() ? 0 : *std::max_element(ssr.begin(), ssr.end());
    // The game-over screen replaces the run's records as it opens; giving up does the same.
    hub.ClearData();
    return record;
}

// Also returns false when the day's own actions had already ended the run; no night is counted
// then.
bool RunSimulator::Night(SimBot& bot, RunRecord& record) {
    DataManager& hub = DataManager::Instance();
    if (hub.IsRunEnded()) return false;
    NewDayInfo info;
    // Clearance is tested first and skips Sleep altogether. Either way of stopping leaves the
    // night uncounted: a run stopped on its third night records 2.
    const bool stopped = DataManager::RoleProxy->IsRoleClearance() || hub.Sleep(info);
    if (!stopped) {
        ++record.nights;
        WorldProxy& world = *DataManager::WorldProxy;
        world.DateUpdate(1);
        world.NpcStautsRecovery();
        std::vector<PlotData> plots;
        // When CheckPlot returns true the new day is not started, but the plots it handed over are
        // still played and the save is still written.
        const bool unpaid = world.CheckPlot(plots);
        PlayPlots(bot, plots);
        if (!unpaid) hub.NewDay(info);
        hub.SaveData();
    }
    AnswerScreens(bot);
    HomeActions::EndFrame();
    return !hub.IsRunEnded();
}

// As the plot player closes each plot: an only-once plot recorded, the choice's action (a plot
// without a choice runs neither), the closing action, and last the plot off the queue.
void RunSimulator::PlayPlots(SimBot& bot, const std::vector<PlotData>& plots) {
    WorldProxy& world = *DataManager::WorldProxy;
    for (const PlotData& plot : plots) {
        if (!plot.HasPlot()) continue;
        const int32_t id = CommonUtil::ToInt32(plot.config->id);
        if (CommonUtil::ToBool(plot.config->isOnlyOnce) && plot.config->plotType != "2") world.SetOnlyOncePlot(id);
        if (!CommonUtil::Text(plot.config->choose).View().empty()) {
            // The chosen action may be empty, in which case the plot goes straight on to its
            // closing action.
            const std::function<void()>& choice = bot.TakesFirstChoice(plot) ? plot.confirm : plot.cancel;
            if (choice) choice();
        }
        if (plot.callBack) plot.callBack();
        world.PlotPlayed(id);
        // Screens a plot asked for are answered before the next plot starts, so the next one meets
        // their effects.
        AnswerScreens(bot);
    }
}

void RunSimulator::AnswerScreens(SimBot& bot) {
    const std::vector<PanelManager::OpenRequest>& requests = PanelManager::Instance().OpenRequests();
    // The size is read again on each pass, so requests added while answering are handled in the
    // same call. The index moves on before the answer, so no request is answered twice.
    while (answered_ < requests.size()) {
        // Answering may ask for more screens: copy the request before it.
        const PanelManager::OpenRequest request = requests[answered_++];
        // Only the first game-over request sets the ending; later ones are passed over, as are
        // requests with other names.
        if (request.name == "GameOverPanel" && !request.args.empty() && !ending_) {
            ending_ = std::any_cast<GameOverType>(request.args[0]);
        } else if (request.name == "NewDayPanel" && !request.args.empty()) {
            MorningReport(bot, std::any_cast<NewDayInfo>(request.args[0]));
        }
    }
}

// The report pays as it opens; its close makes the blessing offer of the day.
void RunSimulator::MorningReport(SimBot& bot, const NewDayInfo& info) {
    // A report still queued when the run has ended pays nothing and offers no blessing.
    if (DataManager::Instance().IsRunEnded()) return;
    DataManager::RoleProxy->ChangeMoney(info.money);
    DataManager::PlayerProxy->ChangeFate(info.fate);
    SpecialEventManager& offers = SpecialEventManager::Instance();
    if (!offers.IsHaxOfferDay(info.isNewDay)) return;
    offers.UpdateHax();
    BlessingChoice(bot);
}

void RunSimulator::BlessingChoice(SimBot& bot) {
    const auto& pending = DataManager::Instance().saveData()->rolemodel().role().haxchooselist();
    if (pending.empty() || DataManager::Instance().IsRunEnded()) return;
    // The ids are copied out first, so the bot chooses from a plain list and not from the save's
    // own records.
    std::vector<int32_t> offers;
    for (const ProtoBuf::HaxChooseData& offer : pending) offers.push_back(offer.haxid());
    SpecialEventManager::Instance().ChooseHax(bot.ChooseHax(offers));
}
