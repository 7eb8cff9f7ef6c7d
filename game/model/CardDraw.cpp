/*
 * Runs a paid card draw against the role's save record and carries its outcome in a Result. Draw
 * counts the draw, lets either CheatPick or NormalPick deal the cards, then passes the Result to
 * the achievements and the sanity effect. PayFate and Finish take that same Result later and keep
 * no mark of having run, so each must be called once per draw. Cost belongs before Draw, which
 * clears the free mark that Cost reads.
 */
#include "game/model/CardDraw.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/WeightedPick.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/WorldHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

#include <cmath>
#include <map>
#include <set>

namespace {

constexpr int32_t kTenDraw = 10;
constexpr int32_t kFraudster = 1004;  // the job whose ten-draws may cheat
constexpr int32_t kSSRType = 1;       // ItemSetting.itemType of the SSR card
// Result::SSRCount turns the fate back into a number of cards by doubling it, so this value and
// that factor must change together: 3 SSR cards add up to 1.5, which reads back as 3.
constexpr float kFatePerSSR = 0.5f;
constexpr float kFreeTenDrawChance = 0.1f;

// The card grades (classisId) the cheat leaves out, by the cheat level (944); a level not
// listed leaves out nothing.
const std::map<int32_t, std::set<int32_t>> kCheatLeftOut = {
    {0, {1}}, {1, {1, 6}}, {2, {1, 5, 6}}, {3, {1, 4, 5, 6}}, {4, {1, 3, 4, 5, 6}}};

float RoleValue(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

// A key without an entry reads as 0, and the lookup adds none to the dictionary.
float WorldValue(WorldHiddenValue key) {
    const auto& values = DataManager::DymanicProxy->WorldHiddenDic;
    const auto found = values.find(key);
    return found == values.end() ? 0.f : found->second;
}

// A reference into the save data itself, so changes made through it need no copying back.
ProtoBuf::RoleData& RoleRecord() { return *DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role(); }

// items and weights share their indexes, and total is the sum of weights; Add keeps all three in
// step. The items are borrowed from itemDic.
struct Pool {
    std::vector<const ItemProxy*> items;
    std::vector<float> weights;
    float total = 0.f;

    void Add(const ItemProxy& item) {
        items.push_back(&item);
        weights.push_back(item.DrawProba());
        total += item.DrawProba();
    }
    // The item the draw r reaches by the running share of the weights; the last item with a
    // positive weight when the shares fall short of r; null when none has one.
    const ItemProxy* Pick(float r) const {
        if (const auto index = WeightedPick::ByShares(weights, total, r)) return items[*index];
        // Walks back from the last item: with weights 5, 3, 0 it returns the second one, never an
        // item of weight 0.
        for (size_t i = items.size(); i-- > 0;)
            if (weights[i] > 0.f) return items[i];
        return nullptr;
    }
};

}  // namespace

int32_t CardDraw::Cost(int32_t count) {
    if (count == kTenDraw && DataManager::RoleProxy->IsNextTenDrawFree()) return 0;
    // The price is truncated before it is multiplied: 9.9 for ten cards costs 90, not 99.
    return CommonUtil::ToInt32(RoleValue(RoleHiddenValue::DrawCardCost)) * count;
}

bool CardDraw::WarnsOfSanity(int32_t count) {
    // Uses the same limit at which SanityEffect empties sanity. With a value of -2 and ten cards,
    // it warns at 20 or less.
    return DataManager::RoleProxy->San() <= std::fabs(RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValue) * static_cast<float>(count));
}

CardDraw::Result CardDraw::Draw(int32_t count) {
    Result result;
    result.count = count;
    // A refused draw returns its count with no cards, and no counter moves.
    if (DataManager::Instance().RefusedAfterRunEnd("CardDraw")) return result;
    ProtoBuf::RoleData& role = RoleRecord();
    if (count == kTenDraw) {
        // Counted before the cards are dealt, because GiveAchievements reads these counters and
        // must include this draw. A ten-draw adds 1, not 10.
        role.set_perdaytendrawtimes(role.perdaytendrawtimes() + 1);
        DataManager::RoleProxy->SetIsNextTenDrawFree(false);
    } else {
        role.set_perdayonedrawtimes(role.perdayonedrawtimes() + 1);
    }
    // The random number is taken last, so other jobs and single draws do not use one up.
    const bool cheats = DataManager::RoleProxy->CurJob().jobid() == kFraudster && count == kTenDraw &&
                        GameRandom::Value() <= RoleValue(RoleHiddenValue::CheatRate);
    if (cheats) CheatPick(result);
    else NormalPick(result);
    GiveAchievements(result);
    SanityEffect(result);
    return result;
}

