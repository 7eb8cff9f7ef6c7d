#pragma once
#include "engine/render/Sprite.h"
#include "game/framework/CardType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameModelType.h"
#include "game/framework/GameOverType.h"
#include "game/framework/NPCType.h"
#include "game/framework/OrderNpcType.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SpecialEvtType.h"
#include "game/framework/WeatherType.h"
#include "game/framework/WorldHiddenValue.h"
#include "game/model/InfluenceData.h"
#include "game/model/ItemProxy.h"
#include "game/model/MarketPanelUIProxy.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ProtoBuf {
class SaveData;
}

// The run's rule engine: every tunable number of the rules as a hidden value (role keys 901 to
// 956, world keys 701 to 722), one ItemProxy per item, and the pictures several screens share.
// It is not saved: it is rebuilt from the tables whenever a save is installed, and the run's
// lasting influences are applied to it again. Values are changed only by influence strings;
// readers read them by key when they need them and keep no copy.
class DymanicProxy {
public:
    using SpritePtr = std::shared_ptr<const eng::Sprite>;

    // The draw screen's glow pictures for one kind of draw.
    struct DrawPanelGuangUI {
        SpritePtr guang1, guang2, guang3, rotate1, rotate2;
    };

    // Builds everything from the tables (InitialDic).
    explicit DymanicProxy(ProtoBuf::SaveData& saveData);

    ProtoBuf::SaveData* saveData;
    std::map<RoleHiddenValue, float> RoleHiddenDic;
    std::map<WorldHiddenValue, float> WorldHiddenDic;
    // One item per ItemSetting row, in table order.
    OrderedMap<int32_t, std::unique_ptr<ItemProxy>> itemDic;

    // ---- Shared pictures, loaded once per build; a picture its bundle lacks is kept as none.
    std::map<WeatherType, MarketPanelUIProxy> MarketPanelUIDic;
    std::vector<SpritePtr> MainPanelUIList;        // the need bar's three looks
    std::map<SpecialEvtType, SpritePtr> SpecialEvtUIDic;
    std::map<GameOverType, SpritePtr> GameoverDic;  // endings with a picture
    std::map<std::string, DrawPanelGuangUI> DrawUIDic;  // "ssr", "r", "cheat"
    std::vector<SpritePtr> RoleInfoUIList;         // favour bar: ordinary, full
    std::vector<SpritePtr> BussUIList;             // price arrows
    std::map<OrderNpcType, SpritePtr> NpcOrderUIDic;
    std::map<CardType, SpritePtr> CardOrderUIDic;
    std::vector<SpritePtr> OrderAddRateUIList;     // the order bonus tiers
    std::map<WeatherType, SpritePtr> NewDayUIDic;
    std::map<NPCType, SpritePtr> MainPanelWorkingDic;
    std::map<GameModelType, SpritePtr> GameModelDic;
    std::map<std::string, SpritePtr> ScatteredDic;  // "MoneyIcon"
    std::map<int32_t, SpritePtr> HaxUIDic;          // 1 to the number of blessings
    std::map<int32_t, SpritePtr> LinkUIIconDic;     // cross-promotion id -> icon
    std::map<int32_t, SpritePtr> LinkUIBGDic;       // cross-promotion id -> main picture

    // Logs "字典初始化", then the scattered pictures, the role and world values, the items and the
    // remaining pictures, in that order.
    void InitialDic();
    // Each empties its dictionary and fills it from its table.
    void RoleValueDicIntial();
    void WorldHiddenDicIntial();
    void ItemDicIntial();
    // Puts the values and items back to the tables' state; the pictures stay.
    void ClearDicInfo();

    // The item model of `id`, or null.
    ItemProxy* Item(int32_t id) const;

    // The entries of an influence string in order; each malformed entry is left out with one log line.
    static std::vector<InfluenceData> AnalysisInfluence(std::string_view influence);
    // Applies every entry `count` times: role and world hidden values, items; class 3 and unknown
    // classes are ignored. `isWeatherEffect` sends item worth changes to the weather's delta.
    // Absent or empty text does nothing.
    void AddInfluence(CommonUtil::Text influence, int32_t count, bool isWeatherEffect);
    // Undoes one application of every entry by the inverse operations.
    void ReduceInfluence(CommonUtil::Text influence, bool isWeather);

    // One entry on one hidden value. A key not yet present takes the value read as a number
    // (0, logged, when it is none) whatever the count; a present one takes the operations.
    void AddRoleTempHiddenValue(const InfluenceData& data, int32_t count);
    void ReduceRoleTempHiddenValue(const InfluenceData& data);
    void AddWorldHiddenValue(const InfluenceData& data, int32_t count);
    void ReduceWorldHiddenValue(const InfluenceData& data);
    // One item entry on the items it targets; an item id without a row changes nothing (logged).
    void AddItemProxyInfulence(int32_t id, const InfluenceData& influence, int32_t count, bool isWeatherEffect);
    void ReduceItemProxyInfulence(int32_t id, const InfluenceData& influence, bool isWeather);

    // The role hidden value; a key the tables lack gives 0 (logged).
    float ReturnRoleHiddenValueByType(RoleHiddenValue type) const;
    // The world hidden value; the same.
    float ReturnWorldHiddenValueByType(WorldHiddenValue type) const;

    // ---- The picture loaders, in the order InitialDic runs them (each empties its cache first).
    void ScatteredUInitial();
    void MarketPanelUIDicIntial();
    void MainPanelUIInitial();
    void RoleInfoUIInitial();
    void GameOverIconUIInitial();
    void SpecialEvtUIInitial();
    void BusinessPanelUIInitial();
    void NpcUIDicUIInitial();
    void NewDayUInitial();
    void DrawPanelUIInitial();
    void MainPanelWorkingUInitial();
    void GameModelUInitial();
    void HaxUIInitial();
    // The cross-promotion pictures of the player's recommended games, "{id}_icon.png" and
    // "{id}_main.png" in the writable data folder; an id whose two files do not both load is left
    // out of both caches. Run when the recommended-games download ends.
    void LinkPanelUIInitial();
    // A picture file of the writable data folder, by its path inside it; none when it does not load.
    static SpritePtr LoadSpriteFromFile(const std::string& filePath);

    // The cached picture, or none.
    SpritePtr GetSpecialEvtModel(SpecialEvtType type) const;
    SpritePtr GetGameoverIcon(GameOverType type) const;

private:
    // The items an item entry targets: every item (-1), one item id (above 100), or an item type.
    std::vector<ItemProxy*> TargetItems(int32_t target) const;
};
