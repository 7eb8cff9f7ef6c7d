#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/ADRewardType.h"
#include "game/framework/CardType.h"
#include "game/framework/OrderedMap.h"

// The game's fixed tables, the need-line defaults, the settings that the online record
// replaces at start and one shared flag. Dictionaries walk in the order written here.
class SettingConstant {
public:
    SettingConstant() = delete;

    static constexpr int32_t Food_Default_DesireLine = 70;
    static constexpr int32_t Food_Default_BaseLine = 30;
    static constexpr int32_t Default_DesireLine = 70;
    static constexpr int32_t Default_BaseLine = 30;

    // Newspaper: chances of its optional sections.
    static constexpr float 奇闻概率 = 0.3f;
    static constexpr float 热点概率 = 0.3f;
    static constexpr float 寻人概率 = 0.4f;
    static constexpr float 笑话概率 = 0.3f;

    // Colour of the n-th price track on the newspaper screen.
    static inline const std::vector<std::string> StockList = {"#529744", "#BA3993", "#BA6339", "#3975BA"};
    // Achievement stages: "completed needed:fate paid"; "-1" = no further stage.
    static inline const OrderedMap<int32_t, std::string> AchievementCountDic = {
        {0, "10:10"}, {1, "20:20"}, {2, "30:30"}, {3, "50:50"},
        {4, "80:80"}, {5, "120:120"}, {6, "200:200"}, {7, "-1"}};
    // Fate cost of a job level by the number of levels already unlocked.
    static inline const OrderedMap<int32_t, int32_t> JobLevelUpCountDic = {{1, 100}, {2, 200}, {3, 400}, {4, 400}};
    // Number of cards stolen on the way home -> chance.
    static inline const OrderedMap<int32_t, float> BeStolenProbaDic = {{1, 0.8f}, {3, 0.15f}, {5, 0.05f}};
    // Scenario of a rewarded video; the identifiers are deployment settings, filled in from
    // the settings file at start. `Test` has no entry.
    static inline OrderedMap<ADRewardType, std::string> adScenarioDic = {
        {ADRewardType::None, ""},         {ADRewardType::AchievementReward, ""}, {ADRewardType::Mouse, ""},
        {ADRewardType::DoubleFate, ""},   {ADRewardType::ToMarket, ""},          {ADRewardType::GetFate, ""},
        {ADRewardType::LifeHelp, ""},     {ADRewardType::HappyPlay, ""},         {ADRewardType::OrderRefreash, ""},
        {ADRewardType::UnlockNewJob, ""}, {ADRewardType::DoubleCard, ""}};
    // The rescue pack: item id -> count.
    static inline const OrderedMap<int32_t, int32_t> LifeHelpDic = {{103, 3}, {106, 3}, {109, 3},
                                                                   {110, 1}, {111, 1}, {112, 1}};
    // Item ids of the SR-, R- and A-grade cards.
    static inline const std::vector<int32_t> SRList = {104, 107, 110, 111, 112, 113};
    static inline const std::vector<int32_t> RList = {103, 106, 109};
    static inline const std::vector<int32_t> AList = {102, 105, 108};
    // Order star rating -> number of cards of each grade the order asks for.
    static inline const OrderedMap<int32_t, OrderedMap<CardType, int32_t>> StarWithItemCountDic = {
        {1, {{CardType::SR, 1}, {CardType::R, 2}, {CardType::A, 4}}},
        {2, {{CardType::SR, 2}, {CardType::R, 4}, {CardType::A, 8}}},
        {3, {{CardType::SR, 3}, {CardType::R, 6}}},
        {4, {{CardType::SR, 4}}}};

    // Replaced from the online record at start; read at the time of use.
    static inline OrderedMap<int32_t, std::string> DrawCardCountDic;
    static inline OrderedMap<int32_t, std::string> NewMousePanelDic;
    static inline std::optional<std::string> UpdateApkReward;
    static inline bool IsCrimeTipsOpen = false;
    static inline int32_t DefaultSelectModel = 0;
    static inline std::vector<std::string> WrongVersionList;
    static inline std::optional<std::string> LatestVersion;
    static inline std::optional<std::string> JoinGroupKey;
    static inline float ToponWeight = 0.5f;

    // True while a screen opened from the market is open.
    static inline bool isSelected = false;
};