// Deals ten copies of one weighted pick. It leaves isSSR and fateCount alone whatever the card is,
// so a cheated draw pays no fate and takes SanityEffect's branch for draws without an SSR card.
void CardDraw::CheatPick(Result& result) {
    result.isCheatSuceess = true;
    const float r = GameRandom::Value();
    const float level = RoleValue(RoleHiddenValue::CheatCount);
    // Checked before the cast, which would turn 2.5 into level 2. Fractions and values outside 0
    // to 4 count as not listed and leave the whole item list in the pool.
    const bool listed = level >= 0.f && level <= 4.f && std::floor(level) == level;
    const auto leftOut = listed ? kCheatLeftOut.find(static_cast<int32_t>(level)) : kCheatLeftOut.end();
    const bool filtered = leftOut != kCheatLeftOut.end();
    Pool pool;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (!filtered || !leftOut->second.contains(CommonUtil::ToInt32(item->config->classisId))) pool.Add(*item);
    // Calls ByShares without Pick's fallback, so a walk that reaches no index ends with an empty
    // cardList.
    const auto index = WeightedPick::ByShares(pool.weights, pool.total, r);
    if (!index) {
        eng::Log::Error("欺诈师牌库为空，请检查！");
        return;
    }
    const int32_t id = pool.items[*index]->id;
    eng::Log::Info("欺诈师技能发动，物品{}", id);
    result.cardList.assign(kTenDraw, id);
    DataManager::RoleProxy->AddItem(id, kTenDraw);
}

void CardDraw::NormalPick(Result& result) {
    const bool withoutR = WorldValue(WorldHiddenValue::DisappearR) == 1.f;
    Pool pool;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (!(withoutR && item->config->classis == "R")) pool.Add(*item);
    // The pool stays the same between picks, so a card can come up more than once. Without a
    // positive weight no pick succeeds and cardList stays empty.
    for (int32_t i = 0; i < result.count; ++i) {
        const ItemProxy* item = pool.Pick(GameRandom::Value());
        if (!item) continue;
        result.cardList.push_back(item->id);
        if (item->ItemType() == kSSRType) {
            result.isSSR = true;
            result.fateCount += kFatePerSSR;
        }
    }
    for (const int32_t id : result.cardList) DataManager::RoleProxy->AddItem(id, 1);
}

void CardDraw::GiveAchievements(const Result& result) {
    PlayerProxy& player = *DataManager::PlayerProxy;
    const int32_t ssr = result.SSRCount();
    if (result.count == 1 && ssr == 1) player.GetAchievement(AchieveType::嚯, true);
    // Two SSR cards give 1013, ten give 1021.
    if (result.count == kTenDraw && ssr >= 2) player.GetAchievement(static_cast<AchieveType>(1011 + ssr), true);
    const ProtoBuf::RoleData& role = RoleRecord();
    // These are lower bounds tested on every draw, so a counter at 500 reports both the 100 and
    // the 500 achievement again.
    if (role.perdayonedrawtimes() >= 100) player.GetAchievement(AchieveType::单抽出奇迹, true);
    if (role.perdaytendrawtimes() >= 10) player.GetAchievement(AchieveType::有钱人, true);
    if (role.perdayonedrawtimes() >= 500) player.GetAchievement(AchieveType::也别一直抽咯, true);
    if (role.perdaytendrawtimes() >= 100) player.GetAchievement(AchieveType::手真的不累吗, true);
}

void CardDraw::SanityEffect(Result& result) {
    RoleProxy& role = *DataManager::RoleProxy;
    // One roll serves whichever branch follows. A roll equal to the probability still lets the
    // effect happen.
    const float r = GameRandom::Value();
    if (result.isSSR) {
        if (r > RoleValue(RoleHiddenValue::GetSSRToAddSanValueProba)) return;
        const float gain = RoleValue(RoleHiddenValue::GetSSRToAddSanValue);
        role.ChangeSan(gain * static_cast<float>(result.SSRCount()));
        result.sanChangeValue = CommonUtil::ToInt32(gain) * result.SSRCount();
        return;
    }
    if (r > RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValueProba)) return;
    const float loss = RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValue);
    const float d = loss * static_cast<float>(result.count);
    // At sanity 15, a loss of -2 for ten cards gives d = -20, so sanity becomes 0 and
    // sanChangeValue stays 0. At sanity 21 the change goes through ChangeSan and -20 is reported.
    if (role.San() <= std::fabs(d)) {
        // Set directly: the draw raises no game over; the home screen finds sanity at 0.
        RoleRecord().mutable_san()->set_value(0.f);
        return;
    }
    role.ChangeSan(d);
    result.sanChangeValue = result.count * CommonUtil::ToInt32(loss);
}

void CardDraw::PayFate(const Result& result) {
    if (result.fateCount > 0.f && !DataManager::Instance().RefusedAfterRunEnd("CardDraw::PayFate"))
        DataManager::PlayerProxy->ChangeFate(result.fateCount);
}

void CardDraw::Finish(const Result& result) {
    if (DataManager::Instance().RefusedAfterRunEnd("CardDraw::Finish")) return;
    ProtoBuf::RoleData& role = RoleRecord();
    role.set_totalssr(role.totalssr() + result.SSRCount());
    role.set_totaldrawcardtime(role.totaldrawcardtime() + result.count);
    // Draw cleared the free mark when this draw began, so a mark set here lasts until the next
    // ten-draw.
    if (result.count == kTenDraw && RoleValue(RoleHiddenValue::IsCanBaiPiao) == 1.f && GameRandom::Value() <= kFreeTenDrawChance)
        DataManager::RoleProxy->SetIsNextTenDrawFree(true);
}
